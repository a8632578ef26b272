/*
 * Checks a skill from the choice of its targets through the moment of impact to its cooldown.
 * Define rewrites a row of the skill table and provides its data, Learn loads that row into the
 * hero, and the tests then either ask for the selection directly or play the skill and let frames
 * pass. The hero stands at the origin with one monster at 1 and another at 2.5, so the reach of a
 * skill decides which of them it meets. Blows are recorded by the dummies, so each test reads
 * amounts and counts from them.
 */
#include "BattleTest.h"
#include "battle/skills/MainSkill.h"
#include "battle/skills/SkillManager.h"
#include "engine/motion/SkeletonAnimation.h"

namespace orehold {
namespace {

using Skill::MainSkill;

class MainSkillTest : public BattleTest {
 protected:
  /// Row `id` of the skill table becomes a skill with these numbers and this data.
  static SkillConfig& Define(int id, const std::string& data, int atk = 10, float cd = 0) {
    const std::string path = "Skills/Test/" + std::to_string(id);
    Provide(path, "{class: MainSkillData, " + data + "}");
    // The row is changed in place and returned by reference, so a test can go on changing it.
    // Attack speed, count and buff are reset too, or the values of the packed row would leak into
    // the test.
    SkillConfig& row = SkillRow(id);
    row.res = path;
    row.atk = atk;
    row.cd = cd;
    row.atkSpeed = 1;
    row.num = 1;
    row.buffID = 0;
    row.buffProb = 0;
    return row;
  }

  MainSkill& Learn(int id) { return hero->LoadSkill(id); }
  std::vector<Handle<BaseObject>> Select(MainSkill& skill, bool repeat = true, float scale = 1) {
    std::vector<Handle<BaseObject>> selected;
    skill.BoxSelect(selected, repeat, scale);
    return selected;
  }

