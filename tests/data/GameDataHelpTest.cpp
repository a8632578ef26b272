/*
 * Checks the balance formulas on plain numbers, and then the lookups that GameDataHelp builds on
 * the loaded tables. The formulas are static and need no data. The fixture's tests write the
 * values they depend on straight into the shared rows with Edit, before they call the lookup under
 * test, so the results do not hang on the game's current balance.
 */
#include "data/config/GameDataHelp.h"
#include "data/config/GameOtherConfig.h"
#include "data/save/PlayerData.h"
#include "foundation/utilities/Util.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();

class GameDataHelpTest : public EngineTest {
 protected:
  /// Lets a case set the numbers that it is about, whatever the balance is.
  template <class T>
  static T& Edit(const T& record) {
    // Lookups hand out const references to the tables' own rows. Casting the const away changes
    // the row itself, so later calls through data see the new number.
    return const_cast<T&>(record);
  }

  const GameDataHelp& data = GameDataHelp::Instance();
};

TEST(BalanceFormulas, AreExactInSinglePrecisionAndStopAtTheLargestInteger) {
  using Help = GameDataHelp;
  // Results past the int range stop at kMax. 268'435'552 is 2^28 + 96, a multiple of 32, which is
  // the spacing of floats at that size; working in doubles could give another figure. GetExp with
  // 50 gives 500 and 750 for 1 and 2, but 250 for both 0 and 3.
  const struct {
    int (*formula)(int, int);
    int a, b, result;
  } cases[]{
      {Help::GetAtk, 10, 25, 14},
      {Help::GetAtk, 10, 9, 10},
      {Help::GetAtk, kMax, 50, kMax},
      {Help::GetHp, 100, 3, 213},
      {Help::GetHp, 100, 10, 1350},
      {Help::GetHp, 101, 4001, 202'101'104},
      {Help::GetHp, 100, 100'000, 268'435'552},
      {Help::GetExp, 50, 1, 500},
      {Help::GetExp, 50, 2, 750},
      {Help::GetExp, 150, 2, 750},
      {Help::GetExp, 70, 1, 350},
      {Help::GetExp, 70, 2, 1050},
      {Help::GetExp, 50, 0, 250},
      {Help::GetExp, 50, 3, 250},
      {Help::GetExp, kMax, 0, kMax},
      {Help::GetBossAtk, 100, 3, 609},
      {Help::GetBossAtk, 100, 50'000, kMax},
      {Help::GetBossHp, 100, 3, 9000},
      {Help::GetBossHp, 100, 2000, kMax},
      {Help::GetBossExp, 3, 0, 1500},
      {Help::GetBossExp, 3, 2, 4500},
      {Help::GetBossExp, 3, kMax, kMax},
  };
  for (const auto& [formula, a, b, result] : cases) EXPECT_EQ(formula(a, b), result) << a << ", " << b;
}

TEST_F(GameDataHelpTest, HeroesGrowByLevelAndStarInSinglePrecision) {
  HeroConfig& hero = Edit(data.GetHeroConfig(2));
  hero.baseAttack = 100;
  hero.baseHp = 1000;
  Edit(hero.growthConfig.Row(1)).factor = 1.5f;
  Edit(hero.growthConfig.Row(2)).factor = 1.1f;
  // The second argument picks the growth row, and the third multiplies the part of its factor
  // above one: 100 * (1 + 0.5 * 1) = 150, 100 * (1 + 0.5 * 3) = 250, and for HP 1000 * (1 + 0.1 *
  // 3) = 1300.
  EXPECT_EQ(data.GetHeroAtk(2, 1, 1), 150);
  EXPECT_EQ(data.GetHeroAtk(2, 1, 3), 250);
  EXPECT_EQ(data.GetHeroHp(2, 2, 1), 1100);
  EXPECT_EQ(data.GetHeroHp(2, 2, 3), 1300);
  EXPECT_EQ(data.GetHeroSkillConfig(2, 1, 1).id, data.GetHeroSkills(2, 1, 1)[1]);
}

TEST_F(GameDataHelpTest, EachLookupEndsInItsOwnWay) {
  const int lastLevel = data.GameConfig().levelConfig.size();
  EXPECT_EQ(data.GetNeedExp(lastLevel), data.GameConfig().levelConfig.back().exp);
  // Past the last level the answer is -1, yet level 0 throws. A checkpoint past the end falls back
  // to the last one, while a line past the end throws.
  EXPECT_EQ(data.GetNeedExp(lastLevel + 1), -1);
  EXPECT_THROW(data.GetNeedExp(0), std::out_of_range);
  EXPECT_EQ(data.GetCheckpointConfig(kMax).id, data.GetMaxCheckpoint());
  EXPECT_THROW(data.GetLineConfig(data.LineCount() + 1), std::out_of_range);

  const int top = data.GetLineMaxLevel(2);
  EXPECT_EQ(data.GetSummonerMinerData(2, top).output, data.GetSummonerConfig(2, top)->minerOutput);
  // For the same missing level one lookup returns null and the other throws, so only the first
  // needs a null check.
  EXPECT_EQ(data.GetSummonerConfig(2, top + 1), nullptr);
  EXPECT_THROW(data.GetSummonerMinerData(2, top + 1), std::out_of_range);
}

TEST_F(GameDataHelpTest, PositionsOpenInOrderAndTheWallTakesNoWarrior) {
  const std::vector unlockLevels{1, 1, 3, 2, 9, 9};
  for (const BattleFiledPosCfg& position : data.GameConfig().battleFiledPos) {
    Edit(position).unlockLV = unlockLevels.at(position.id - 1);
    for (const HeroConfig& hero : data.GetHeroConfigs()) {
      // The two sides are opposites: a hero may be placed unless it is a warrior and the position
      // is an archer's.
      EXPECT_NE(data.IsLoadHero(hero.id, position.id),
                hero.type == HeroType::Warrior && position.type == HeroType::Archer);
    }
  }
  // Position 4 would open at level 2, but position 3 before it needs level 3, so only two are
  // open. At level 3 both open, which makes four.
  EXPECT_EQ(data.GetBattlefieldPosNum(2), 2);
  EXPECT_EQ(data.GetBattlefieldPosNum(3), 4);
  EXPECT_EQ(data.GetBattlefieldPosNum(9), 6);
}

TEST_F(GameDataHelpTest, FindsTheRunOfLevelsThatShareACastleModel) {
  for (const BattlefieldCfg& level : data.GetBattlefieldConfig()) Edit(level).res = level.id <= 2 ? "A" : "B";
  int begin = 0;
  // Levels 1 and 2 share model A and the rest share B. From level 4 no other model follows, hence
  // -1, and its run began at 3. From level 1 the next model starts at 3, and begin is set to 1.
  EXPECT_EQ(data.GetBattlefieldNextLevel(4, begin), -1);
  EXPECT_EQ(begin, 3);
  EXPECT_EQ(data.GetBattlefieldNextLevel(1, begin), 3);
  EXPECT_EQ(begin, 1);
}

TEST_F(GameDataHelpTest, ALevelRewardKeepsTheTimeWhenItWasFirstReached) {
  PlayerData& save = PlayerData::Instance();
  save.SetPlayerUpgradeTime(1, 123);
  // The level of the second reward covers the first one too. Reward 1 already has a time and keeps
  // its 123, reward 2 gets the current time, and reward 3 is not reached and stays at -1.
  data.RecordUpgradeLevelTime(data.GameConfig().levelRewardConfig.Row(2).lv);
  EXPECT_EQ(save.GetPlayerUpgradeTime(1), 123);
  EXPECT_EQ(save.GetPlayerUpgradeTime(2), Util::CurrentTimeToSeconds());
  EXPECT_EQ(save.GetPlayerUpgradeTime(3), -1);
}

TEST_F(GameDataHelpTest, AFormationPutsMonstersPastItsCellsOnTheFirst) {
  Spawn("GameOtherConfig: {formation: [{pos: [0, 5, 11]}]}");
  const GridData& grid = GameOtherConfig::Instance().GetFormation(1);
  // Starting from 9, 9 shows that GetPos writes every cell. A position splits into quotient and
  // remainder by 4: 5 gives (1, 1) and 11 gives (2, 3). The fourth monster has no position of its
  // own and gets the first cell.
  std::vector<IVec2> cells(4, {9, 9});
  for (int i = 0; i < 4; ++i) grid.GetPos(i, cells[i].x, cells[i].y);
  EXPECT_THAT(cells, testing::ElementsAre(IVec2(0, 0), IVec2(1, 1), IVec2(2, 3), IVec2(0, 0)));
  // Formations count from one, so with a single one given, 2 is already past the end.
  EXPECT_THROW(GameOtherConfig::Instance().GetFormation(2), std::out_of_range);
}

}  // namespace
}  // namespace orehold
