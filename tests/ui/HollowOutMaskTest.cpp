/*
 * Checks the guide's mask, which catches touches everywhere except over a rectangular hole. The
 * hole takes its place and size from a target node, so moving or resizing that node moves the
 * opening. Tests cast a ray at a point and compare the name of the graphic it meets, and read the
 * hole's corners from the mask.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/WidgetTest.h"
#include "ui/guide/GuideActions.h"
#include "ui/guide/HollowOutMask.h"

namespace orehold {
namespace {

/// Two buttons under a mask whose hole lies over the first.
class HollowOut : public WidgetTest {
 protected:
  HollowOut() {
    Show(R"(
  Open: {at: [-200, 0], size: [200, 100], Image: {}, Button: {}}
  Shut: {at: [200, 0], size: [200, 100], Image: {}, Button: {}}
  Mask:
    anchor: fill
    HollowOutMask: {raycastTarget: true, _target: Hole}
    children:
      Hole: {at: [-200, 0], size: [200, 100]}
)");
    Step();
  }

  static std::string Reached(Vec2 point) {
    const Handle<Graphic> graphic = Pointer::Raycast(OnScreen(point)).graphic;
    return graphic ? graphic->GetNode().Name() : "nothing";
  }

  HollowOutMask& Mask() { return Get<HollowOutMask>("Mask"); }
};

TEST_F(HollowOut, LetsTouchesThroughItsHoleAloneAndFollowsItsTarget) {
  EXPECT_EQ(Reached({-200, 0}), "Open");
  // Just inside the hole's corner: centred at -200, 0 with size 200 by 100, it spans x from -300
  // to -100 and y from -50 to 50.
  EXPECT_EQ(Reached({-110, 45}), "Open");
  EXPECT_EQ(Reached({200, 0}), "Mask");
  EXPECT_EQ(Reached({-200, 70}), "Mask");
  EXPECT_THAT(Mask().HoleMin(), IsNear(Vec3(-300, -50, 0), 0.01f));
  EXPECT_THAT(Mask().HoleMax(), IsNear(Vec3(-100, 50, 0), 0.01f));

  GameGuide::SetMaskPos place;
  place.follow = Handle<Node>(shown->Find("Shut"));
  // Slightly larger than the button it follows. Around 200, 0 the lower corner is 200 - 110 = 90
  // and 0 - 60 = -60.
  place.sizeDelta = {220, 120};
  place.uiNode = shown->Find("Mask/Hole")->GetRect();
  EXPECT_EQ(place.OnUpdate(), TaskStatus::Success);
  Step();
  EXPECT_EQ(Reached({200, 0}), "Shut");
  EXPECT_EQ(Reached({-200, 0}), "Mask");
  EXPECT_THAT(Mask().HoleMin(), IsNear(Vec3(90, -60, 0), 0.01f));
}

TEST_F(HollowOut, WithoutATargetCoversAll) {
  // With no target both corners are zero, so the hole has no area and the button below is covered.
  Mask().SetTarget({});
  EXPECT_EQ(Mask().HoleMin(), Vec3{});
  EXPECT_EQ(Mask().HoleMax(), Vec3{});
  EXPECT_EQ(Reached({-200, 0}), "Mask");
}

}  // namespace
}  // namespace orehold
