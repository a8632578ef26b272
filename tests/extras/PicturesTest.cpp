#include <cstdlib>

#include "engine/drawing/Camera.h"
#include "engine/drawing/Screenshot.h"
#include "extras/bones/Quiverel.h"
#include "extras/preview/ShowModle.h"
#include "extras/trail/MouseTrail.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

/// The extras as a player sees them, on a small phone screen. With OREHOLD_PICTURES naming a folder, each test also
/// leaves its picture there.
class Pictures : public EngineTest {
 protected:
  Pictures() {
    host.screenSize = {540, 960};
    camera = Spawn("{at: [0, 0, -10], Camera: {main: true, orthographicSize: 4.8, backgroundColor: '#8FD3F4'}}");
  }

  Picture Shoot(const std::string& name, WithGuides guides = WithGuides::No) {
    Picture picture = Screenshot::Take(guides);
    if (const char* folder = std::getenv("OREHOLD_PICTURES"))
      picture.SavePng(std::string(folder) + "/" + name + ".png");
    return picture;
  }

  /// Screen pixels from the top left, as a picture has them.
  static Pixel At(const Picture& picture, Vec2 screen) {
    return picture.At(static_cast<int>(screen.x), picture.size.y - 1 - static_cast<int>(screen.y));
  }

  Handle<Node> camera;
};

TEST_F(Pictures, TheTrailFollowsASwipe) {
  const Handle<Node> trail = Instantiate(Resources::LoadTemplate("Prefabs/SwipeTrail"));
  Step();
  host.Send({.kind = InputEvent::Kind::PointerDown, .position = {80, 300}});
  Step();
  for (int i = 1; i <= 8; ++i) {
    const float t = static_cast<float>(i) / 8;
    host.Send({.kind = InputEvent::Kind::PointerMove, .position = {80 + 380 * t, 300 + 260 * std::sin(t * 2.6f)}});
    Step();
  }
  const Picture picture = Shoot("trail");
  const Handle<MouseTrail> streak = trail->GetComponent<MouseTrail>();
  ASSERT_GE(streak->Points().size(), 5u);
  // Near the finger the streak is nearly white; the sky elsewhere is not.
  const Pixel head = At(picture, {80 + 380 * 0.875f, 300 + 260 * std::sin(0.875f * 2.6f)});
  EXPECT_GT(head.b, 240);
  EXPECT_GT(head.r, 200);
  EXPECT_LT(At(picture, {500, 900}).r, 200);
}

TEST_F(Pictures, APennantSwingsBehindAThrownCastleAndKeepsItsLinks) {
  // Where the notes on placing it say: at the top of the first castle's pole.
  const Handle<Node> castle = Spawn(R"(
SpriteRenderer: {sprite: Castles/1}
children:
  Pennant: {use: Prefabs/CastlePennant, at: [0.39, 5.24]}
)");
  camera->SetPosition({0.5f, 4.6f, -10});
  camera->GetComponent<Camera>()->orthographicSize = 1.6f;
  const Handle<Node> pennant = castle->Find("Pennant");
  const auto link = [&](int n) {
    return pennant->Find("Mast/Link1" + std::string(n > 1 ? "/Link2" : "") + std::string(n > 2 ? "/Link3" : "") +
                         std::string(n > 3 ? "/Link4" : ""));
  };
  float lowest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    // A shake to the left and up, as a heavy blow would give it.
    castle->SetPosition(
        {frame < 12 ? -0.03f * static_cast<float>(frame) : -0.36f, 0.02f * static_cast<float>(frame % 6), 0});
    Step();
    for (int n = 2; n <= 4; ++n) {
      EXPECT_NEAR(glm::distance(link(n)->Position(), link(n - 1)->Position()), 0.18f, 1e-3f) << "frame " << frame;
    }
    lowest = std::min(lowest, link(4)->Position().y - link(1)->Position().y);
  }
  Shoot("pennant", WithGuides::Yes);
  EXPECT_LT(lowest, -0.02f) << "the tip never swung";
}

TEST_F(Pictures, AModelStandsInsideAPanel) {
  Provide("Test/Archer", "{SkeletonAnimation: {skeleton: Rigs/Heroes/Archer, animation: idle}}");
  const Handle<Node> canvas = Spawn("{size: [1080, 1920], Canvas: {}}");
  const Handle<Node> panel = Spawn(R"(
size: [800, 900]
Image: {sprite: Kit/dialog}
children:
  Well: {use: Widgets/Card, with: {look: well, size: [600, 600]}, at: [0, -40]}
  Window: {use: Prefabs/ModelPreview, at: [0, -40], with: {size: [560, 560], textureWidth: 560, textureHeight: 560}}
)",
                                   canvas);
  Step();
  const Handle<ShowModle> preview = panel->Find("Window")->GetComponent<ShowModle>();
  preview->Show("Test/Archer", {0, -1.2f, 5}, kForward, true);
  RunFor(0.5);
  const Picture picture = Shoot("preview");
  // The archer stands in the middle of the window, and nowhere else.
  const Pixel middle = At(picture, {270, 480});
  EXPECT_NE(middle, At(picture, {270, 330})) << "nothing drawn in the window";
  EXPECT_TRUE(preview->Texture());

  // Its camera stood apart from the interface, and goes with the panel.
  const Handle<Node> stage = &preview->camera->GetNode();
  EXPECT_FALSE(stage->Parent());
  panel->SetActive(false);
  EXPECT_FALSE(stage->IsActive());
  Destroy(panel);
  Step();
  EXPECT_FALSE(stage);
}

}  // namespace
}  // namespace orehold
