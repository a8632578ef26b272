#pragma once

#include "data/config/Rows.h"
#include "data/enums/HeroType.h"

namespace orehold {

/// One star of one hero. Its fragments and diamonds buy the next.
struct StarConfig : BaseConfig {
  int item = 0;
  int itemNum = 0;
  /// The highest level that this star allows.
  int levelLimit = 0;
  int diamod = 0;

  OREHOLD_RECORD(StarConfig, id, sub_id, item, itemNum, levelLimit, diamod)
};

/// One level of one hero. Its prices buy the next.
struct GrowthConfig : BaseConfig {
  double upgradeGold = 0;
  int upgradeAd = 0;
  int upgradeDiamod = 0;
  /// The line that must be unlocked before the upgrade is offered.
  int unlockLine = 0;
  /// The basic attack, then the special skill.
  std::vector<int> skillIDs;
  /// Multiplies the hero's base attack and hit points.
  float factor = 0;

  OREHOLD_RECORD(GrowthConfig, id, sub_id, upgradeGold, upgradeAd, upgradeDiamod, unlockLine, skillIDs, factor)
};

/// A hero. `res`, `uiRes` and `icon` have an entry for each star.
struct HeroConfig : BaseConfig {
  static constexpr int kMaxStar = 5;

  HeroType type{};
  int quality = 0;
  /// The badge and the description of its class.
  std::string flagIcon;
  std::string flagInfo;
  /// Its models in battle and in panels.
  std::vector<std::string> res;
  std::vector<std::string> uiRes;
  std::string name;
  std::vector<std::string> icon;
  std::vector<std::string> battle_icon;
  /// What its special skill does.
  std::string info;
  int baseHp = 0;
  int baseAttack = 0;
  float baseSpeed = 0;
  int baseStar = 0;
  int itemID = 0;
  /// The fragments that unlock it.
  int itemNum = 0;
  Rows<StarConfig> starConfig;
  Rows<GrowthConfig> growthConfig;

  OREHOLD_RECORD(HeroConfig, id, sub_id, type, quality, flagIcon, flagInfo, res, uiRes, name, icon, battle_icon, info,
                 baseHp, baseAttack, baseSpeed, baseStar, itemID, itemNum, starConfig, growthConfig)
};

}  // namespace orehold
