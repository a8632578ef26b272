/*
 * Declares the record from which the game's rows are reached. In the data each link is a single
 * key, and reading it loads the linked table and takes the rows whose `sub_id` equals that key.
 * Reading this one record therefore loads the linked tables too.
 */
#pragma once

#include "data/config/BattleRecords.h"
#include "data/config/HeroRecords.h"
#include "data/config/MineRecords.h"
#include "data/config/RewardRecords.h"

namespace orehold {

/// The root record, which links the rows that the game plays with.
struct GameConfig : BaseConfig {
  Rows<BattlefieldCfg> battlefield;
  Rows<BattleFiledPosCfg> battleFiledPos;
  Rows<MonsterCreateCfg> monsterCreate;
  Rows<ProduceLineCfg> produceLine;
  Rows<MinerCfg> miner;
  Rows<MonsterCfg> monster;
  Rows<SkillConfig> skillConfig;
  Rows<BuffConfig> buffConfig;
  Rows<ItemConfig> itemConfig;
  Rows<RebornConfig> rebornConfig;
  Rows<LevelConfig> levelConfig;
  Rows<StoreConfig> storeConfig;
  Rows<TaskConfig> taskConfig;
  Rows<TalkConfig> talkConfig;
  Rows<HeroConfig> heroConfig;
  Rows<CheckpointConfig> checkpointConfig;
  Rows<ChallengeBossCfg> challengeBossCfg;
  Rows<FetterLineConfig> fetterLineConfig;
  Rows<LevelRewardConfig> levelRewardConfig;
  Rows<FetterLineAttConfig> fetterLineAttConfig;

  // This order must match the data, whatever the order of the declarations above. `sub_id` is left
  // out, so it isn't read and stays 0.
  OREHOLD_RECORD(GameConfig, id, battlefield, battleFiledPos, monsterCreate, produceLine, miner, monster, skillConfig,
                 buffConfig, itemConfig, rebornConfig, levelConfig, storeConfig, taskConfig, talkConfig, heroConfig,
                 checkpointConfig, challengeBossCfg, fetterLineConfig, levelRewardConfig, fetterLineAttConfig)
};

}  // namespace orehold
