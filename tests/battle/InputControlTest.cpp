/*
 * Checks how the view of the mine scrolls: its limits, dragging, the glide after a flick, the
 * glide to a target and the button for going up. The fixture spawns a battle camera, a mine camera
 * and the control, and the tests read the height of the mine camera alone. SetRange comes first in
 * each test, since the limits and the starting height follow from it.
 */
#include "battle/world/InputControl.h"
#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "foundation/cameras/CameraControl.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

/// The mine's camera sees a square 10 units high, on a screen 540 by 960.
class MineView : public EngineTest {
 protected:
  MineView() {
    host.screenSize = {540, 960};
    root = Spawn(R"(
CameraControl: {main: Battle, oreYardCam: Mine, boundary: Edge, orthographicWidth: 5}
children:
  Battle: {at: [0, 0, -10], Camera: {main: true}}
  Edge: {at: [0, 1.1111]}
  Mine: {at: [0, 0, -10], Camera: {}}
  Buttons:
    children:
      Up: {}
      Down: {}
  Scroll: {InputControl: {}}
)");
    Step();
    control = &InputControl::Instance();
    camera = CameraControl::Instance().OreYardCam();
  }

  float Height() const { return camera->GetNode().Position().y; }

  void Drag(float pixels) {
    PointerEvent event;
    event.delta = {0, pixels};
    control->OnDrag(event);
  }

  Handle<Node> root;
  InputControl* control = nullptr;
  Handle<Camera> camera;
};

TEST_F(MineView, KeepsTheCameraWithinTheStackAndALittlePastItsFoot) {
  struct Case {
    float begin, end, top, bottom;
  };
  // The top is begin less half the view, 0 - 5 = -5. The bottom lies one unit below the lower of
  // that top and end + 5: an end of -50 gives -45 - 1 = -46, while -6 and -2 are shorter than the
  // view and give -5 - 1 = -6.
  for (const Case& stack : {Case{0, -50, -5, -46}, Case{0, -6, -5, -6}, Case{0, -2, -5, -6}}) {
    control->SetRange(stack.begin, stack.end);
    // SetRange itself returns to the top. The second round starts from -46, and merely holding
    // that within the new limits would give -6, not -5.
    EXPECT_NEAR(Height(), stack.top, 1e-3) << stack.end;
    control->ToLineNoWait(1000);
    EXPECT_NEAR(Height(), stack.top, 1e-3) << stack.end;
    control->ToLineNoWait(-1000);
    EXPECT_NEAR(Height(), stack.bottom, 1e-3) << stack.end;
  }
}

TEST_F(MineView, FollowsTheFingerAndStopsAtTheEnds) {
  control->SetRange(0, -50);
  // A finger that moves up drags the mine up with it, so the view goes deeper: 96 pixels are a tenth of the screen.
  control->OnBeginDrag({});
  Drag(96);
  EXPECT_NEAR(Height(), -6, 1e-3);
  // This is ten units upward from -6, which would end at 4 if the top did not hold it at -5.
  Drag(-960);
  EXPECT_NEAR(Height(), -5, 1e-3);
  control->OnEndDrag({});
  Step(10);
  EXPECT_NEAR(Height(), -5, 1e-3) << "a drag that ran into the end leaves nothing to glide back to";
}

TEST_F(MineView, LetsAFlickDieAwayAndThenStop) {
  control->SetRange(0, -500);
  control->OnBeginDrag({});
  // Each frame drags 200 / 96, about 2.1 units, so the range of 500 leaves the glide room to die
  // away by itself.
  for (int frame = 0; frame < 5; ++frame) {
    Drag(200);
    Step();
  }
  control->OnEndDrag({});
  Step();
  std::vector<float> moved;
  for (float before = Height(); moved.size() < 400; before = Height()) {
    Step();
    moved.push_back(before - Height());
  }
  ASSERT_GT(moved.front(), 0) << "the flick goes on down the mine";
  EXPECT_NEAR(moved[30] / moved[0], 0.135f, 0.01f) << "a second keeps 13.5 % of the speed";
  EXPECT_EQ(moved.back(), 0) << "a slow flick stops";
  // The first zero ends the glide, and the frame before it holds the last movement. The assertion
  // on the front keeps this from stepping before the beginning.
  const auto last = std::ranges::find(moved, 0.0f) - 1;
  EXPECT_NEAR(*last * 30, 1, 0.07f) << "it stops once below a unit a second";
}

TEST_F(MineView, GlidesToATargetAPartOfTheWayEachFrame) {
  control->SetRange(0, -50);
  control->ToLine(-9);
  Step();
  // At 30 frames a second the first step is 4 * 0.8 / 30, about 0.11 units.
  EXPECT_NEAR(Height(), -5 - 4 * 0.8f * Time::Delta(), 1e-3);
  RunFor(10);
  EXPECT_NEAR(Height(), -9, 0.02);
}

TEST_F(MineView, ShowsTheUpButtonOnlyAwayFromTheTop) {
  control->SetRange(0, -50);
  const Handle<Node> up = root->Find("Buttons/Up");
  const Handle<Node> down = root->Find("Buttons/Down");
  control->SetButton(up, down);
  for (const auto& [at, shown] : {std::pair{-5.0f, false}, {-7.9f, false}, {-8.0f, true}, {-20.0f, true}}) {
    control->ToLineNoWait(at);
    EXPECT_EQ(up->IsActive(), shown) << at;
    EXPECT_FALSE(down->IsActive()) << "with fewer than three lines open there is nowhere to go down to";
  }
}

}  // namespace
}  // namespace orehold
