#pragma once

#include "data/config/GameConfig.h"
#include "data/config/MinerData.h"
#include "foundation/singletons/Singleton.h"

namespace orehold {

/// The rows of the root configuration by their numbers, and the balance formulas. Numbers count from 1, and one that
/// is outside its table throws std::out_of_range, except that a pointer comes back null past the end.
class GameDataHelp : public Singleton<GameDataHelp> {
 public:
  GameDataHelp();

  const orehold::GameConfig& GameConfig() const { return gameConfig; }

  // The mine.
  int LineCount() const { return gameConfig.produceLine.size(); }
  const ProduceLineCfg& GetLineConfig(int lineID) const { return gameConfig.produceLine.Row(lineID); }
  int GetLineMaxLevel(int lineID) const { return GetLineConfig(lineID).summoner.size(); }
  const SummonerCfg* GetSummonerConfig(int lineID, int summonerLV) const {
    return GetLineConfig(lineID).summoner.RowOrNull(summonerLV);
  }
  const MinerCfg& GetMinerConfig(int id) const { return gameConfig.miner.Row(id); }
  /// With no output.
  MinerData GetMinerData(int id) const;
  MinerData GetSummonerMinerData(int lineID, int summonerLV) const;
  const FetterLineConfig& GetFetterLineConfig(int id) const { return gameConfig.fetterLineConfig.Row(id); }
  int GetFetterLineMaxNum() const { return gameConfig.fetterLineConfig.size(); }
  const FetterLineAttConfig& GetFetterLineAttConfig(int id) const { return gameConfig.fetterLineAttConfig.Row(id); }

  // The player.
  const ItemConfig& GetItemConfig(int id) const { return gameConfig.itemConfig.Row(id); }
  const Rows<ItemConfig>& GetItemConfigs() const { return gameConfig.itemConfig; }
  const RebornConfig* GetRebornConfig(int id) const { return gameConfig.rebornConfig.RowOrNull(id); }
  const LevelConfig* GetPlayerLevelConfig(int lv) const { return gameConfig.levelConfig.RowOrNull(lv); }
  /// What it takes to leave a level; -1 past the last.
  int GetNeedExp(int lv) const;
  /// Saves the present time for each level reward up to `lv` that has none yet.
  void RecordUpgradeLevelTime(int lv) const;

  // The castle.
  const Rows<BattlefieldCfg>& GetBattlefieldConfig() const { return gameConfig.battlefield; }
  const Rows<BattlefieldCfg>& GetBattlefieldModelsConfig() const { return gameConfig.battlefield; }
  int GetBattlefieldMaxLevel() const { return gameConfig.battlefield.size(); }
  const BattlefieldCfg& GetBattlefieldModelConfig(int lv) const { return gameConfig.battlefield.Row(lv); }
  /// The first level above `lv` with another model, or -1. `begin` gets the first level that has the model of `lv`.
  int GetBattlefieldNextLevel(int lv, int& begin) const;
  int GetBattlefieldMaxPosNum() const { return gameConfig.battleFiledPos.size(); }
  /// How many positions are open at a castle level.
  int GetBattlefieldPosNum(int lv) const;
  HeroType GetPosType(int index) const { return gameConfig.battleFiledPos.Row(index).type; }
  /// Whether a hero may stand on a position: warriors stay off the wall.
  bool IsLoadHero(int id, int index) const;

  // Heroes.
  const HeroConfig& GetHeroConfig(int id) const { return gameConfig.heroConfig.Row(id); }
  const Rows<HeroConfig>& GetHeroConfigs() const { return gameConfig.heroConfig; }
  int GetHeroLength() const { return gameConfig.heroConfig.size(); }
  int GetHeroMaxLevel(int id) const { return GetHeroConfig(id).growthConfig.size(); }
  int GetHeroAtk(int id, int lv, int star) const;
  int GetHeroHp(int id, int lv, int star) const;
  float GetHeroSpeed(int id, int /*lv*/, int /*star*/) const { return GetHeroConfig(id).baseSpeed; }
  const std::vector<int>& GetHeroSkills(int id, int lv, int star) const;
  /// The special skill.
  const SkillConfig& GetHeroSkillConfig(int id, int lv, int star) const;

  // The battle.
  const SkillConfig& GetSkillConfig(int id) const { return gameConfig.skillConfig.Row(id); }
  const BuffConfig& GetBuffConfig(int id) const { return gameConfig.buffConfig.Row(id); }
  const MonsterCfg& GetMonsterConfig(int id) const { return gameConfig.monster.Row(id); }
  const MonsterCreateCfg& GetCreateConfig(int group) const { return gameConfig.monsterCreate.Row(group); }
  int GetCreateGourpNum() const { return gameConfig.monsterCreate.size(); }
  /// The last row serves every checkpoint past it.
  const CheckpointConfig& GetCheckpointConfig(int id) const;
  int GetMaxCheckpoint() const { return gameConfig.checkpointConfig.size(); }
  const ChallengeBossCfg& GetBossLevelCfg(int level) const { return gameConfig.challengeBossCfg.Row(level); }
  int GetBossLevelNum(int /*level*/ = 0) const { return gameConfig.challengeBossCfg.size(); }

  // A monster at checkpoint `n`, and the boss of boss level `n`. What would pass 32 bits stops at the limit.
  static int GetAtk(int base, int n);
  static int GetHp(int base, int n);
  static int GetExp(int n, int deaths);
  static int GetBossAtk(int base, int n);
  static int GetBossHp(int base, int n);
  static int GetBossExp(int n, int reborn);

 private:
  const orehold::GameConfig& gameConfig;
};

}  // namespace orehold
