/*
 * Checks how a main skill spawns its sub skills, how these fly, and when they strike and end. Most
 * tests write a caster's data with Caster, give it a target, and then either let CompleteEvent
 * spawn the sub skills or make one directly with Spawn. Step and RunFor then carry the flight on,
 * Spawned shows what is still alive, and the dummies' blows record each hit with its strength.
 */
#include "BattleTest.h"
#include "battle/objects/BaseAI.h"
#include "battle/objects/GameHelp.h"
#include "battle/skills/BuffSkill.h"
#include "battle/skills/MainSkill.h"
#include "battle/skills/PreJudge.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SkillProjectile.h"
#include "battle/skills/SubSkill.h"
#include "engine/drawing/LineRenderer.h"

namespace orehold {
namespace {

using namespace Skill;

class SubSkillTest : public BattleTest {
 protected:
  SubSkillTest() {
    // The ground lies far down, so that arrows with a low aim, such as y -29.4, do not meet it
    // first. A test about landing sets its own ground.
    GameHelp::SetGround({0, -100, 0}, 0.45f);
    Provide("Effect/Test/Spark", "{}");
    Provide("Effect/Test/Bolt", R"(
children:
  Line: {LineRenderer: {}}
  Glow: {}
)");
  }

  /// A caster's skill of row 3 that spawns what `sub` describes.
  MainSkill& Caster(const std::string& main, const std::string& sub, float speed = 5) {
    // Data is loaded once, so each caster has its own.
    const std::string path = "Skills/Test/Main" + std::to_string(++casters);
    // Both texts are bare lists of keys: main goes into the skill's own data and sub into the
    // nested subData. A key put in the wrong one would describe the wrong object.
    Provide(path, "{class: MainSkillData, subRes: Effect/Test/Spark, " + main + ", subData: {class: SubSkillData, " +
                      sub + "}}");
    SkillConfig& row = SkillRow(3);
    // Row 3 is used again by each caster, so it is cleared first and keeps nothing from the one
    // before.
    row = SkillConfig{};
    row.id = 3;
    row.sub_id = 1;
    row.res = path;
    row.atk = 10;
    row.num = 5;
    row.speed = speed;
    row.rangLength = 10;
    return hero->LoadSkill(3);
  }

  template <class Kind = SubSkill>
  Kind& Spawn(MainSkill& parent, Vec3 pos, Vec3 forward = kRight) {
    return *SkillManager::Instance().CreateSubSkill<Kind>(parent, pos, forward);
  }

  /// The skills that are alive, but for those that creatures cast.
  static std::vector<Handle<SubSkill>> Spawned() {
    std::vector<Handle<SubSkill>> spawned;
    for (const Handle<BaseSkill>& skill : SkillManager::Instance().Skills()) {
      if (const Handle<SubSkill> sub = skill.As<SubSkill>()) spawned.push_back(sub);
    }
    return spawned;
  }

