#include <csignal>
#include <cstdlib>

#include "engine/host/WindowHost.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

namespace orehold {
namespace {

using Kind = InputEvent::Kind;

TEST(Window, KeepsAPortraitAreaAtAnySize) {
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
  unsetenv("SDL_VIDEODRIVER");
}

TEST(Window, HearsARealClickAndKeysAfterAResizeKeepsItsPaceAndClosesOnSigterm) {
  const VirtualDisplay display;
  WindowHost host("Probe", IVec2(180, 320));
  Runtime runtime(host);
  runtime.targetFrameRate = 20;
  const double began = host.RealSeconds();

  std::vector<InputEvent> heard;
  runtime.On(Phase::Input).Add([&] {
    if (runtime.clock.frame == 2) {
      EXPECT_EQ(std::system("xdotool search --name Probe windowsize --sync %1 470 480 windowfocus --sync %1 "
                            "mousemove --window %1 130 80 click 1 key a BackSpace"),
                0);
    }
    for (const InputEvent& event : host.Events()) {
      if (event.kind != Kind::PointerMove) heard.push_back(event);
    }
    if (runtime.clock.frame >= 10 && (heard.size() >= 4 || host.RealSeconds() > began + 20)) std::raise(SIGTERM);
  });
  host.Run();

  EXPECT_EQ(host.ScreenSize(), IVec2(270, 480));
  std::vector<Kind> kinds;
  for (const InputEvent& event : heard) kinds.push_back(event.kind);
  ASSERT_THAT(kinds,
              testing::ElementsAre(Kind::PointerDown, Kind::PointerUp, Kind::Text, Kind::Backspace, Kind::Close));
  EXPECT_THAT(heard[0].position, IsNear(Vec2(30, 400), 0.01f));
  EXPECT_EQ(heard[2].text, "a");
  EXPECT_GE(host.RealSeconds() - began, static_cast<double>(runtime.clock.frame - 1) / runtime.targetFrameRate);
}

}  // namespace
}  // namespace orehold
