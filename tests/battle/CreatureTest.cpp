/*
 * Tests what a single creature does by itself: its fighting band, its figures as seen through
 * buffs, its death, and the walking that BaseAI adds. Last come the helpers that tie heights to
 * the ground. The creature stands at x = 5, and most expected numbers are distances from there. In
 * the walking tests OnUpdate is called by hand, so that the number of moves is known exactly.
 */
#include "BattleTest.h"
#include "battle/objects/BaseAI.h"
#include "battle/objects/GameHelp.h"
#include "data/config/GameOtherConfig.h"
#include "engine/motion/SkeletonAnimation.h"

namespace orehold {
namespace {

class CreatureTest : public BattleTest {
 protected:
  Handle<Dummy> creature = MakeCreature(ObjectGroup::Monster, {5, 0, 0});
};

TEST_F(CreatureTest, FightsOnlyStrictlyInsideItsBand) {
  const struct {
    float x;
    bool inside;
  } cases[]{{2, false}, {2.001f, true}, {5, true}, {8, false}, {9, false}};
  // The band is given in x, and both edges lie outside it, so 2 fails where 2.001 passes.
  creature->FightRange = {2, 8};
  for (const auto& c : cases) {
    creature->GetNode().SetPosition({c.x, 0, 0});
    EXPECT_EQ(creature->IsInFightRange(), c.inside) << c.x;
  }
}

TEST_F(CreatureTest, ReadsItsFiguresThroughItsBuffs) {
  creature->SetSpeed(2);
  creature->SetDefend(3);
  EXPECT_EQ(creature->MaxHP(), 100);
  BuffRow(1, 9).maxHp = 0.5f;
  BuffRow(2, 2).atkSpeed = 0.5f;
  ASSERT_TRUE(creature->BuffControl()->AddBuff(1, creature));
  Step();
  EXPECT_EQ(creature->MaxHP(), 150);
  // The buff changes only what MaxHP returns: 100 becomes 150 there, while the property below it
  // keeps the plain 100.
  EXPECT_EQ(creature->ObjProperty()->MaxHp(), 100);
  EXPECT_FLOAT_EQ(creature->Speed(), 2);
  EXPECT_EQ(creature->Defend(), 3);
  // The collider's near side is half a unit from the centre, so x goes from 0 to 4.5. Height and
  // depth stay as they were asked.
  EXPECT_THAT(creature->GetNearestPos({0, 3, 0.2f}), IsNear(Vec3(4.5f, 3, 0.2f)));
}

TEST_F(CreatureTest, DiesAfterItsDeathHasPlayed) {
  BuffRow(1, 6).atk = 1;
  ASSERT_TRUE(creature->BuffControl()->AddBuff(1, creature));
  Step();
  creature->Dead(false);
  // The collider's layer, the buffs and the animation change at once, so a dying creature can no
  // longer be hit although it is still there.
  EXPECT_EQ(creature->Collider()->GetNode().Layer(), kUntouchableLayer);
  EXPECT_FALSE(creature->BuffControl()->CheckHasSuchBuff(1));
  EXPECT_EQ(creature->Animation()->Current()->Name(), "die");
  RunFor(0.4);
  // The creature is marked for removal only when the death animation is over, between 0.4 and 0.6
  // seconds.
  EXPECT_FALSE(creature->IsDestroy);
  RunFor(0.2);
  EXPECT_TRUE(creature->IsDestroy);

  const Handle<Dummy> other = MakeCreature(ObjectGroup::Hero);
  other->Dead(true);
  EXPECT_TRUE(other->IsDestroy);
  // Init has to reset the mark, or a reused creature would be removed as soon as it came back.
  other->Init();
  EXPECT_FALSE(other->IsDestroy) << "a figure from the pool starts afresh";
}

TEST_F(CreatureTest, TellsOfEveryBlow) {
  int told = 0;
  creature->Injured = [&told](Handle<Creature>) { ++told; };
  creature->OnInjured(10, 0);
  // Heals arrive as negative blows and are told as well.
  creature->OnInjured(-5, 0);
  EXPECT_EQ(told, 2);
}

class BaseAITest : public CreatureTest {
 protected:
  BaseAITest() {
    creature->SetSpeed(3);
    ai->Init(creature);
    Step();
  }

