/*
 * Checks a trail that follows the pointer: which moves become points, how the line is drawn
 * through them, and how the points expire. The helpers send one event at a screen position and
 * step a frame, after which a test reads the trail's points and its line. The expiry test picks
 * the moments of its frames itself.
 */
#include <optional>

#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "extras/trail/MouseTrail.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

/// A trail before a camera whose view is 1 unit for each 100 screen pixels, centred on the screen.
class PointerTrail : public EngineTest {
 protected:
  PointerTrail() {
    Spawn("{at: [0, 0, -10], Camera: {main: true}}");
    trail = Spawn("{LineRenderer: {}, MouseTrail: {}}")->GetComponent<MouseTrail>();
    line = trail->lineRenderer;
    Step();
  }

  void Press(Vec2 at) { Send(InputEvent::Kind::PointerDown, at); }
  void Move(Vec2 at) { Send(InputEvent::Kind::PointerMove, at); }
  void Release(Vec2 at) { Send(InputEvent::Kind::PointerUp, at); }

  void Send(InputEvent::Kind kind, Vec2 at) {
    host.Send({.kind = kind, .position = at});
    Step();
  }

  Handle<MouseTrail> trail;
  Handle<LineRenderer> line;
};

TEST_F(PointerTrail, DrawsAStraightLineThenACurveThroughItsPoints) {
  Press({100, 100});
  EXPECT_EQ(line->PositionCount(), 0) << "one point draws nothing";
  Move({200, 100});
  EXPECT_EQ(line->PositionCount(), 2);
  Move({200, 200});
  // Two spans of five steps and the starting point make 11 positions, so position 5 is the middle
  // point and 10 the last.
  ASSERT_EQ(line->PositionCount(), 11);
  EXPECT_THAT(line->GetPosition(10), IsNear(trail->Points()[2]));
  EXPECT_THAT(line->GetPosition(5), IsNear(trail->Points()[1]));
  EXPECT_FALSE(line->useWorldSpace);
}

TEST_F(PointerTrail, TakesAPointOnlyOnceThePointerHasTravelledFarEnough) {
  Press({100, 100});
  Move({110, 100});
  EXPECT_EQ(trail->Points().size(), 1u);
  Move({111, 100});
  EXPECT_EQ(trail->Points().size(), 2u);
  // The reference moved with the point taken.
  Move({120, 100});
  // 120 is 20 pixels from the first point but 9 from the one taken at 111.
  EXPECT_EQ(trail->Points().size(), 2u);
}

TEST_F(PointerTrail, ReleasingClearsTheTrailAndHidesTheLine) {
  Press({100, 100});
  Move({200, 100});
  EXPECT_TRUE(line->IsEnabled());
  Release({200, 100});
  EXPECT_TRUE(trail->Points().empty());
  EXPECT_FALSE(line->IsEnabled());
  EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(PointerTrail, TheTailSlidesTowardsTheNextPointAsItExpires) {
  const double start = Time::PreciseNow();
  // Frames at chosen moments, so that each is the first to see what has expired.
  const auto at = [&](double seconds, std::optional<InputEvent> input = std::nullopt) {
    if (input) host.Send(*input);
    // Steps by what is left until the chosen moment, so that errors do not add up from frame to
    // frame.
    runtime->Step(start + seconds - Time::PreciseNow());
  };
  at(0, InputEvent{.kind = InputEvent::Kind::PointerDown, .position = {0, 0}});
  at(0.1, InputEvent{.kind = InputEvent::Kind::PointerMove, .position = {300, 0}});
  at(0.2, InputEvent{.kind = InputEvent::Kind::PointerMove, .position = {300, 300}});
  ASSERT_EQ(trail->Times().size(), 3u);
  EXPECT_NEAR(trail->Times()[0] - start, 0.35, 1e-4);
  EXPECT_NEAR(trail->Times()[2] - start, 0.55, 1e-4);
  const Vec3 first = trail->Points()[0], second = trail->Points()[1], third = trail->Points()[2];

  at(0.4);
  EXPECT_EQ(trail->Points().size(), 3u);
  // Points live 0.35 seconds, so the first two expire at 0.35 and 0.45. At 0.4 half of that gap
  // has passed, and the tail stands half way to the second point.
  EXPECT_THAT(trail->Points()[0], IsNear(Lerp(first, second, 0.5f), 1e-3f));

  at(0.5);
  ASSERT_EQ(trail->Points().size(), 2u);
  // The second point expired at 0.45 and the third will at 0.55, so at 0.5 the first is gone and
  // the tail is half way along the last span.
  EXPECT_THAT(trail->Points()[0], IsNear(Lerp(second, third, 0.5f), 1e-3f));
  EXPECT_EQ(line->PositionCount(), 2);

  at(0.6);
  EXPECT_TRUE(trail->Points().empty());
  EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(PointerTrail, CurvePassesThroughItsControlPoints) {
  const Vec3 p0(0, 0, 0), p1(1, 0, 0), p2(2, 1, 0), p3(4, 1, 0);
  EXPECT_THAT(MouseTrail::GetCurvePathPosition(p0, p1, p2, p3, 0), IsNear(p1));
  EXPECT_THAT(MouseTrail::GetCurvePathPosition(p0, p1, p2, p3, 1), IsNear(p2));
  EXPECT_THAT(MouseTrail::GetCurvePathPosition(p0, p1, p2, p3, 2), IsNear(p2)) << "s is held to 0..1";
  // Half way, the outer points weigh -1/16 each and the inner ones 9/16: x is (9 + 18 - 4) / 16 =
  // 1.4375 and y is (9 - 1) / 16 = 0.5.
  EXPECT_THAT(MouseTrail::GetCurvePathPosition(p0, p1, p2, p3, 0.5f), IsNear(Vec3(1.4375f, 0.5f, 0)));
}

}  // namespace
}  // namespace orehold
