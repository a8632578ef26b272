/*
 * Follows a monster from its arrival through blows and death, its walk to the castle and its
 * flight when the castle falls. The tables hold groups of one monster each, and the waves are
 * paused after the first, so a test deals with a single one. MonsterAt gives a monster that stands
 * still for the tests of blows, and Goblin gives one that keeps its own speed for those that walk.
 * Observers are registered before the deadly blow, since they hear only what is sent afterwards.
 */
#include "FieldTest.h"
#include "battle/monsters/Boss.h"
#include "data/config/GameDataHelp.h"
#include "data/enums/TaskType.h"

namespace orehold {
namespace {

class MonsterTest : public FieldTest {
 protected:
  MonsterTest() {
    OfferGroups(std::vector<Group>(12, {{1}, {1}}));
    OfferCheckpoints({{.groups = {1}, .intervals = {0}}});
    BuildField();
  }

  /// One that has just come, still beyond the fight.
  Handle<Monster> Goblin() {
    // Its place and speed are left alone, unlike in MonsterAt, and the pause keeps further groups
    // from coming.
    waves->Play();
    Step();
    waves->Pause();
    return waves->FindMonster(0);
  }
};

TEST_F(MonsterTest, ItsDefenceTakesOffTheBlowButNeverAllOfIt) {
  const Handle<Monster> goblin = MonsterAt({8, 0, 0});
  goblin->SetDefend(15);
  struct Case {
    int blow;
    int change;
  };
  // Against a defence of 15 a blow of 10 still costs 1, and one of 20 costs 20 - 15 = 5. A blow of
  // 0 costs nothing, not the least loss of 1. A negative blow heals by its full amount, with no
  // defence taken off.
  for (const Case& blow : {Case{10, -1}, Case{20, -5}, Case{0, 0}, Case{-7, 7}}) {
    const int before = goblin->HP();
    goblin->OnInjured(blow.blow, 0);
    EXPECT_EQ(goblin->HP() - before, blow.change) << blow.blow;
  }
}

TEST_F(MonsterTest, OutsideTheFightNothingHurtsIt) {
  const Handle<Monster> goblin = Goblin();
  ASSERT_GT(goblin->GetNode().Position().x, kFightTo);
  int heard = 0;
  waves->CreatureInjured = [&heard](Handle<Creature>) { ++heard; };
  const int whole = goblin->HP();
  goblin->OnInjured(1000, 0);
  // Listeners are told of the blow even though it has no effect.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(goblin->HP(), whole);
}

TEST_F(MonsterTest, AKillingBlowReportsItsExperienceAndCountsForTheTasks) {
  const Handle<Monster> goblin = MonsterAt({8, 0, 0});
  const std::vector<Args>& dead = Hear(MsgType::MonsterDead);
  const std::vector<Args>& tasks = Hear(MsgType::TaskEvent);
  // Three times the health leaves enough to kill after the defence has been taken off.
  goblin->OnInjured(goblin->HP() * 3, 0);
  ASSERT_EQ(dead.size(), 1U);
  EXPECT_EQ(dead[0].Get<int>(1), goblin->Exp());
  EXPECT_FALSE(dead[0].Get<bool>(5));
  ASSERT_EQ(tasks.size(), 1U);
  EXPECT_EQ(tasks[0].Get<TaskType>(0), TaskType::KillEnime);
  EXPECT_FALSE(goblin->CanBeAttacked());
}

TEST_F(MonsterTest, ABeatenBossLeavesTheChestOfItsChallengeAndOpensTheNext) {
  // The level is set before the boss is made, and its row names the chest that the death must
  // report.
  Player().SetChallengeBossLevel(2);
  const int chest = GameDataHelp::Instance().GetBossLevelCfg(2).bossDropID;
  waves->CreateBoss();
  const Handle<Boss> boss = waves->FindMonster(1).As<Boss>();
  ASSERT_TRUE(boss);
  boss->GetNode().SetPosition({8, 0, 0});
  const std::vector<Args>& dead = Hear(MsgType::MonsterDead);
  const std::vector<Args>& tasks = Hear(MsgType::TaskEvent);

  boss->OnInjured(std::numeric_limits<int>::max(), 0);
  ASSERT_EQ(dead.size(), 1U);
  EXPECT_EQ(dead[0].Get<int>(3), chest);
  EXPECT_EQ(dead[0].Get<int>(4), 1);
  EXPECT_TRUE(dead[0].Get<bool>(5));
  // A boss counts twice, first as a boss and then as an ordinary kill, and the order is part of
  // the check.
  ASSERT_EQ(tasks.size(), 2U);
  EXPECT_EQ(tasks[0].Get<TaskType>(0), TaskType::KillBoss);
  EXPECT_EQ(tasks[1].Get<TaskType>(0), TaskType::KillEnime);
  EXPECT_EQ(Player().GetChallengeBossLevel(), 3);
}

TEST_F(MonsterTest, WalksUpToTheCastleAndStopsWithinItsReach) {
  const Handle<Monster> goblin = Goblin();
  goblin->GetNode().SetPosition({9, 0, 0});
  const float reach = goblin->GetPrioritySkill()->RangLength();
  const int whole = castle->HP();
  RunFor(12);
  const Vec3 at = goblin->GetNode().Position();
  const float gap = std::sqrt(GroundDistanceSqr(at, castle->GetNearestPos(at)));
  // A monster may stop short of its reach by 0.4 of it, but by no more than half a unit. With a
  // reach of 1 the gap lies between 0.6 and 1, with a reach of 2 between 1.5 and 2.
  EXPECT_GE(gap, reach - std::min(0.4f * reach, 0.5f) - 0.01f);
  EXPECT_LE(gap, reach + 0.01f);
  EXPECT_LT(castle->HP(), whole);
}

TEST_F(MonsterTest, WhenTheCastleFallsItRunsHomeAndVanishes) {
  const Handle<Monster> goblin = Goblin();
  goblin->GetNode().SetPosition({8, 0, 0});
  waves->MonsterWin();
  Step();
  EXPECT_FLOAT_EQ(goblin->GetNode().Right().x, 1);
  EXPECT_FLOAT_EQ(goblin->Speed(), 3);
  // From x = 8 to the start at 16 are 8 units, which take about 2.7 s at a speed of 3.
  RunFor(3.5);
  EXPECT_EQ(waves->Count(), 0);
}

}  // namespace
}  // namespace orehold
