#pragma once

#include "data/config/BaseConfig.h"
#include "data/enums/HeroType.h"

namespace orehold {

/// A castle level. Its prices buy the next.
struct BattlefieldCfg : BaseConfig {
  int lv = 0;
  double upgradeGold = 0;
  int upgradeDiamod = 0;
  int upgradeAd = 0;
  /// The line that must be unlocked before the upgrade is offered.
  int unlockLine = 0;
  int hp = 0;
  std::string name;
  std::string tip;
  /// The castle's model, and that of its ruin.
  std::string res;
  std::string die;
  /// Sprites: the ruin's backdrop, the castle in its panel and in the preview of looks, and its backdrop.
  std::string dieBgIcon;
  std::string icon;
  std::string zsIcon;
  std::string bgIcon;

  OREHOLD_RECORD(BattlefieldCfg, id, sub_id, lv, upgradeGold, upgradeDiamod, upgradeAd, unlockLine, hp, name, tip, res,
                 die, dieBgIcon, icon, zsIcon, bgIcon)
};

/// A place for a hero, which opens at castle level `unlockLV`.
struct BattleFiledPosCfg : BaseConfig {
  int unlockLV = 0;
  HeroType type{};

  OREHOLD_RECORD(BattleFiledPosCfg, id, sub_id, unlockLV, type)
};

/// A group of monsters that arrives together.
struct MonsterCreateCfg : BaseConfig {
  std::vector<int> monsterIds;
  /// How many of each.
  std::vector<int> monsterNums;
  /// Added to the speed of all but bosses.
  float speed = 0;
  int formationID = 0;

  OREHOLD_RECORD(MonsterCreateCfg, id, sub_id, monsterIds, monsterNums, speed, formationID)
};

/// A kind of monster or boss.
struct MonsterCfg : BaseConfig {
  static constexpr int kBoss = 1;

  int baseHP = 0;
  float baseSpeed = 0;
  int baseAtk = 0;
  std::vector<int> skillIDs;
  int type = 0;
  std::string res;

  OREHOLD_RECORD(MonsterCfg, id, sub_id, baseHP, baseSpeed, baseAtk, skillIDs, type, res)
};

/// The numbers of a skill. What it looks like is in the data asset `res`.
struct SkillConfig : BaseConfig {
  std::string name;
  std::string tip;
  std::string icon;
  /// The speed of its animation.
  float atkSpeed = 0;
  int atk = 0;
  float cd = 0;
  float minDistance = 0;
  float rangLength = 0;
  float rangWidth = 0;
  /// The speed of its projectile.
  float speed = 0;
  /// The most targets that it takes.
  int num = 0;
  std::string res;
  int buffID = 0;
  /// Per thousand.
  int buffProb = 0;

  OREHOLD_RECORD(SkillConfig, id, sub_id, name, tip, icon, atkSpeed, atk, cd, minDistance, rangLength, rangWidth, speed,
                 num, res, buffID, buffProb)
};

/// A buff. Its `type` picks the class, which takes what it needs from the factors.
struct BuffConfig : BaseConfig {
  int type = 0;
  int groupId = 0;
  std::string icon;
  std::string tips;
  /// When 1, a newcomer of the same group lengthens this buff, ends it, or is refused.
  int isMix = 0;
  int isOnlyOne = 0;
  int keepOld = 0;
  /// When 1, it is saved with the castle.
  int persist = 0;
  float duration = 0;
  float atk = 0;
  float atkSpeed = 0;
  float hp = 0;
  float maxHp = 0;
  float defense = 0;
  float moveSpeed = 0;
  float interval = 0;
  float scale = 0;
  std::vector<std::string> effects;

  OREHOLD_RECORD(BuffConfig, id, sub_id, type, groupId, icon, tips, isMix, isOnlyOne, keepOld, persist, duration, atk,
                 atkSpeed, hp, maxHp, defense, moveSpeed, interval, scale, effects)
};

/// The waves of a checkpoint, and what their monsters drop.
struct CheckpointConfig : BaseConfig {
  std::vector<int> monsterGroup;
  /// Seconds before each group.
  std::vector<float> groupInterval;
  /// Per thousand.
  int monsterDropProbability = 0;
  /// The item, count and weight of each possible drop.
  std::vector<int> monsterDropID;
  std::vector<int> monsterDropNum;
  std::vector<int> monsterDropProb;

  OREHOLD_RECORD(CheckpointConfig, id, sub_id, monsterGroup, groupInterval, monsterDropProbability, monsterDropID,
                 monsterDropNum, monsterDropProb)
};

/// A boss level.
struct ChallengeBossCfg : BaseConfig {
  std::string name;
  int bossDropID = 0;
  /// Both the boss's MonsterCfg row and the MonsterCreateCfg row of its escort.
  int bossID = 0;
  /// The checkpoint from which it can be challenged.
  int level = 0;
  std::string bossRes;

  OREHOLD_RECORD(ChallengeBossCfg, id, sub_id, name, bossDropID, bossID, level, bossRes)
};

}  // namespace orehold
