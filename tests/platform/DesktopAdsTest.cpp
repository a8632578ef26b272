/*
 * Shows the ads of the desktop network through an SdkInterface bridge. In the fixture time passes
 * only through Step and RunFor; the last test runs the same bridge in a real window on a virtual
 * display. A video pauses the game for its five seconds and reports true at its end or false when
 * it is closed or cannot start, while cards and splashes are children of the bridge's activity
 * that come and go.
 */
#include <fmt/core.h>

#include <csignal>

#include "PlatformTest.h"
#include "engine/core/Time.h"
#include "engine/drawing/Screen.h"
#include "engine/drawing/Screenshot.h"
#include "engine/host/WindowHost.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScreenSpace.h"
#include "engine/widgets/Text.h"
#include "platform/ads/SdkInterface.h"
#include "support/VirtualDisplay.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DesktopAds : public PlatformTest {
 protected:
  // Member initialisers run before the constructor's body, so the bridge already stands when this
  // second gives its ads time to load.
  DesktopAds() { RunFor(1); }

  Handle<SdkInterface> bridge = Spawn(R"(
SdkInterface:
  ADList: [{key: video, type: RewardVideoAd}, {key: second, type: RewardVideoAd},
           {key: banner, type: ExpressAdBannerAd}, {key: card, type: ExpressAdInterstitialAd}]
)")
                                    ->GetComponent<SdkInterface>();
};

TEST_F(DesktopAds, AVideoPausesTheGameAndPaysAtItsEnd) {
  const Handle<Node> game =
      Spawn("{size: [1, 1], Canvas: {}, GraphicRaycaster: {}, children: {Dig: {anchor: fill, Button: {}}}}");
  int digs = 0;
  game->GetComponentInChildren<Button>()->onClick.Add([&digs] { ++digs; });
  Tap(Find("Dig"));
  ASSERT_EQ(digs, 1);

  // The game's clock must not move at all during the video, hence the exact comparison further
  // down. The warrior belongs to the ad and walks on regardless.
  const float before = Time::Now();
  bridge->ShowRewardAd("video", Collect());
  const Vec3 start = Find("Warrior")->Position();
  Tap(Find("Dig"));
  RunFor(2.5);
  EXPECT_EQ(digs, 1);
  EXPECT_EQ(Time::Now(), before);
  EXPECT_GT(Find("Warrior")->Position().x, start.x);
  // A little under 2.5 of the five seconds are left, and the countdown rounds up.
  EXPECT_EQ(Find("Seconds")->GetComponent<Text>()->GetText(), "3");
  EXPECT_THAT(results, IsEmpty());

  // Together with the 2.5 seconds above this makes 5.1, just past the end.
  RunFor(2.6);
  EXPECT_THAT(results, ElementsAre(true));
  Tap(Find("Dig"));
  EXPECT_EQ(digs, 2);
}

