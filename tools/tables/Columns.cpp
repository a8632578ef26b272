/*
 * Holds what the field types cannot tell about the tables: which record types there are, which
 * numbers a column may hold, which columns point at rows elsewhere and which hold paths. The lists
 * are static, so the spans and pointers handed out stay valid. ReadTables and PackTables walk the
 * record types, CellReader turns choice names into numbers, and the checks in Rules use the
 * choices, references and paths. Columns are matched by the exact spelling of 'Table.field'.
 */
#include "tables/Columns.h"

#include <array>
#include <map>

#include "data/config/GameConfig.h"

namespace orehold::tables {
namespace {

template <class... Records>
constexpr std::array kRecordTypes{&kRecordType<Records>...};

}  // namespace

std::span<const RecordType* const> AllRecordTypes() {
  // The order counts twice. Tables are laid out in it, so the bounds of a row's 'for' can name
  // only keys that were laid out before. Files are written in it too, which is why GameConfig, the
  // root, stays last.
  return kRecordTypes<BattlefieldCfg, BattleFiledPosCfg, MonsterCreateCfg, ProduceLineCfg, SummonerCfg, MinerCfg,
                      MonsterCfg, SkillConfig, BuffConfig, ItemConfig, RebornConfig, LevelConfig, StoreConfig,
                      TaskConfig, TalkConfig, HeroConfig, StarConfig, GrowthConfig, CheckpointConfig, ChallengeBossCfg,
                      FetterLineConfig, FetterAttCfg, LevelRewardConfig, FetterLineAttConfig, DayRewardConfig,
                      GameConfig>;
}

// A choice column must be a plain int field, because CheckNumbering reads it as one. The names
// serve as variables while such a cell is worked out, and the numbers are checked afterwards,
// since a cell may also hold a bare number.
const Choices* ChoicesOf(std::string_view column) {
  static const Choices heroTypes{{"Warrior", 1}, {"Archer", 2}};
  static const Choices properties{{"GoldTurbo", 1},    {"MinerTurbo", 2}, {"SkillHurt", 3}, {"Heal", 4},
                                  {"DiamondTurbo", 5}, {"Defend", 6},     {"HP", 7},        {"MaxHp", 8},
                                  {"MoveSpeed", 9},    {"AtkSpeed", 10},  {"ExpTurbo", 11}, {"MonsterDropDiamond", 12},
                                  {"Offline", 13}};
  // Cells have to use these names letter for letter. Gaps count as well: BuffConfig.type has no 3,
  // so a cell that comes to 3 is reported.
  static const std::map<std::string_view, Choices> choices{
      {"BattleFiledPosCfg.type", heroTypes},
      {"BuffConfig.type",
       {{"InvincibleBuff", 1},
        {"AttackSpeed", 2},
        {"StopMonsterCreate", 4},
        {"ProuduceLineTurbo", 5},
        {"DoubleGold", 6},
        {"ED", 7},
        {"BigBuff", 9},
        {"RespondHealth", 10},
        {"AddHpBuff", 11},
        {"CastleAtkSpeedBuff", 12},
        {"HeroAttackSpeed", 13}}},
      {"FetterLineAttConfig.type_id", properties},
      {"HeroConfig.type", heroTypes},
      {"ItemConfig.type", {{"Prop", 1}, {"Buff", 2}, {"Gold", 3}, {"Diamond", 4}, {"HeroDebris", 5}, {"Chest", 6}}},
      {"MonsterCfg.type", {{"Monster", 0}, {"Boss", MonsterCfg::kBoss}}},
      {"RebornConfig.type_id", properties},
      {"StoreConfig.type", {{"DiamondPack", StoreConfig::kDiamondPack}, {"FragmentPack", StoreConfig::kFragmentPack}}},
      {"TaskConfig.type", {{"Daily", 1}, {"Achievement", 2}}},
      {"TaskConfig.tasktype",
       {{"UpCastle", 1},
        {"KillEnime", 2},
        {"UpPlayer", 3},
        {"TurnEveryReward", 4},
        {"KillBoss", 5},
        {"WatchAD", 6},
        {"UseSkill", 7},
        {"PassLevel", 8},
        {"UpMine", 9},
        {"UpSkill", 10},
        {"CompleteEveryDayTask", 11},
        {"UnlockMine", 12},
        {"BuyDiamond", 13},
        {"WatchIntAD", 14},
        {"DiamodAD", 15}}},
  };
  const auto found = choices.find(column);
  return found == choices.end() ? nullptr : &found->second;
}

std::span<const Reference> References() {
  // With the mark 'true', 0 stands for no row: a HeroConfig.itemID of 0 passes, while 40 fails if
  // ItemConfig has 30 rows. ChallengeBossCfg.bossID is listed twice because its number must be a
  // row in both tables. It carries no mark, and neither do bossDropID and specialAward, as later
  // rules fetch their rows without testing for 0.
  static constexpr Reference kReferences[]{
      {"BattlefieldCfg.unlockLine", "ProduceLineCfg", true},
      {"BattleFiledPosCfg.unlockLV", "BattlefieldCfg", true},
      {"ChallengeBossCfg.bossDropID", "ItemConfig"},
      {"ChallengeBossCfg.bossID", "MonsterCfg"},
      {"ChallengeBossCfg.bossID", "MonsterCreateCfg"},
      {"CheckpointConfig.monsterDropID", "ItemConfig"},
      {"CheckpointConfig.monsterGroup", "MonsterCreateCfg"},
      {"DayRewardConfig.itemId", "ItemConfig"},
      {"FetterAttCfg.buffId", "FetterLineAttConfig"},
      {"FetterLineConfig.initialLine", "ProduceLineCfg"},
      {"FetterLineConfig.topLine", "ProduceLineCfg"},
      {"GrowthConfig.skillIDs", "SkillConfig"},
      {"GrowthConfig.unlockLine", "ProduceLineCfg", true},
      {"HeroConfig.itemID", "ItemConfig", true},
      {"ItemConfig.unlockLV", "BattlefieldCfg", true},
      {"LevelRewardConfig.lv", "LevelConfig"},
      {"LevelRewardConfig.specialAward", "ItemConfig"},
      {"MonsterCfg.skillIDs", "SkillConfig"},
      {"MonsterCreateCfg.monsterIds", "MonsterCfg"},
      {"ProduceLineCfg.unlockBattleLV", "BattlefieldCfg", true},
      {"ProduceLineCfg.unlockLV", "LevelConfig", true},
      {"SkillConfig.buffID", "BuffConfig", true},
      {"StarConfig.item", "ItemConfig", true},
      {"SummonerCfg.minerID", "MinerCfg"},
      {"SummonerCfg.upgradeLine", "ProduceLineCfg", true},
  };
  return kReferences;
}

std::span<const std::string_view> SpriteColumns() {
  // These paths are looked for in the atlas index and those of DocumentColumns among the YAML
  // files, so a column in the wrong list would be searched for in the wrong place. A field may
  // hold one path or a list of them.
  static constexpr std::string_view kColumns[]{
      "BattlefieldCfg.bgIcon", "BattlefieldCfg.dieBgIcon", "BattlefieldCfg.icon",    "BattlefieldCfg.zsIcon",
      "BuffConfig.icon",       "FetterLineAttConfig.icon", "HeroConfig.battle_icon", "HeroConfig.flagIcon",
      "HeroConfig.icon",       "ItemConfig.icon",          "MinerCfg.icon",          "RebornConfig.icon",
      "SkillConfig.icon",      "StoreConfig.icon",         "SummonerCfg.icon",       "TaskConfig.icon"};
  return kColumns;
}

std::span<const std::string_view> DocumentColumns() {
  static constexpr std::string_view kColumns[]{"BattlefieldCfg.die",       "BattlefieldCfg.res",   "BuffConfig.effects",
                                               "ChallengeBossCfg.bossRes", "FetterLineConfig.res", "HeroConfig.res",
                                               "HeroConfig.uiRes",         "MinerCfg.res",         "MonsterCfg.res",
                                               "ProduceLineCfg.res",       "SkillConfig.res",      "SummonerCfg.res"};
  return kColumns;
}

}  // namespace orehold::tables