  // Being a member, it is built after the creature of the base class and before the constructor's
  // body, which needs both.
  Handle<BaseAI> ai = creature->GetNode().AddComponent<BaseAI>();
};

TEST_F(BaseAITest, WalksToItsTargetAndFacesTheWayItGoes) {
  ai->SetTarget({4, 7, 0});
  EXPECT_THAT(ai->Target(), IsNear(Vec3(4, 0, 0))) << "it keeps its height";
  ai->OnUpdate();
  // A speed of 3 over a thirtieth of a second is 0.1 for each update.
  EXPECT_THAT(creature->GetNode().Position(), IsNear(Vec3(4.9f, 0, 0)));
  EXPECT_THAT(creature->GetNode().Right(), IsNear(Vec3(-1, 0, 0)));
  // 21 updates could cover 2.1 units, but the way is only 1 long, so the creature must stop on the
  // target and not run past it.
  for (int i = 0; i < 20; ++i) ai->OnUpdate();
  EXPECT_THAT(creature->GetNode().Position(), IsNear(Vec3(4, 0, 0)));
  // True here means that the target has been reached.
  EXPECT_TRUE(ai->IsMove());

  ai->SetTarget({4, 0, 1});
  ai->OnUpdate();
  EXPECT_THAT(creature->GetNode().Right(), IsNear(Vec3(1, 0, 0))) << "no way along x counts as facing right";
}

TEST_F(BaseAITest, CountsAsArrivedWithinAHundredthOnTheGround) {
  // Height does not count, as the offsets of 5 and -3 show. In the last case each axis is below
  // 0.01, but together they make about 0.0113, so the straight distance decides.
  const struct {
    Vec3 offset;
    bool arrived;
  } cases[]{{{0.009f, 5, 0}, true}, {{0, -3, 0.009f}, true}, {{0.011f, 0, 0}, false}, {{0.008f, 0, 0.008f}, false}};
  for (const auto& c : cases) {
    // Makes the present position the target, so the offset that follows is exactly the distance
    // left.
    ai->StopMove();
    creature->GetNode().SetPosition(creature->GetNode().Position() + c.offset);
    EXPECT_EQ(ai->IsMove(), c.arrived) << c.offset.x << "," << c.offset.y << "," << c.offset.z;
    creature->GetNode().SetPosition({5, 0, 0});
  }
}

TEST_F(BaseAITest, StepsOnlyAsFarAsBringsAPointIntoItsReach) {
  // The reach is 2 to either side, but the depth of 1 is the whole width, half on each side: a
  // point at z = 3 needs a step to 2.5. No update runs, so each case starts from x = 5.
  const struct {
    Vec3 point, target;
  } cases[]{
      {{6, 0, 0}, {5, 0, 0}},      // already in reach
      {{3, 0, 0}, {5, 0, 0}},      // the low edge belongs to the reach
      {{9, 2, 0}, {7, 0, 0}},      // beyond the high edge
      {{5, 0, 3}, {5, 0, 2.5f}},   // deeper
      {{0, 0, -1}, {2, 0, -0.5f}}  // behind and nearer the viewer
  };
  for (const auto& c : cases) {
    ai->MoveToRange(2, 1, c.point);
    EXPECT_THAT(ai->Target(), IsNear(c.target)) << c.point.x << "," << c.point.z;
  }
  EXPECT_TRUE(ai->IsInRange(2, 1, {3, 0, -0.5f}));
  // The high edge lies outside the reach, while the low edge, tested just before, lies inside.
  EXPECT_FALSE(ai->IsInRange(2, 1, {7, 0, 0}));
}

class GroundTest : public BattleTest {};

TEST_F(GroundTest, DropsWithinTheSkysDiscOntoTheGround) {
  GameHelp::SetGround({0, -1, 2}, 0.5f);
  // Depth is turned into height: y goes from 1 to 2 while x and z stay the same.
  EXPECT_THAT(GameHelp::ConvertMatrix() * Vec4(3, 1, 4, 1), IsNear(Vec4(3, 2, 4, 1)));
  // The first three numbers are the centre of the disc and the last is its radius. A radius of 0
  // leaves no chance, so the points can be compared exactly.
  GameOtherConfig::Instance().skyRange = {4, 10, 1, 0};
  Vec3 sky, landing;
  GameHelp::GetRandomDropPos(sky, landing);
  EXPECT_THAT(sky, IsNear(Vec3(4, 10, 1)));
  EXPECT_THAT(landing, IsNear(Vec3(4, -1, 1)));
  GameOtherConfig::Instance().skyRange.w = 2;
  for (int i = 0; i < 20; ++i) {
    GameHelp::GetRandomDropPos(sky, landing);
    EXPECT_LE(glm::distance(sky, Vec3(4, 10, 1)), 2);
    EXPECT_EQ(landing.y, -1);
  }
}

}  // namespace
}  // namespace orehold
