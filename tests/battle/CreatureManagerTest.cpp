/*
 * Tests how waves of monsters, bosses and heroes enter the field, are counted and leave it.
 * OfferGroups and OfferCheckpoints replace the tables, and they come before BuildField and Play,
 * which work from them. A checkpoint names its groups by number and gives each an interval, and
 * Play lets the time run. Results are read from the counters of `waves`, from its callbacks and
 * from the saved checkpoint.
 */
#include "FieldTest.h"
#include "battle/heroes/Hero.h"
#include "battle/monsters/Boss.h"
#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"

namespace orehold {
namespace {

using testing::ElementsAre;

/// Nine groups of one goblin each, and three more for the bosses' escorts.
std::vector<FieldTest::Group> Goblins(int count = 12) { return std::vector<FieldTest::Group>(count, {{1}, {1}}); }

class CreatureManagerTest : public FieldTest {
 protected:
  // Asks for index 0, 1, 2 and so on until an empty handle comes back. The result is a copy, so a
  // test may kill the monsters while going through it.
  std::vector<Handle<Monster>> Monsters() const {
    std::vector<Handle<Monster>> all;
    while (const Handle<Monster> monster = waves->FindMonster(static_cast<int>(all.size()))) all.push_back(monster);
    return all;
  }
};

TEST_F(CreatureManagerTest, ReleasesEachGroupAfterItsIntervalAndPassesOnceTheLastMonsterIsGone) {
  OfferGroups(Goblins());
  // Each interval counts from the release of the group before, so the three groups come at 5, 15
  // and 35 seconds. The checks below stand just before and just after those times.
  OfferCheckpoints({{.groups = {7, 8, 9}, .intervals = {5, 10, 20}}, {.groups = {1}, .intervals = {3}}});
  BuildField();
  const std::vector<Args>& passed = Hear(MsgType::PassLevel);
  waves->Play();

  RunFor(4.9);
  EXPECT_EQ(waves->CurrentGourp(), 0);
  RunFor(0.2);
  EXPECT_EQ(waves->CurrentGourp(), 1);
  RunFor(10);
  EXPECT_EQ(waves->CurrentGourp(), 2);
  RunFor(20);
  EXPECT_EQ(waves->CurrentGourp(), 3);
  EXPECT_EQ(waves->MonsterCount(), 3);
  EXPECT_TRUE(passed.empty());

  // With false the monsters play their death first, and the level must not pass until they are
  // really gone.
  for (const Handle<Monster>& monster : Monsters()) monster->Dead(false);
  Step(2);
  // They are still dying.
  EXPECT_TRUE(passed.empty());
  RunFor(2);
  EXPECT_EQ(passed.size(), 1U);
  EXPECT_EQ(Player().GetCheckpoint(), 2);
  EXPECT_EQ(waves->CurrentCheckpoint(), 2);
  // The new checkpoint waits 3 seconds for its first group, so the counter is still at 0 here.
  EXPECT_EQ(waves->CurrentGourp(), 0);
}

TEST_F(CreatureManagerTest, PausedWavesNeitherComeNorPass) {
  OfferGroups(Goblins());
  // The second checkpoint is there so that a pass would show as a change of the current number.
  OfferCheckpoints({{.groups = {1}, .intervals = {1}}, {.groups = {1}, .intervals = {1}}});
  BuildField();
  waves->Play();
  RunFor(1.2);
  ASSERT_EQ(waves->MonsterCount(), 1);
  waves->Pause();
  // With true the monster goes without a death scene. The only group is out and the field is
  // empty, so just the pause holds the pass back.
  waves->FindMonster(0)->Dead(true);
  RunFor(3);
  EXPECT_EQ(waves->MonsterCount(), 0);
  EXPECT_EQ(waves->CurrentCheckpoint(), 1);
  waves->Play();
  RunFor(0.5);
  // Half a second after Play the level has still not been passed, although no monster is on the
  // field.
  EXPECT_EQ(waves->CurrentCheckpoint(), 1);
}

TEST_F(CreatureManagerTest, SpreadsAGroupOverItsFormationAcrossTheLanes) {
  // Kind 3 comes twice and kind 4 once, and the three take the cells of the formation in that
  // order.
  OfferGroups({{.ids = {3, 4}, .counts = {2, 1}, .formation = 2}});
  OfferCheckpoints({{.groups = {1}, .intervals = {0}}});
  BuildField();
  waves->Play();
  Step();

  const std::vector<Handle<Monster>> spawned = Monsters();
  ASSERT_EQ(spawned.size(), 3U);
  // Rows are two apart along the battle line and lanes two apart in depth, around the start; each stands up to half a
  // unit off its cell, and may have taken a step.
  const std::vector<Vec3> cells{{kStartX, 0, -3}, {kStartX + 2, 0, -1}, {kStartX + 2, 0, 1}};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Vec3 at = spawned[i]->GetNode().Position();
    // The margin is the half unit of scatter plus a tenth for a first step.
    EXPECT_NEAR(at.x, cells[i].x, 0.6f) << i;
    EXPECT_NEAR(at.z, cells[i].z, 0.6f) << i;
    EXPECT_FLOAT_EQ(at.y, 0) << i;
  }
  EXPECT_EQ(ConfigMgr::Instance().RequireConfig<MonsterCfg>(3).res, "Prefabs/Monsters/Bat");
}

TEST_F(CreatureManagerTest, RollsDropsByTheirWeights) {
  // Certain, with only the second choice weighed; certain, with nothing weighed; and never.
  OfferCheckpoints({
      {.intervals = {1}, .dropChance = 999, .dropIds = {5, 6}, .dropCounts = {2, 7}, .dropWeights = {0, 3}},
      {.intervals = {1}, .dropChance = 999, .dropIds = {5, 6}, .dropCounts = {2, 7}, .dropWeights = {0, 0}},
      {.intervals = {1}, .dropChance = -1, .dropIds = {5, 6}, .dropCounts = {2, 7}, .dropWeights = {1, 1}},
  });
  BuildField();
  // The value -1 stands for no drop, and the count is checked only when there is one.
  const std::vector<int> expected{6, -1, -1};
  for (int checkpoint = 1; checkpoint <= 3; ++checkpoint) {
    // Play takes up the saved checkpoint, so it is set first, and Pause closes each round before
    // the next.
    Player().SetCheckpoint(checkpoint);
    waves->Play();
    // Drops are random, so a single roll would prove little.
    for (int roll = 0; roll < 50; ++roll) {
      const CreatureManager::Drop got = waves->GetMonsterDrop();
      ASSERT_EQ(got.id, expected[static_cast<std::size_t>(checkpoint - 1)]) << checkpoint;
      if (got.id > 0) {
        EXPECT_EQ(got.count, 7);
      }
    }
    waves->Pause();
  }
}

TEST_F(CreatureManagerTest, ABossComesWithItsEscortAndIsAsStrongAsItsChallenge) {
  OfferGroups(Goblins());
  OfferCheckpoints({{.groups = {1}, .intervals = {100}}});
  Player().SetChallengeBossLevel(3);
  BuildField();
  std::vector<Handle<Creature>> created;
  // The callback records the order of creation, which is how the test knows that the escort comes
  // before the boss.
  waves->CreatureCreate = [&created](Handle<Creature> creature) { created.push_back(creature); };

  waves->CreateBoss();
  const ChallengeBossCfg& challenge = GameDataHelp::Instance().GetBossLevelCfg(3);
  const MonsterCfg& kind = GameDataHelp::Instance().GetMonsterConfig(challenge.bossID);
  ASSERT_EQ(created.size(), 2U);
  EXPECT_FALSE(created[0].As<Boss>());
  const Handle<Boss> boss = created[1].As<Boss>();
  ASSERT_TRUE(boss);
  // Health, attack and experience are worked out from the challenge level of 3, the first two
  // starting from the base figures of the monster's kind.
  EXPECT_EQ(boss->HP(), GameDataHelp::GetBossHp(kind.baseHP, 3));
  EXPECT_EQ(boss->Atk(), GameDataHelp::GetBossAtk(kind.baseAtk, 3));
  EXPECT_EQ(boss->Exp(), GameDataHelp::GetBossExp(3, 0));
  // The boss and its escort are counted apart, one each.
  EXPECT_EQ(waves->BossCount(), 1);
  EXPECT_EQ(waves->MonsterCount(), 1);
  EXPECT_EQ(waves->GetBossDrop(), challenge.bossDropID);
}

TEST_F(CreatureManagerTest, AfterTheLastBossThereIsNoneToChallenge) {
  BuildField();
  // One past the number of levels is the state after the last boss is beaten. CreateBoss must then
  // add nothing, not even an escort, and the drop is -1.
  Player().SetChallengeBossLevel(GameDataHelp::Instance().GetBossLevelNum() + 1);
  EXPECT_EQ(CreatureManager::NextChallenge(), nullptr);
  waves->CreateBoss();
  EXPECT_EQ(waves->Count(), 0);
  EXPECT_EQ(waves->GetBossDrop(), -1);
}

TEST_F(CreatureManagerTest, AVictoryLeavesTheHeroesAndARebornClearsTheField) {
  OfferGroups(Goblins());
  OfferCheckpoints({{.groups = {1, 1}, .intervals = {0, 0}}});
  HeroDataManager::Instance().UnLockHero(2);
  BuildField();
  waves->CreateHero(2, {4.35f, 0, 0}, HeroType::Warrior);
  waves->Play();
  RunFor(0.5);
  // Two goblins and one warrior.
  ASSERT_EQ(waves->Count(), 3);

  // When the monsters win, both sides stay on the field. Only Reborn removes them.
  waves->MonsterWin();
  Step();
  EXPECT_EQ(waves->GetHeros().size(), 1U);
  EXPECT_EQ(waves->MonsterCount(), 2);

  std::vector<Handle<Creature>> gone;
  waves->CreatureDead = [&gone](Handle<Creature> creature) { gone.push_back(creature); };
  waves->Reborn();
  // Reborn only marks the creatures. They are taken out in the next step, which also calls
  // CreatureDead once for each of the three.
  EXPECT_EQ(waves->Count(), 3);
  Step();
  EXPECT_EQ(waves->Count(), 0);
  EXPECT_EQ(waves->MonsterCount(), 0);
  EXPECT_EQ(gone.size(), 3U);
}

}  // namespace
}  // namespace orehold
