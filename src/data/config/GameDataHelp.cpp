/*
 * Answers questions about the game's balance from the rows linked by the root record, and computes
 * the strength of heroes, monsters and bosses. The row lookups hold no state but a reference to
 * that record; only the reward times go to the player's save. The formulas multiply in 64 bits and
 * clamp to the range of int, then round fractions up.
 */
#include "data/config/GameDataHelp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/config/ConfigMgr.h"
#include "data/save/PlayerData.h"
#include "foundation/utilities/Util.h"

namespace orehold {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

int Saturate(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, kMin, kMax)); }
int Product(int a, int b) { return Saturate(std::int64_t{a} * b); }
// Clamps after the first product as well, so the second again multiplies two ints and fits in 64
// bits.
int Product(int a, int b, int c) { return Product(Product(a, b), c); }
float Single(int value) { return static_cast<float>(value); }

// Clamps as a double because a float can't hold the largest int exactly, and converting a value
// out of range would be undefined.
int Ceil(float value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(std::ceil(value), kMin, kMax));
}

// Base 100 with factor 1.5, at 3 stars worth 50 each, gives 150 + 2 * 50 = 250. The first star
// adds nothing.
int HeroValue(const HeroConfig& hero, int base, int lv, int star, int perStar) {
  return Ceil(hero.growthConfig.Row(lv).factor * Single(base) + Single(Product(Saturate(star - 1LL), perStar)));
}

}  // namespace

// Throws std::out_of_range when the root table has no row with id 1.
GameDataHelp::GameDataHelp() : gameConfig(ConfigMgr::Instance().RequireConfig<orehold::GameConfig>(1)) {}

MinerData GameDataHelp::GetMinerData(int id) const {
  const MinerCfg& kind = GetMinerConfig(id);
  return {kind.id, kind.res, kind.icon, kind.speed, kind.life, kind.workSpeed};
}

MinerData GameDataHelp::GetSummonerMinerData(int lineID, int summonerLV) const {
  const SummonerCfg& level = GetLineConfig(lineID).summoner.Row(summonerLV);
  MinerData miner = GetMinerData(level.minerID);
  miner.output = level.minerOutput;
  return miner;
}

int GameDataHelp::GetNeedExp(int lv) const {
  const LevelConfig* level = GetPlayerLevelConfig(lv);
  return level ? level->exp : -1;
}

void GameDataHelp::RecordUpgradeLevelTime(int lv) const {
  PlayerData& save = PlayerData::Instance();
  const int now = Util::CurrentTimeToSeconds();
  for (const LevelRewardConfig& reward : gameConfig.levelRewardConfig) {
    // A saved time of -1 means none yet, so repeated calls keep the first time.
    if (reward.lv <= lv && save.GetPlayerUpgradeTime(reward.id) == -1) save.SetPlayerUpgradeTime(reward.id, now);
  }
}

// If levels 1 to 5 have models A, A, B, B, C, then level 4 sets `begin` to 3 and returns 5, while
// level 5 returns -1.
int GameDataHelp::GetBattlefieldNextLevel(int lv, int& begin) const {
  const Rows<BattlefieldCfg>& levels = gameConfig.battlefield;
  const std::string& model = levels.Row(lv).res;
  begin = lv;
  while (begin > 1 && levels.Row(begin - 1).res == model) --begin;
  for (int next = lv + 1; next <= levels.size(); ++next) {
    if (levels.Row(next).res != model) return next;
  }
  return -1;
}

// Stops at the first closed position, so the rows must be sorted by `unlockLV`. With 1, 1, 3, 5,
// castle level 3 opens three.
int GameDataHelp::GetBattlefieldPosNum(int lv) const {
  const Rows<BattleFiledPosCfg>& positions = gameConfig.battleFiledPos;
  int open = 0;
  while (open < positions.size() && positions[open].unlockLV <= lv) ++open;
  return open;
}

bool GameDataHelp::IsLoadHero(int id, int index) const {
  const HeroType position = GetPosType(index);
  return GetHeroConfig(id).type != HeroType::Warrior || position != HeroType::Archer;
}

int GameDataHelp::GetHeroAtk(int id, int lv, int star) const {
  const HeroConfig& hero = GetHeroConfig(id);
  return HeroValue(hero, hero.baseAttack, lv, star, 50);
}

int GameDataHelp::GetHeroHp(int id, int lv, int star) const {
  const HeroConfig& hero = GetHeroConfig(id);
  return HeroValue(hero, hero.baseHp, lv, star, 100);
}

const std::vector<int>& GameDataHelp::GetHeroSkills(int id, int lv, int /*star*/) const {
  return GetHeroConfig(id).growthConfig.Row(lv).skillIDs;
}

const SkillConfig& GameDataHelp::GetHeroSkillConfig(int id, int lv, int star) const {
  // The second entry of the list, counted from 0; `at` throws when the level has fewer than two
  // skills.
  return GetSkillConfig(GetHeroSkills(id, lv, star).at(1));
}

const CheckpointConfig& GameDataHelp::GetCheckpointConfig(int id) const {
  return gameConfig.checkpointConfig.Row(std::min(id, GetMaxCheckpoint()));
}

// The integer division makes attack rise in steps of 2 for every ten checkpoints: base 7 at
// checkpoint 25 gives 4 + 7 = 11.
int GameDataHelp::GetAtk(int base, int n) { return Ceil(2 * Single(n / 10) + Single(base)); }

// Base 10 at checkpoint 3 gives 10 + 90 / 8 = 21.25, rounded up to 22.
int GameDataHelp::GetHp(int base, int n) { return Ceil(Single(base) + Single(Product(base, n, n)) * 0.125f); }

// The bonuses need exactly two deaths or exactly one. At checkpoint 50 that is 750 or 500, and 250
// for any other count.
int GameDataHelp::GetExp(int n, int deaths) {
  if (n < 100 && deaths == 2) return Product(n, 15);
  if (n < 60 && deaths == 1) return Product(n, 10);
  return Product(n, 5);
}

// Base 10 at level 3 gives 60 + 9 = 69.
int GameDataHelp::GetBossAtk(int base, int n) { return Ceil(2 * Single(Product(base, n)) + Single(Product(n, n))); }

int GameDataHelp::GetBossHp(int base, int n) { return Ceil(Single(Product(base, n, n)) * 10); }

// Level 3 after one rebirth gives 3 * 2 * 500 = 3000.
int GameDataHelp::GetBossExp(int n, int reborn) { return Product(n, Saturate(reborn + 1LL), 500); }

}  // namespace orehold