  Handle<Dummy> hero = MakeCreature(ObjectGroup::Hero);
  Handle<Dummy> near = MakeCreature(ObjectGroup::Monster, {1, 0, 0});
  Handle<Dummy> far = MakeCreature(ObjectGroup::Monster, {2.5f, 0, 0});
};

TEST_F(MainSkillTest, SelectsTheSidesThatItsTargetGroupNames) {
  // Masks are sums of layer bits. Against monsters a hostile skill has 0x600, two bits, and a
  // hero's friendly skill has the same two. The summon variants add one bit more: 0x800 + 0x8000 =
  // 0x8800 and 0x600 + 0x10000 = 0x10600.
  const struct {
    const char* targets;
    ObjectGroup side;
    int mask;
  } cases[]{
      {"Hostile", ObjectGroup::Hero, 0x800},
      {"Hostile", ObjectGroup::Monster, 0x600},
      {"Hostile", ObjectGroup::Battlefiled, 0x800},
      {"HostileAndSummon", ObjectGroup::HeroSummmon, 0x8800},
      {"HostileAndSummon", ObjectGroup::MonsterSummmon, 0x10600},
      {"Friendly", ObjectGroup::Battlefiled, 0},
      {"Friendly", ObjectGroup::Hero, 0x600},
      {"FriendlyAndSummon", ObjectGroup::Monster, 0x8800},
      {"FriendlyAndSummon", ObjectGroup::Hero, 0x10600},
      {"Neutral", ObjectGroup::Hero, 0},
      {"Self", ObjectGroup::Monster, 0},
  };
  int id = 3;
  for (const auto& c : cases) {
    const SkillConfig& row = Define(id++, std::string("targetGroup: ") + c.targets);
    // The skill sits on a bare node without a caster, so the mask can come only from the side
    // given to Init.
    const Handle<MainSkill> skill = Node::Create()->AddComponent<MainSkill>();
    skill->Init(row, Resources::Load<Skill::MainSkillData>(row.res), c.side);
    EXPECT_EQ(skill->GetMask(), c.mask) << c.targets << " for side " << static_cast<int>(c.side);
  }
}

TEST_F(MainSkillTest, TakesItsChosenTargetFirstAndItsOwnerWhenItIsMeantForItself) {
  MainSkill& skill = Learn(Define(3, "range: [4, 1, 1]").id);
  // The row allows one target, and the chosen one takes that place although the other monster
  // stands closer.
  skill.ChangeTarget(far);
  EXPECT_THAT(Select(skill), testing::ElementsAre(far));
  // A point instead of a creature leaves no chosen target, so the choice falls to the nearer
  // monster, and to the farther one once the nearer cannot be attacked.
  skill.ChangeTarget(Vec3());
  EXPECT_THAT(Select(skill), testing::ElementsAre(near));
  near->attackable = false;
  EXPECT_THAT(Select(skill), testing::ElementsAre(far));

  // Even a count of 0 selects the owner when the skill is meant for itself.
  Define(4, "range: [4, 1, 1], targetGroup: Self").num = 0;
  EXPECT_THAT(Select(Learn(4)), testing::ElementsAre(hero));
}

TEST_F(MainSkillTest, HitsAtTheMomentOfImpactAndCoolsDownFromTheEndOfTheCast) {
  MainSkill& skill = Learn(Define(3, "range: [1, 1, 1]", 10, 3).id);
  RunFor(3);
  EXPECT_FALSE(skill.IsReady()) << "a cooldown of 3 s is not over at exactly 3 s";
  Step();
  ASSERT_TRUE(skill.IsReady());
  skill.Play(near);
  EXPECT_TRUE(skill.IsPlaying());
  EXPECT_TRUE(hero->IsPlayingSkill());
  EXPECT_EQ(hero->Animation()->Current()->Name(), "attack");
  RunFor(0.1);
  EXPECT_THAT(near->blows, testing::IsEmpty());
  RunFor(0.2);
  EXPECT_THAT(near->blows, testing::ElementsAre(10));
  EXPECT_THAT(skill.GetNode().Position(), IsNear(Vec3(0.3f, 0.6f, 0))) << "it strikes from the shoot node";
  RunFor(0.3);
  EXPECT_FALSE(skill.IsPlaying());
  // 0.6 s have passed since Play. Counted from there 2.4 s would be left, but about 2.9 are,
  // because the cooldown began when the cast ended at about 0.5 s.
  EXPECT_NEAR(skill.GetCD(), 3 - 0.1f, 0.05f);
  skill.Play(near);
  EXPECT_FALSE(skill.IsPlaying()) << "it waits for its cooldown";
}

TEST_F(MainSkillTest, ContinuousAndSungCastsEndByTheirOwnClocks) {
  MainSkill& continuous = Learn(Define(3, "aniType: Continuous, damageTime: 1.2").id);
  Step();
  continuous.Play(near);
  // The cast is to last 1.2 s, so it is looked at just before that, at 1.1, and just after, at
  // 1.3.
  RunFor(1.1);
  EXPECT_TRUE(continuous.IsPlaying());
  EXPECT_THAT(near->blows, testing::ElementsAre(10, 10)) << "a looped attack strikes at each of its loops";
  RunFor(0.2);
  EXPECT_FALSE(continuous.IsPlaying());

  // The blows of the first skill are dropped, so that the counts below belong to the sung one.
  near->blows.clear();
  MainSkill& sung = Learn(Define(4, "aniType: Sing, singTime: 0.5, aniList: [windup, channel, release]").id);
  RunFor(0.2);
  sung.Play(near);
  RunFor(0.4);
  EXPECT_EQ(hero->Animation()->Current()->Name(), "channel");
  RunFor(0.4);
  EXPECT_EQ(hero->Animation()->Current()->Name(), "release");
  EXPECT_THAT(near->blows, testing::IsEmpty()) << "the wind-up and the loop strike nothing";
  RunFor(0.5);
  // The list was still empty at 0.8 s, so both blows come from the release.
  EXPECT_THAT(near->blows, testing::ElementsAre(10, 10));
  EXPECT_FALSE(sung.IsPlaying());
}

TEST_F(MainSkillTest, RollsItsBuffInItsOwnBoxButStrikesWithTheCastersSize) {
  SkillConfig& row = Define(3, "range: [1.5, 1, 1]", 10);
  // Room for five targets, so that reach and not the count decides who is struck.
  row.num = 5;
  row.buffID = BuffRow(1, 7).id;
  // The test relies on 1000 being a sure roll and, further down, on 0 being none.
  row.buffProb = 1000;
  MainSkill& skill = Learn(3);
  // With a reach of 1.5 the buff finds the monster at 1 but not the one at 2.5. Doubled to 3 for
  // the strike, the reach takes in both.
  hero->SetScale(2);
  Step();
  skill.Play(near);
  RunFor(0.3);
  EXPECT_TRUE(near->BuffControl()->CheckHasSuchBuff(1));
  EXPECT_FALSE(far->BuffControl()->CheckHasSuchBuff(1));
  EXPECT_THAT(near->blows, testing::ElementsAre(10));
  EXPECT_THAT(far->blows, testing::ElementsAre(10));

  // The skill was loaded before this change and must still follow it, so it has to read the row at
  // the time of the cast.
  row.buffProb = 0;
  // Without this the buff of the first cast could still be found by the last check.
  near->BuffControl()->Clear();
  RunFor(1);
  skill.Play(near);
  RunFor(0.3);
  EXPECT_FALSE(near->BuffControl()->CheckHasSuchBuff(1));
}

TEST_F(MainSkillTest, DealsNoDamageWhenItsRowHasNone) {
  MainSkill& skill = Learn(Define(3, "range: [2, 1, 1]", 0).id);
  // The raised attack is visible in Atk, yet the 0 in the row decides that no blow falls.
  skill.ModifyAtk(50);
  EXPECT_EQ(skill.Atk(), 50);
  Step();
  skill.Play(near);
  RunFor(0.3);
  EXPECT_THAT(near->blows, testing::IsEmpty());
}

TEST_F(MainSkillTest, WithoutRepeatNeverStrikesTheSameTwice) {
  Define(3, "range: [4, 1, 1], useRepeatSelect: false", 10);
  MainSkill& skill = Learn(3);
  // One target a cast: the first cast takes the near one, the second has to turn to the far one,
  // and the third finds nobody left.
  for (int cast = 0; cast < 3; ++cast) {
    Step();
    skill.Play(near);
    RunFor(0.6);
  }
  EXPECT_THAT(near->blows, testing::ElementsAre(10));
  EXPECT_THAT(far->blows, testing::ElementsAre(10));
}

TEST_F(MainSkillTest, TheReadyOneComesFirstAndThenTheSoonest) {
  MainSkill& slow = Learn(Define(3, "info: slow", 10, 5).id);
  MainSkill& quick = Learn(Define(4, "info: quick", 10, 2).id);
  MainSkill& same = Learn(Define(5, "info: same", 10, 2).id);
  EXPECT_EQ(hero->GetPrioritySkill(), &quick) << "of equal cooldowns the earlier";
  EXPECT_FALSE(hero->HasSkillReady());
  // By now the longest cooldown, 5 s, is over too, so order in the list decides and no longer the
  // time left.
  RunFor(5.1);
  EXPECT_EQ(hero->GetPrioritySkill(), &slow) << "ready, and first in the list";
  EXPECT_NE(&same, &quick);

  hero->UnloadSkills();
  EXPECT_THAT(hero->GetSkillEnumerator(), testing::IsEmpty());
  EXPECT_THAT(Skill::SkillManager::Instance().Skills(), testing::IsEmpty());
}

}  // namespace
}  // namespace orehold