  Handle<Dummy> hero = MakeCreature(ObjectGroup::Hero);
  Handle<Dummy> monster = MakeCreature(ObjectGroup::Monster, {5, 0, 0});
  int casters = 0;
};

TEST_F(SubSkillTest, SpawnsAsManyAsItsDataSays) {
  // SubSkill and Drop take a subNum of 0 literally and spawn nothing. MulArcher still shoots one
  // arrow for 0, and SubLink makes a single chain whether it is given 0 or 3.
  const struct {
    const char* type;
    int subNum, spawned;
  } cases[]{{"SubSkill", 0, 0}, {"SubSkill", 2, 2}, {"None", 1, 1},    {"RandomInSky", 3, 3}, {"Drop", 0, 0},
            {"Ray", 2, 2},      {"SubLink", 0, 1},  {"SubLink", 3, 1}, {"MulArcher", 0, 1},   {"MulArcher", 4, 4}};
  for (const auto& c : cases) {
    MainSkill& skill = Caster(std::string("type: ") + c.type + ", subNum: " + std::to_string(c.subNum),
                              "flyMethod: Static, obstructEnd: false");
    skill.ChangeTarget(monster);
    skill.CompleteEvent();
    EXPECT_EQ(Spawned().size(), c.spawned) << c.type << " " << c.subNum;
    // The next case counts all that is alive, so nothing of this one may be left over.
    SkillManager::Instance().Clear();
    Step();
  }
}

TEST_F(SubSkillTest, FansItsArrowsOutFromTheMiddle) {
  MainSkill& skill = Caster("type: MulArcher, angle: 20", "flyMethod: Arrow");
  std::vector<Vec3> fan;
  skill.GetForward(kRight, 4, fan);
  const auto turned = [](float degrees) { return AngleAxis(degrees, kUp) * kRight; };
  // The first arrow keeps the middle and the others alternate outwards by 20 degrees: 0, 20, -20,
  // 40.
  EXPECT_THAT(fan, testing::ElementsAre(IsNear(kRight), IsNear(turned(20)), IsNear(turned(-20)), IsNear(turned(40))));
  // A count of 0 still yields the middle direction, and the list is replaced, not added to: the
  // four from before are gone.
  skill.GetForward(kRight, 0, fan);
  EXPECT_THAT(fan, testing::ElementsAre(IsNear(kRight)));
}

TEST_F(SubSkillTest, ShootsArrowsOnAnArcThatReachesTheirAim) {
  // The first aim is level with the bow and 10 away, which takes 2 s at speed 5, so under a steady
  // pull the arrow must stop rising after 1 s. The second lies 1 ahead and 30 below, and the arrow
  // starts out downwards.
  const struct {
    Vec3 aim;
    float rise;
  } cases[]{{{10.3f, 0.6f, 0}, 5}, {{1.3f, -29.4f, 0}, -15}};
  for (const auto& c : cases) {
    MainSkill& skill = Caster("type: MulArcher", "flyMethod: Arrow");
    skill.GetNode().SetPosition({0.3f, 0.6f, 0});
    skill.ChangeTarget(c.aim);
    skill.CompleteEvent();
    ASSERT_EQ(Spawned().size(), 1u);
    const Handle<Archery> arrow = Spawned()[0]->Projectile().As<Archery>();
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(arrow->VerticalSpeed(), c.rise, 1e-3f) << c.aim.y;
    EXPECT_FLOAT_EQ(arrow->speed, 5);
    SkillManager::Instance().Clear();
    Step();
  }
}

TEST_F(SubSkillTest, AShotStraightDownEndsWithoutLeavingTheField) {
  MainSkill& skill = Caster("type: MulArcher", "flyMethod: Arrow");
  skill.GetNode().SetPosition({0.3f, 0.6f, 0});
  // The aim shares the bow's x and z, so the horizontal distance is zero. A flight time taken from
  // it would be zero as well, and dividing by that would leave a position that is not finite.
  skill.ChangeTarget(Vec3{0.3f, -5, 0});
  skill.CompleteEvent();
  ASSERT_EQ(Spawned().size(), 1u);
  const Vec3 at = Spawned()[0]->GetNode().Position();
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  Step(2);
  EXPECT_THAT(Spawned(), testing::IsEmpty());
}

TEST_F(SubSkillTest, AnArrowLoosedStraightUpOrDownEndsWhereItStands) {
  MainSkill& skill = Caster("type: MulArcher", "flyMethod: Arrow");
  // Turns whose x axis is exactly up and exactly down, which no aim reaches by rounding.
  for (const Quat& turn : {Quat(0.5f, 0.5f, 0.5f, 0.5f), Quat(0.5f, 0.5f, -0.5f, -0.5f)}) {
    SubSkill& arrow = Spawn(skill, {0.3f, 0.6f, 0});
    arrow.GetNode().SetRotation(turn);
    // The check is for exactly zero, since even a tiny sideways remainder could be scaled up into
    // a direction and the case would be missed.
    ASSERT_EQ(arrow.GetNode().Right().x, 0);
    ASSERT_EQ(arrow.GetNode().Right().z, 0);
    // Init runs after the turn is set, so that the flight begins from the new direction.
    arrow.GetNode().GetComponent<Archery>()->Init(arrow);
    // A step may destroy the arrow and leave the reference dangling. The handle turns false
    // instead, so the loop asks it before each use.
    const Handle<SubSkill> held(arrow);
    for (int frame = 0; frame < 2 && held; ++frame) {
      Step();
      if (!held) break;
      const Vec3 at = held->GetNode().Position();
      EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << "frame " << frame;
    }
    EXPECT_THAT(Spawned(), testing::IsEmpty());
  }
}

TEST_F(SubSkillTest, AimsAheadOfAWalkerByItsWayOrByTheFlightTime) {
  MainSkill& skill = Caster("type: MulArcher", "flyMethod: Arrow");
  const Handle<BaseAI> legs = monster->GetNode().AddComponent<BaseAI>();
  legs->Init(monster);
  monster->SetSpeed(1);
  skill.GetNode().SetPosition({0, 0.5f, 0});
  skill.ChangeTarget(monster);
  // The shot needs 1 s for the 5 units to the walker, who moves 1 unit a second. Standing still,
  // it is aimed at where it is. Bound for 4.5, it arrives after 0.5 s, before the shot, so the aim
  // is that end point and the speed stays 5. Bound for 0, it has come to 4 after the 1 s, and the
  // speed drops to 4 so that the shorter way still takes 1 s.
  const struct {
    Vec3 walkTo, aim;
    float speed;
  } cases[]{{{5, 0, 0}, {5, 0.5f, 0}, 5}, {{4.5f, 0, 0}, {4.5f, 0.5f, 0}, 5}, {{0, 0, 0}, {4, 0.5f, 0}, 4}};
  for (const auto& c : cases) {
    legs->SetTarget(c.walkTo);
    float speed = 0;
    EXPECT_THAT(PreJudge::Judge(skill, speed), IsNear(c.aim)) << c.walkTo.x;
    EXPECT_FLOAT_EQ(speed, c.speed);
  }

  // With the bow on the target both distance and flight time are zero, and a speed worked out as
  // one over the other would be no number. The row's speed of 5 has to come back.
  skill.GetNode().SetPosition(monster->AttackedNode()->Position());
  float speed = 0;
  EXPECT_THAT(PreJudge::Judge(skill, speed), IsNear(Vec3(5, 0.5f, 0))) << "no flight at all aims where it is";
  EXPECT_FLOAT_EQ(speed, 5);
}

TEST_F(SubSkillTest, HitsAtIntervalsUntilItsTimeIsUpAndOnceMoreAtTheEnd) {
  MainSkill& skill = Caster("type: SubSkill, range: [1, 1, 1]", "flyMethod: Static, obstructEnd: false");
  Spawn(skill, {5, 0.5f, 0});
  Step();
  // The first blow falls in the very first step and not after a full interval. It is one of the
  // ten counted below.
  EXPECT_THAT(monster->blows, testing::ElementsAre(10));
  RunFor(2.2);
  EXPECT_THAT(monster->blows, testing::SizeIs(9 + 1)) << "one each 0.2 s and a little more, and once more at the end";
  EXPECT_THAT(Spawned(), testing::IsEmpty());
}

TEST_F(SubSkillTest, OnContactWithoutRepeatCompletesOncePerNewcomer) {
  MainSkill& skill =
      Caster("type: SubSkill, range: [1, 1, 1]", "flyMethod: Static, useRepeatSelect: false, autoDestory: false");
  Spawn(skill, {5, 0.5f, 0});
  RunFor(1);
  EXPECT_THAT(monster->blows, testing::ElementsAre(10));
  // The newcomer stands inside the same box. Its arrival completes the skill again, yet the
  // monster that was struck before must not be struck a second time.
  const Handle<Dummy> another = MakeCreature(ObjectGroup::Monster, {5.5f, 0, 0});
  RunFor(1);
  EXPECT_THAT(another->blows, testing::ElementsAre(10));
  EXPECT_THAT(monster->blows, testing::ElementsAre(10));
}

TEST_F(SubSkillTest, AStraightShotFliesItsReachAndAlittleMore) {
  // The monster stands at x 5, right in the way, and must not stop the shot.
  monster->attackable = false;
  MainSkill& skill = Caster("type: SubSkill", "flyMethod: Line", 30);
  skill.ChangeTarget(Vec3{100, 0, 0});
  SubSkill& shot = Spawn(skill, {0, 0, 0});
  Step(15);
  ASSERT_THAT(Spawned(), testing::SizeIs(1));
  // Fifteen steps at speed 30 cover 15 units, so a step is a thirtieth of a second. The shot ends
  // within the next two steps, long before its aim at x 100.
  EXPECT_NEAR(shot.GetNode().Position().x, 15, 1e-3f);
  Step(2);
  EXPECT_THAT(Spawned(), testing::IsEmpty());

  // Aim and starting point are the same, which leaves no direction to fly in.
  skill.ChangeTarget(Vec3{1, 1, 0});
  Spawn(skill, {1, 1, 0});
  Step();
  EXPECT_THAT(Spawned(), testing::IsEmpty()) << "a shot with nowhere to go ends";
}

TEST_F(SubSkillTest, AHomingShotRisesLessAndLessAndCatchesItsTarget) {
  MainSkill& skill = Caster("type: SubSkill, range: [0.1, 0.1, 0.1]",
                            "flyMethod: Follow, obstructEnd: false, damageTime: 0, flyEnd: true", 6);
  skill.ChangeTarget(monster);
  SubSkill& shot = Spawn(skill, {2, 0.5f, 0});
  const Handle<FollowProjectile> flight = shot.Projectile().As<FollowProjectile>();
  Step();
  // One step leaves 0.97 of 0.12, so the lift shrinks by 3 percent.
  EXPECT_FLOAT_EQ(flight->Lift(), 0.12f * 0.97f);
  // The straight way is 3 units, 0.5 s or 15 steps at speed 6. The 20 steps leave some for the
  // detour upwards.
  Step(20);
  EXPECT_THAT(Spawned(), testing::IsEmpty());
  EXPECT_THAT(monster->blows, testing::ElementsAre(10)) << "the end of its flight completes it";
}

TEST_F(SubSkillTest, AStraightOrHomingShotWithoutSpeedEndsInsteadOfHangingInTheAir) {
  monster->attackable = false;
  for (const std::string fly : {"Line", "Follow"}) {
    MainSkill& skill = Caster("type: SubSkill", "flyMethod: " + fly, 0);
    skill.ChangeTarget(Vec3{4, 3, 0});
    SubSkill& shot = Spawn(skill, {0, 1, 0});
    const Handle<SkillProjectile> flight = shot.Projectile();
    Step();
    // The flight may be destroyed or merely switched off; the check fails just when it is still
    // running. At speed 0 it gains no ground, so it could not end by arriving.
    EXPECT_FALSE(flight && flight->IsEnabled()) << fly;
    EXPECT_THAT(Spawned(), testing::IsEmpty()) << fly;
  }
}

TEST_F(SubSkillTest, AnArrowLandsOnTheGroundAndNeverBelowIt) {
  GameHelp::SetGround({0, 0, 0}, 0.45f);
  monster->attackable = false;
  // With autoDestory off the arrow stays after landing, so its resting place can still be read
  // after 60 frames.
  MainSkill& skill = Caster("type: MulArcher", "flyMethod: Arrow, autoDestory: false");
  skill.GetNode().SetPosition({0.3f, 0.6f, 0});
  skill.ChangeTarget(Vec3{4.3f, 0, 0});
  skill.CompleteEvent();
  const Handle<SubSkill> arrow = Spawned().at(0);
  // Starts above the bow's height of 0.6, so that the minimum is taken from the arrow's real
  // positions.
  float lowest = 1;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    lowest = std::min(lowest, arrow->GetNode().Position().y);
  }
  // Exactly 0 is asked for: a frame's movement can carry the arrow past the ground, and it has to
  // be put back on it.
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(arrow->GetNode().Position().y, 0);
  EXPECT_FALSE(arrow->Projectile()->IsEnabled());
}

TEST_F(SubSkillTest, AChainLinksWhatStandsInItsBoxFromLeftToRight) {
  // Made after the monster at x 5 but standing to its left, so an order by creation would give the
  // wrong chain. Both stand within the box around x 4.
  const Handle<Dummy> nearer = MakeCreature(ObjectGroup::Monster, {3, 0, 0});
  Provide("Skills/Test/Main",
          "{class: MainSkillData, type: SubLink, subRes: Effect/Test/Bolt, range: [4, 2, 2], "
          "subData: {class: SubSkillData, range: [4, 2, 2], obstructEnd: false, damageInterval: 0.5, damageTime: 1}}");
  SkillConfig& row = SkillRow(3);
  row.res = "Skills/Test/Main";
  row.atk = 10;
  row.num = 5;
  MainSkill& skill = hero->LoadSkill(3);
  skill.GetNode().SetPosition({4, 0.5f, 0});
  skill.CompleteEvent();
  const Handle<LightningChain> chain = Spawned().at(0).As<LightningChain>();
  ASSERT_TRUE(chain);
  Step(2);
  // The chain's own node is the first point, and the creatures follow by x: 3, then 5.
  EXPECT_THAT(chain->Points(),
              testing::ElementsAre(Handle<Node>(chain->GetNode()), nearer->AttackedNode(), monster->AttackedNode()));
  const Handle<LineRenderer> line = chain->Root()->GetComponentInChildren<LineRenderer>();
  EXPECT_EQ(line->PositionCount(), 3);
  EXPECT_THAT(line->GetPosition(2), IsNear(monster->AttackedNode()->Position()));
  int glows = 0;
  // The bolt comes with a single Glow, so further ones are needed to have one at each of the three
  // points. Inactive ones are not counted.
  for (const auto& child : chain->Root()->Children()) glows += child->IsActive() && child->Name() == "Glow";
  EXPECT_EQ(glows, 3);
  RunFor(1.2);
  EXPECT_THAT(monster->blows, testing::ElementsAre(10, 10, 10)) << "two strikes, and once more at the end";
  EXPECT_THAT(Spawned(), testing::IsEmpty());
}

TEST_F(SubSkillTest, ABuffSkillStrikesOnceWithItsOwnStrength) {
  // With no world there is no castle to leave from, and it strikes where it is made.
  Provide("Skills/Test/Meteor", "{class: BuffSkillData, offset: [2, 0, 0], range: [5.5, 1, 1]}");
  SkillConfig& row = SkillRow(4);
  row.res = "Skills/Test/Meteor";
  row.atk = 8;
  row.num = 5;
  const Handle<BuffSkill> skill = SkillManager::Instance().CreateBuffSkill(4);
  skill->ModifyAtk(120);
  skill->Play();
  // The set strength takes the place of the row's 8; were it added, the blow would be 128.
  EXPECT_THAT(monster->blows, testing::ElementsAre(120));
  // No step lies between Play and this check, so the skill has to leave the manager's list within
  // Play itself.
  EXPECT_THAT(SkillManager::Instance().Skills(), testing::Not(testing::Contains(Handle<BaseSkill>(skill))));
}

}  // namespace
}  // namespace orehold
