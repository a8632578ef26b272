/*
 * Runs real SDL windows on a virtual display and checks their size, input, pace, drawing and
 * closing. Two tests hand control to the host's loop and act from a callback in the Input phase:
 * it sends clicks and keys through xdotool at a chosen frame, gathers what arrives, and raises
 * SIGTERM when done or after 20 seconds. Their checks follow once Run returns. The touch test
 * instead pushes SDL events and polls by hand.
 */
#include <SDL.h>
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>

#include "engine/drawing/Screen.h"
#include "engine/drawing/Screenshot.h"
#include "engine/host/WindowHost.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScreenSpace.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

namespace orehold {
namespace {

using Kind = InputEvent::Kind;

/// Stops the program as the system does, once: a second signal would close the next window that the tests open.
void CloseOnce(bool& closed) {
  // The callback may run again before the loop ends, so the exchange both tests and sets the flag.
  if (!std::exchange(closed, true)) std::raise(SIGTERM);
}

TEST(Window, KeepsAPortraitAreaAtAnySize) {
  // The width is at most 9/16 of the height, so 1920 by 960 gives 540; the height is at most 7/3
  // of the width, so 540 by 2000 gives 1260. A window of no size still gives one pixel.
  const std::pair<IVec2, IVec2> cases[] = {{{540, 960}, {540, 960}},   {{540, 1260}, {540, 1260}},
                                           {{1920, 960}, {540, 960}},  {{540, 2000}, {540, 1260}},
                                           {{750, 1334}, {750, 1334}}, {{0, 0}, {1, 1}}};
  for (const auto& [window, area] : cases) EXPECT_EQ(WindowHost::PortraitAreaIn(window), area);
}

TEST(Window, RefusesToRunUnseen) {
  for (const char* driver : {"offscreen", "dummy", "none"}) {
    setenv("SDL_VIDEODRIVER", driver, 1);
    EXPECT_THAT([] { WindowHost host("Unseen"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
  }
  // The environment belongs to the whole process, and later tests need a real driver.
  unsetenv("SDL_VIDEODRIVER");
}

TEST(Window, HearsARealClickAndKeysAfterAResizeKeepsItsPaceAndClosesOnSigterm) {
  const VirtualDisplay display;
  WindowHost host("Probe", IVec2(180, 320));
  Runtime runtime(host);
  runtime.targetFrameRate = 20;
  const double began = host.RealSeconds();

  std::vector<InputEvent> heard;
  bool closed = false;
  runtime.On(Phase::Input).Add([&] {
    if (runtime.clock.frame == 2) {
      // With --sync, xdotool waits for the new size before it clicks, so the click is measured
      // against the resized window.
      EXPECT_EQ(std::system("xdotool search --name Probe windowsize --sync %1 470 480 windowfocus --sync %1 "
                            "mousemove --window %1 130 80 click 1 key a BackSpace"),
                0);
    }
    for (const InputEvent& event : host.Events()) {
      // Moves are left out because their number is not fixed.
      if (event.kind != Kind::PointerMove) heard.push_back(event);
    }
    // Four events are the press, the release and the two keys; Close follows from the signal. The
    // time limit ends the loop if input never arrives.
    if (runtime.clock.frame >= 10 && (heard.size() >= 4 || host.RealSeconds() > began + 20)) CloseOnce(closed);
  });
  host.Run();

  EXPECT_EQ(host.ScreenSize(), IVec2(270, 480));
  std::vector<Kind> kinds;
  for (const InputEvent& event : heard) kinds.push_back(event.kind);
  ASSERT_THAT(kinds,
              testing::ElementsAre(Kind::PointerDown, Kind::PointerUp, Kind::Text, Kind::Backspace, Kind::Close));
  // The area is 270 wide, centred in 470, so it starts at 100 and the click at 130 lands on 30.
  // Heights count from the bottom: 480 - 80 = 400.
  EXPECT_THAT(heard[0].position, IsNear(Vec2(30, 400), 0.01f));
  EXPECT_EQ(heard[2].text, "a");
  // At 20 frames a second, 11 frames have 10 gaps and take at least half a second.
  EXPECT_GE(host.RealSeconds() - began, static_cast<double>(runtime.clock.frame - 1) / runtime.targetFrameRate);
}

TEST(Window, HearsEachFingerOfATouchScreenApart) {
  const VirtualDisplay display;
  WindowHost host("Touch", IVec2(360, 640));
  // What the display says of the new window, the pointer's place among it, comes first.
  for (int i = 0; i < 5; ++i) {
    SDL_Delay(20);
    host.PollEvents();
  }
  const auto touch = [](Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y};
    SDL_PushEvent(&event);
  };
  // SDL gives places as fractions from the top left, so (0.25, 0.5) of 360 by 640 becomes (90,
  // 320), and a y of 0.25 becomes 480 from the bottom.
  touch(SDL_FINGERDOWN, 50, 0.25f, 0.5f);
  touch(SDL_FINGERDOWN, 90, 0.75f, 0.25f);
  touch(SDL_FINGERMOTION, 50, 0.5f, 0.5f);
  touch(SDL_FINGERUP, 50, 0.5f, 0.5f);
  // Finger 70 is not down yet, so its move must give no event. When it does come down it takes
  // pointer 0, which finger 50 has given up.
  touch(SDL_FINGERMOTION, 70, 0.1f, 0.1f);
  touch(SDL_FINGERDOWN, 70, 0.5f, 1);
  host.PollEvents();

  std::vector<std::tuple<Kind, int, Vec2>> heard;
  for (const InputEvent& event : host.Events()) heard.emplace_back(event.kind, event.pointer, event.position);
  EXPECT_THAT(heard, testing::ElementsAre(std::tuple(Kind::PointerDown, 0, Vec2(90, 320)),
                                          std::tuple(Kind::PointerDown, 1, Vec2(270, 480)),
                                          std::tuple(Kind::PointerMove, 0, Vec2(180, 320)),
                                          std::tuple(Kind::PointerUp, 0, Vec2(180, 320)),
                                          std::tuple(Kind::PointerDown, 0, Vec2(180, 0))));
}

/// The showcase scene is also left in the build folder as showcase.png, to be looked at.
TEST(Window, DrawsTheShowcaseAndItsButtonAnswersARealClick) {
  const VirtualDisplay display;
  const TemporaryFolder data;
  WindowHost host("Showcase", IVec2(360, 640));
  host.dataFolder = data.Path();
  host.contentFolders = {FixtureFolder(), BuildFolder() + "/content"};
  Runtime runtime(host);
  runtime.targetFrameRate = 30;
  Service<Scene>().Load("Showcase");

  Scene& scene = Service<Scene>();
  // The yard is seen from above at a slant: what is deeper stands higher.
  Camera& yard = *scene.Find("Yard/YardCamera")->GetComponent<Camera>();
  // Adds half of z to y, so a point at z = 4 stands 2 higher. As the right-hand factor it acts on
  // world places before the camera's own matrix.
  Mat4 slant(1);
  slant[2][1] = 0.5f;
  yard.SetWorldToCameraMatrix(yard.WorldToCameraMatrix() * slant);

  int clicks = 0;
  scene.Find("Interface/Screen/Panel/Go")->GetComponent<Button>()->onClick.Add([&] { ++clicks; });
  const Handle<SkeletonAnimation> hero = scene.Find("Yard/Hero")->GetComponent<SkeletonAnimation>();
  std::vector<float> swings;
  Picture picture;
  const double began = host.RealSeconds();
  bool closed = false;
  runtime.On(Phase::Input).Add([&] {
    const std::int64_t frame = runtime.clock.frame;
    if (frame % 5 == 0 && swings.size() < 4) swings.push_back(hero->Current()->TrackTime());
    // Taken before the click at frame 12, so the picture cannot show its effects.
    if (frame == 10) picture = Screenshot::Take();
    if (frame == 12) {
      const Node& go = *scene.Find("Interface/Screen/Panel/Go");
      // The rectangle counts from the bottom and xdotool from the top, hence the flip. At 360 by
      // 640 the area fills the window, so no side offset is needed.
      const Vec2 middle = Screen::FlipY(ScreenSpace::VisibleRectOf(go, go.GetRect()->LocalRect()).Center());
      EXPECT_EQ(std::system(fmt::format("xdotool search --name Showcase windowfocus --sync %1 mousemove --window %1 {} "
                                        "{} click 1",
                                        static_cast<int>(middle.x), static_cast<int>(middle.y))
                                .c_str()),
                0);
    }
    if (frame > 12 && (clicks > 0 || host.RealSeconds() > began + 20)) CloseOnce(closed);
  });
  host.Run();

  EXPECT_EQ(clicks, 1);
  // Stops here if frame 10 was never reached, since the pixels read below need a full picture.
  ASSERT_EQ(picture.size, IVec2(360, 640));
  picture.SavePng(BuildFolder() + "/showcase.png");
  EXPECT_LT(swings.front(), swings.back()) << "the rig stands still";
  const auto colour = [&](int x, int y) {
    const Pixel pixel = picture.At(x, y);
    return std::array<int, 3>{pixel.r, pixel.g, pixel.b};
  };
  EXPECT_EQ(colour(4, 4), (std::array{0x8F, 0xD3, 0xF0})) << "the yard's sky, above";
  EXPECT_EQ(colour(4, 636), (std::array{0x4A, 0x2F, 0x1F})) << "the shaft's rock, below";
}

}  // namespace
}  // namespace orehold
