#pragma once

#include "data/config/Rows.h"
#include "data/enums/GlobalProperty.h"

namespace orehold {

/// One level of one production line. Its prices buy the next level.
struct SummonerCfg : BaseConfig {
  int lv = 0;
  /// The summoner's model.
  std::string res;
  double upgradeGold = 0;
  int upgradeAd = 0;
  int upgradeDiamod = 0;
  /// The line that must be unlocked before the upgrade is offered.
  int upgradeLine = 0;
  /// Seconds between two new miners.
  float cd = 0;
  int maxNum = 0;
  int minerID = 0;
  /// Gold of one payout of one miner, before modifiers.
  double minerOutput = 0;
  std::string icon;

  OREHOLD_RECORD(SummonerCfg, id, sub_id, lv, res, upgradeGold, upgradeAd, upgradeDiamod, upgradeLine, cd, maxNum,
                 minerID, minerOutput, icon)
};

/// A production line: what unlocks it, and its levels. A condition or price of 0 does not apply.
struct ProduceLineCfg : BaseConfig {
  /// The player level and the castle level that it needs.
  int unlockLV = 0;
  int unlockBattleLV = 0;
  double unlockGold = 0;
  int unlockDiamod = 0;
  /// Videos to watch.
  int unlockAd = 0;
  Rows<SummonerCfg> summoner;
  std::string res;

  OREHOLD_RECORD(ProduceLineCfg, id, sub_id, unlockLV, unlockBattleLV, unlockGold, unlockDiamod, unlockAd, summoner,
                 res)
};

/// A kind of miner.
struct MinerCfg : BaseConfig {
  std::string res;
  float speed = 0;
  /// The route kind: for each payout it walks nothing (1), 8 units (2) or 14 (anything else).
  int life = 0;
  /// Seconds of one work step.
  float workSpeed = 0;
  std::string icon;

  OREHOLD_RECORD(MinerCfg, id, sub_id, res, speed, life, workSpeed, icon)
};

/// One level of a fetter line.
struct FetterAttCfg : BaseConfig {
  /// The level that every line of the group must have reached.
  int lv = 0;
  /// A FetterLineAttConfig row.
  int buffId = 0;
  /// Seconds between two collections of diamonds.
  int diamodOutTime = 0;
  int diamodNum = 0;
  /// The group's extra gold, as a fraction.
  float speedUp = 0;

  OREHOLD_RECORD(FetterAttCfg, id, sub_id, lv, buffId, diamodOutTime, diamodNum, speedUp)
};

/// A fetter line, which binds the lines from `initialLine` to `topLine` inclusive.
struct FetterLineConfig : BaseConfig {
  int initialLine = 0;
  int topLine = 0;
  std::string res;
  Rows<FetterAttCfg> fetterAttCfg;

  OREHOLD_RECORD(FetterLineConfig, id, sub_id, initialLine, topLine, res, fetterAttCfg)
};

/// A global modifier that a fetter line grants.
struct FetterLineAttConfig : BaseConfig {
  GlobalProperty type_id{};
  /// In hundredths of a per cent, or of a minute for Offline.
  int attribute = 0;
  std::string name;
  /// Its {0} is `attribute` / 100.
  std::string tips;
  std::string icon;

  OREHOLD_RECORD(FetterLineAttConfig, id, sub_id, type_id, attribute, name, tips, icon)
};

/// Something that a miner says.
struct TalkConfig : BaseConfig {
  std::string tips;

  OREHOLD_RECORD(TalkConfig, id, tips)
};

}  // namespace orehold
