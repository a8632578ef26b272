/*
 * Drives a SkillHandle surface and checks how it cuts pointer movement into steps, what it strikes
 * and how hard it hits. The fixture builds a field at checkpoint 12 and spawns the surface before
 * a test body runs. The first test moves the pointer through the host and counts OnHit calls,
 * while the striking tests hand OnDrag screen points made from world positions and read the damage
 * off a monster's HP.
 */
#include "FieldTest.h"
#include "battle/monsters/Monster.h"
#include "battle/player/HandleSkill.h"
#include "battle/player/SkillHandle.h"
#include "engine/drawing/Camera.h"
#include "engine/widgets/Pointer.h"
#include "foundation/cameras/CameraConvert.h"

namespace orehold {
namespace {

class SkillHandleTest : public FieldTest {
 protected:
  SkillHandleTest() {
    OfferGroups({{{1}, {1}}});
    OfferCheckpoints({{.groups = {1}, .intervals = {0}}});
    Player().SetCheckpoint(12);
    BuildField();
    surface = Spawn("{SkillHandle: {skillID: 1}}")->GetComponent<SkillHandle>();
    surface->OnHit = [this] { ++steps; };
  }

  void MovePointer(Vec2 to) {
    host.Send({.kind = InputEvent::Kind::PointerMove, .position = to});
    Step();
  }

  static Vec3 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }

  Handle<SkillHandle> surface;
  int steps = 0;
};

TEST_F(SkillHandleTest, CutsAFramesMovementIntoStepsOfAtLeastTenPixels) {
  MovePointer({100, 1500});
  surface->OnPointerEnter({});
  // Steps are capped at ten a frame: 200 pixels give 10 steps and not 20, 50 give 5, and 5 still
  // give one. Standing still gives none.
  for (const auto& [length, expected] : std::vector<std::pair<float, int>>{{200, 10}, {50, 5}, {5, 1}, {0, 0}}) {
    steps = 0;
    MovePointer(Pointer::Position() + Vec2{length, 0});
    EXPECT_EQ(steps, expected) << length;
  }
  surface->OnPointerExit({});
  Step();
  steps = 0;
  MovePointer({600, 1500});
  EXPECT_EQ(steps, 0);
}

TEST_F(SkillHandleTest, StrikesWhatIsUnderTheFingerOnceEachTimeItCrossesIt) {
  const Handle<Monster> goblin = MonsterAt({8, 0, 0});
  const Vec3 over = OnScreen(goblin->AttackedPos());
  const Vec3 beside = OnScreen({8, 6, 0});
  // The extra 10000 leaves room for several blows, so that the loss of HP shows the full damage.
  const int whole = goblin->HP() + 10000;
  goblin->SetHP(whole);
  // The checkpoint number multiplies the attack, here 12.
  const int blow = 12 * ConfigMgr::Instance().RequireConfig<SkillConfig>(1).atk;

  surface->OnDrag(over);
  // Staying on the monster must not strike again; it has to be left first, or the drag has to end.
  surface->OnDrag(over);
  EXPECT_EQ(goblin->HP(), whole - blow);
  surface->OnDrag(beside);
  surface->OnDrag(over);
  EXPECT_EQ(goblin->HP(), whole - 2 * blow);
  surface->OnEndDrag({});
  surface->OnDrag(over);
  EXPECT_EQ(goblin->HP(), whole - 3 * blow);

  Player().SetCheckpoint(13);
  SendMsg(MsgType::PassLevel);
  // The last drag ended on the monster, so it has to be left before a new blow can show the
  // strength of checkpoint 13. The division by 12 is exact, as blow is a multiple of 12.
  surface->OnDrag(beside);
  surface->OnDrag(over);
  EXPECT_EQ(goblin->HP(), whole - 3 * blow - 13 * blow / 12);
}

TEST_F(SkillHandleTest, UnderASlantingCameraItStrikesWhereADeepLaneIsDrawn) {
  const Handle<CameraConvert> slant = Service<Scene>().Find("Eye")->AddComponent<CameraConvert>();
  slant->SetMainAngle(24.23f);
  const Handle<Monster> goblin = MonsterAt({8, 0, 1.5f});
  const Vec3 aim = goblin->AttackedPos();
  const int whole = goblin->HP() + 10000;
  goblin->SetHP(whole);

  // Where it would be drawn without the slant: there is nothing there.
  surface->OnDrag(OnScreen({aim.x, aim.y, Camera::Main()->GetNode().Position().z}));
  EXPECT_EQ(goblin->HP(), whole);
  surface->OnDrag(OnScreen(aim));
  EXPECT_LT(goblin->HP(), whole);
}

TEST_F(SkillHandleTest, StrikesANearLaneThatLiesInFrontOfTheCamerasOwnDepth) {
  Service<Scene>().Find("Eye")->AddComponent<CameraConvert>()->SetMainAngle(24.23f);
  // The lane's z is 1.5 less than the camera's, so a depth taken as the plain difference in z
  // would be negative.
  const Handle<Monster> goblin = MonsterAt({8, 0, Camera::Main()->GetNode().Position().z - 1.5f});
  const int whole = goblin->HP() + 10000;
  goblin->SetHP(whole);
  surface->OnDrag(OnScreen(goblin->AttackedPos()));
  EXPECT_LT(goblin->HP(), whole);
}

TEST_F(SkillHandleTest, ItsBlowStopsAtTheLargestFigureInsteadOfWrappingRound) {
  Player().SetCheckpoint(1'000'000'000);
  SendMsg(MsgType::PassLevel);
  // With an attack of 3 or more, a billion times it passes 2,147,483,647, so the product has to be
  // held at the limit.
  EXPECT_EQ(surface->GetSkill()->Atk(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace orehold
