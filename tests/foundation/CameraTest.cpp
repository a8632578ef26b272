/*
 * Tests how two cameras share the screen, how the view turns depth into height, and how shakes
 * move it. A CameraControl arranges the cameras as frames run, so tests step after changing the
 * screen and then compare projected points. Both fixtures place the boundary, but only the second
 * has a node marking the top.
 */
#include "foundation/cameras/CameraControl.h"
#include "foundation/cameras/CameraConvert.h"
#include "foundation/cameras/CameraShake.h"
#include "foundation/messages/MsgCenter.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

class Cameras : public EngineTest {
 protected:
  Cameras() {
    Spawn(R"(
CameraControl: {main: Battle, oreYardCam: Mine, boundary: Edge, shake: Battle}
children:
  Battle: {at: [0, 0, -10], Camera: {main: true}, CameraConvert: {}, CameraShake: {camera: .}}
  Mine: {Camera: {}}
  Edge: {at: [0, -12, 0]}
)");
    battle = CameraControl::Instance().Main();
    mine = CameraControl::Instance().OreYardCam();
    Step();
  }

  // Gives the point in the camera's own space, before projection, so results are in world units
  // and independent of the screen.
  static Vec2 Seen(Handle<Camera> camera, Vec3 world) {
    return Vec2(TransformPoint(camera->WorldToCameraMatrix(), world));
  }

  Handle<Camera> battle, mine;
};

TEST_F(Cameras, MeetAtTheBoundaryAndShowOneWidthOnEveryScreen) {
  for (const IVec2& screen : {IVec2(540, 960), IVec2(400, 1000)}) {
    host.screenSize = screen;
    Step();
    // The orthographic size is half the height, so times the aspect it is half the width: 10 units
    // across on both screens.
    EXPECT_NEAR(battle->orthographicSize * battle->Aspect(), 5, 1e-3);
    EXPECT_NEAR(mine->orthographicSize * mine->Aspect(), 5, 1e-3);
    EXPECT_NEAR(mine->PixelRect().height, battle->WorldToScreenPoint({0, -12, 0}).y, 1);
  }
}

class CamerasUnderATop : public EngineTest {
 protected:
  CamerasUnderATop() {
    Spawn(R"(
CameraControl: {main: Battle, oreYardCam: Mine, boundary: Edge, top: Top}
children:
  Battle: {at: [0, 0, -10], Camera: {main: true}, CameraConvert: {}}
  Mine: {Camera: {}}
  Edge: {at: [0, -2, 0]}
  Top: {at: [0, 8, 0]}
)");
    Step();
  }
};

TEST_F(CamerasUnderATop, KeepTheTopAtTheScreensEdgeAndTheBoundaryAsFarBelowItOnEveryScreen) {
  const Handle<Camera> battle = CameraControl::Instance().Main();
  // The first screen comes back at the end, to show that fitting leaves nothing behind from the
  // sizes between.
  for (const IVec2& screen : {IVec2(540, 960), IVec2(540, 1170), IVec2(600, 800), IVec2(540, 960)}) {
    host.screenSize = screen;
    Step();
    EXPECT_NEAR(battle->WorldToViewportPoint({0, 8, 0}).y, 1, 1e-4) << screen.y;
    // The world is as wide on every screen, so its heights come out in pixels by the width.
    const float perUnit = static_cast<float>(screen.x) / 10;
    // The boundary lies 10 units below the top, from 8 to -2. On a width of 540 a unit is 54
    // pixels, so it must appear 540 below the edge whatever the height.
    EXPECT_NEAR(static_cast<float>(screen.y) - battle->WorldToScreenPoint({0, -2, 0}).y, 10 * perUnit, 1) << screen.y;
  }
}

TEST_F(Cameras, DrawDepthAsHeightAndConvertAlongThatLine) {
  const Vec3 point(1, 2, 0);
  // The camera stands at z = -10, so the point is 10 deep and appears at height 2 + 10 = 12.
  // Converting keeps y + z: (1, 0, 2) and (1, 5, -3) both add up to 2.
  EXPECT_THAT(Seen(battle, point), IsNear(Vec2(1, 12)));
  EXPECT_THAT(CameraConvert::Instance().ConvertByY(point, 0), IsNear(Vec3(1, 0, 2)));
  EXPECT_THAT(CameraConvert::Instance().ConvertByZ(point, -3), IsNear(Vec3(1, 5, -3)));
}

TEST_F(Cameras, ShakeOnAnUnlockAndKeepTheObliqueView) {
  const Mat4 oblique = battle->WorldToCameraMatrix();
  for (int unlock = 0; unlock < 2; ++unlock) {
    SendMsg(MsgType::UnlockLine, {2});
    Step(4);
    // At rest the origin appears at height 10, so the shake adds 4 here. The second round shows
    // that a shake starts from the resting view again, which must return exactly.
    EXPECT_THAT(Seen(battle, {}), IsNear(Vec2(0, 14), 0.01f));
    RunFor(1.1);
    EXPECT_EQ(battle->WorldToCameraMatrix(), oblique);
  }
}

TEST_F(Cameras, AddUpTheirShakesAndFollowTheirNodeThroughout) {
  Spawn(R"(
Camera: {}
CameraShake: {camera: ., duration: 1, positionForce: [1, 0, 0], positionCurve: 1}
CameraShake#2: {camera: ., duration: 2, positionForce: [2, 0, 0], positionCurve: 1}
)");
  // The camera just spawned is taken as the last of the list, after the two of the fixture.
  const Handle<Camera> camera = Service<Scene>().FindComponents<Camera>().back();
  float height = 0;
  // The checks fall at 0.5, 1.5, 2.5 and 2.6 s: both shakes add up to 1 + 2 = 3, then the longer
  // one alone gives 2, then none. The node rises before each check, so a view frozen by a shake
  // would show.
  for (const auto& [seconds, offset] : {std::pair{0.5, 3}, {1, 2}, {1, 0}, {0.1, 0}}) {
    camera->GetNode().SetPosition({0, ++height, 0});
    RunFor(seconds);
    EXPECT_THAT(Seen(camera, {}), IsNear(Vec2(offset, -height)));
  }
}

}  // namespace
}  // namespace orehold
