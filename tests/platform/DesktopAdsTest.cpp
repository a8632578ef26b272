#include "PlatformTest.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "platform/ads/SdkInterface.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DesktopAds : public PlatformTest {
 protected:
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

  const float before = Time::Now();
  bridge->ShowRewardAd("video", Collect());
  const Vec3 start = Find("Warrior")->Position();
  Tap(Find("Dig"));
  RunFor(2.5);
  EXPECT_EQ(digs, 1);
  EXPECT_EQ(Time::Now(), before);
  EXPECT_GT(Find("Warrior")->Position().x, start.x);
  EXPECT_EQ(Find("Seconds")->GetComponent<Text>()->GetText(), "3");
  EXPECT_THAT(results, IsEmpty());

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
  RunFor(4);
  EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(DesktopAds, AVideoWaitsForAMinimisedWindow) {
  bridge->ShowRewardAd("video", Collect());
  host.Send({.kind = InputEvent::Kind::Minimised});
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
  EXPECT_THAT(results, ElementsAre(true));
  Tap(Find("Close"));
  EXPECT_EQ(showing(), 0);

  bridge->LoadSplashAd("splash");
  RunFor(2.5);
  EXPECT_EQ(showing(), 1);
  RunFor(1);
  EXPECT_EQ(showing(), 0);
}

}  // namespace
}  // namespace orehold