TEST_F(DesktopAds, AVideoThatIsClosedPaysNothing) {
  bridge->ShowRewardAd("video", Collect());
  RunFor(4);
  Tap(Find("Close"));
  EXPECT_FALSE(runtime->IsPaused());
  // Runs past the moment when the video would have ended, to show that a closed one does not
  // report a second time.
  RunFor(4);
  EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(DesktopAds, AVideoWaitsForAMinimisedWindow) {
  bridge->ShowRewardAd("video", Collect());
  host.Send({.kind = InputEvent::Kind::Minimised});
  // These twenty seconds must not count. The 4.5 after the window is restored are still short of
  // five, and one more second completes them.
  RunFor(20);
  host.Send({.kind = InputEvent::Kind::Restored});
  RunFor(4.5);
  EXPECT_THAT(results, IsEmpty());
  RunFor(1);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_FALSE(runtime->IsPaused());
}

TEST_F(DesktopAds, ASecondVideoFailsWhileOnePlays) {
  bridge->ShowRewardAd("video", Collect());
  bridge->ShowRewardAd("second", Collect());
  RunFor(6);
  // The refused video reports first, while the other still plays, and must not keep that one from
  // its reward or the game from going on.
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_FALSE(runtime->IsPaused());
}

TEST_F(DesktopAds, CardsComeAndGo) {
  const auto showing = [this] { return bridge->GetActivity()->ChildCount(); };
  bridge->ShowExpressBannerAd("banner");
  Step();
  Tap(Find("Close"));
  EXPECT_EQ(showing(), 0);

  bridge->ShowExpressInterstitialAd("card", Collect());
  Step(2);
  // A card reports success once it is shown, not when it is closed.
  EXPECT_THAT(results, ElementsAre(true));
  Tap(Find("Close"));
  EXPECT_EQ(showing(), 0);

  bridge->LoadSplashAd("splash");
  // A splash needs no tap: it is still there after 2.5 seconds and gone after 3.5.
  RunFor(2.5);
  EXPECT_EQ(showing(), 1);
  RunFor(1);
  EXPECT_EQ(showing(), 0);
}

/// The picture of a video halfway is left in the build folder as video.png, to be looked at.
TEST(DesktopAdsInAWindow, AVideoIsWatchedForItsRewardOrClosedForNone) {
  // Declared first, so that the display is up before the host opens its window and goes only after
  // the window has closed.
  const VirtualDisplay display;
  const TemporaryFolder data;
  WindowHost host("Video", IVec2(360, 640));
  host.dataFolder = data.Path();
  host.contentFolders = {BuildFolder() + "/content"};
  Runtime runtime(host);
  runtime.targetFrameRate = 30;
  Resources::Provide("Bridge.yaml",
                     "SdkInterface: {ADList: [{key: a, type: RewardVideoAd}, {key: b, type: "
                     "RewardVideoAd}]}");
  const Handle<SdkInterface> bridge = Instantiate(Resources::LoadTemplate("Bridge"))->GetComponent<SdkInterface>();

  std::vector<bool> results;
  const auto collect = [&results](bool watched) { results.push_back(watched); };
  Picture picture;
  // Zero before the first video, its start time while it is the latest, and the negated start time
  // once the second plays.
  double shown = 0;
  bool closed = false;
  // Run blocks until the window closes, so the whole test is driven from inside the loop, once a
  // frame.
  runtime.On(Phase::Input).Add([&] {
    const double now = host.RealSeconds();
    // At thirty frames a second this is about one second in, which leaves the ads time to load.
    if (runtime.clock.frame == 30) {
      bridge->ShowRewardAd("a", collect);
      shown = now;
    } else if (results.size() == 1 && shown > 0) {
      bridge->ShowRewardAd("b", collect);
      // If the second video starts at 8 seconds, shown is -8, and the next branch waits for 2.5 -
      // (-8) = 10.5, halfway through the video. The picture's size then keeps that branch from
      // running twice.
      shown = -now;
    } else if (shown < 0 && now > 2.5 - shown && picture.size.x == 0) {
      picture = Screenshot::Take();
      const Node& close = *Service<Scene>().Find("Close");
      // The engine's y runs opposite to that of xdotool, which counts from the top of the window.
      const Vec2 middle = Screen::FlipY(ScreenSpace::VisibleRectOf(close, close.GetRect()->LocalRect()).Center());
      // The click comes from outside the program, so it takes the same way through the window
      // system as a player's.
      EXPECT_EQ(std::system(fmt::format("xdotool search --name Video windowfocus --sync %1 mousemove --window %1 {} {} "
                                        "click 1",
                                        static_cast<int>(middle.x), static_cast<int>(middle.y))
                                .c_str()),
                0);
    }
    // Ends the run after both results, or after 30 seconds so that a stuck video fails the checks
    // below instead of hanging. The exchange raises the signal just once, though frames may follow
    // before the loop ends.
    if ((results.size() == 2 || now > 30) && !std::exchange(closed, true)) std::raise(SIGTERM);
  });
  host.Run();

  EXPECT_THAT(results, ElementsAre(true, false));
  ASSERT_EQ(picture.size, IVec2(360, 640));
  picture.SavePng(BuildFolder() + "/video.png");
}

}  // namespace
}  // namespace orehold
