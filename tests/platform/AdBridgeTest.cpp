/*
 * Drives SdkInterface against a fake ad SDK that keeps each load request pending until the test
 * answers it. Configure spawns the component from content, frames let its loader ask for slots,
 * and events raised on the ad being shown lead to the results that are compared.
 */
#include "PlatformTest.h"
#include "platform/ads/SdkInterface.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdBridge : public PlatformTest {
 protected:
  void Configure(const std::string& fields) {
    bridge = Spawn("SdkInterface: {" + fields + "}")->GetComponent<SdkInterface>();
  }

  /// Runs, with every load succeeding in its own frame.
  void Serve(double seconds) {
    // At most one request is answered in a frame, after the step that may have made it.
    for (int frame = 0; frame < seconds * HeadlessHost::kFramesPerSecond; ++frame) {
      Step();
      if (!sdk.pending.empty()) sdk.Answer(true);
    }
  }

  FakeAdSdk& sdk = FakeAdSdk::Install();
  Handle<SdkInterface> bridge;
};

TEST_F(AdBridge, LoadsItsSlotsInTurnAndOneAtATime) {
  Configure("ADList: [{key: s, type: SplashAd}, {key: a, type: RewardVideoAd}, {key: b, type: FullScreenVideoAd}]");
  Step();
  // The first frame goes to the splash slot, which the loader passes over without a request.
  EXPECT_THAT(sdk.requested, IsEmpty());
  RunFor(60);
  // While the request for "a" is unanswered, even a minute brings none for "b".
  EXPECT_THAT(sdk.requested, ElementsAre("a"));

  // An answer for another slot fills that slot, and leaves the loader waiting.
  bridge->LoadFullScreenVideoAd("b");
  // Puts the request for "b" first, where Answer takes it, ahead of the older one for "a".
  std::swap(sdk.pending[0], sdk.pending[1]);
  sdk.Answer(true);
  Step(5);
  EXPECT_TRUE(bridge->CanFullScreenVideoAd("b"));
  EXPECT_FALSE(bridge->CanVideoAd("b"));
  EXPECT_FALSE(bridge->CanVideoAd("a"));

  sdk.Answer(true);
  RunFor(60);
  EXPECT_TRUE(bridge->CanVideoAd("a"));
  EXPECT_THAT(sdk.requested, ElementsAre("a", "b"));
}

TEST_F(AdBridge, BacksOffAFailedSlotAndServesTheOthers) {
  Configure("ADList: [{key: a, type: RewardVideoAd}, {key: b, type: RewardVideoAd}]");
  Step();
  sdk.Answer(false);
  Step();
  EXPECT_THAT(sdk.requested, ElementsAre("a", "b"));
  // The two spans lie on either side of 30 s: the failed slot is still empty after 29.8 s and
  // filled again by 30.2 s.
  Serve(29.8);
  EXPECT_FALSE(bridge->CanVideoAd("a"));
  Serve(0.4);
  EXPECT_TRUE(bridge->CanVideoAd("a"));
}

TEST_F(AdBridge, RestsAfterEachPlayAndStopsAtTheRunsLimit) {
  Configure("ADList: [{key: two, type: RewardVideoAd, times: 2}, {key: any, type: RewardVideoAd, times: 0}]");
  Serve(1);
  for (int play = 0; play < 4; ++play) {
    // Only plays 0 and 1 find this slot ready, as its times is 2; a times of 0 sets no limit.
    EXPECT_EQ(bridge->CanVideoAd("two"), play < 2);
    EXPECT_TRUE(bridge->CanVideoAd("any"));
    for (const char* slot : {"two", "any"}) bridge->ShowRewardAd(slot, {});
    // No event is raised for the ads shown, and still the rest ends between 9.8 and 10.2 s after
    // the play.
    Serve(9.8);
    EXPECT_FALSE(bridge->CanVideoAd("two") || bridge->CanVideoAd("any"));
    Serve(0.4);
  }
  EXPECT_EQ(std::ranges::count(sdk.requested, "two"), 2);
  // The loop asks for this slot four times, but the two refused plays are not counted.
  EXPECT_EQ(SdkInterface::GetAdTimes("two"), 2);
}

TEST_F(AdBridge, GivesOneResultWhateverTheOrderOfEvents) {
  using enum AdEvent;
  const auto rewarded = &SdkInterface::ShowRewardAd;
  const auto fullScreen = &SdkInterface::ShowFullScreenVideoAd;
  const auto express = &SdkInterface::ShowExpressInterstitialAd;
  // Each case expects one result or none. A reward counts only if it is verified before the ad
  // closes, is clicked or fails, and later events change nothing. For a full-screen ad it is the
  // closing that brings success, so a skip alone gives no result. A slot of the wrong type or an
  // unknown one gives false without any event.
  const struct {
    decltype(&SdkInterface::ShowRewardAd) show;
    const char* slot;
    std::vector<AdEvent> events;
    std::vector<bool> expected;
  } cases[] = {
      {rewarded, "r", {Shown, Completed, RewardVerified, Closed}, {true}},
      {rewarded, "r", {Shown, Completed, Closed, RewardVerified}, {false}},
      {rewarded, "r", {RewardRefused, RewardVerified, Closed}, {false}},
      {rewarded, "r", {Failed, RewardVerified}, {false}},
      {rewarded, "r", {Clicked, RewardVerified}, {false}},
      {rewarded, "r", {Shown, Completed}, {}},
      {fullScreen, "f", {Shown, Skipped, Closed, Failed}, {true}},
      {fullScreen, "f", {Clicked, Closed}, {true}},
      {fullScreen, "f", {Failed, Closed}, {false}},
      {fullScreen, "f", {Shown, Completed, Skipped}, {}},
      {express, "e", {Rendered, Shown, Rendered, Closed}, {true}},
      {express, "e", {Failed, Rendered}, {false}},
      {rewarded, "f", {}, {false}},
      {fullScreen, "unknown", {}, {false}},
  };
  Configure(R"(ADList: [{key: r, type: RewardVideoAd, times: 0}, {key: f, type: FullScreenVideoAd, times: 0},
                        {key: e, type: ExpressAdInterstitialAd, times: 0}])");
  for (const auto& play : cases) {
    // Outlasts the rest after the previous play and leaves time to load the slot again, so each
    // case starts with an ad ready.
    Serve(11);
    results.clear();
    (*bridge.*play.show)(play.slot, Collect());
    // For a case without events the loop does not touch sdk.showing, as no ad need be on show.
    for (const AdEvent event : play.events) sdk.showing->Raise(event);
    EXPECT_EQ(results, play.expected) << "case " << &play - cases;
  }
}

TEST_F(AdBridge, DescribesWhatItWants) {
  Configure("orientation: Landscape");
  bridge->LoadRewardAd("r");
  bridge->LoadNativeIntersititialAd("n");
  bridge->LoadExpressBannerAd("b");
  // The image size stays upright, 540 by 960, although the orientation asked for is Landscape.
  EXPECT_EQ(sdk.pending[0].request, (AdRequest{.codeId = "r",
                                               .deepLinks = true,
                                               .imageSize = {540, 960},
                                               .rewardAmount = 1,
                                               .userId = "headless",
                                               .orientation = AdOrientation::Landscape}));
  EXPECT_EQ(sdk.pending[1].request.imageSize, IVec2(600, 257));
  EXPECT_EQ(sdk.pending[2].request.expressViewSize, Vec2(540, 70));
}

TEST_F(AdBridge, TakesAnEmptyListForAFailure) {
  Configure("ADList: [{key: n, type: NativeIntersititialAd}, {key: e, type: ExpressAdFeedAd}]");
  for (int slot = 0; slot < 2; ++slot) {
    Step();
    // The newest request is the one made in this frame, whatever is still pending before it.
    sdk.pending.back().listener->OnLoaded({});
  }
  // Stays just inside the 30 s that a failed slot waits, so neither slot may be requested again.
  RunFor(29);
  EXPECT_FALSE(bridge->CanExpressAd("e"));
  EXPECT_THAT(sdk.requested, ElementsAre("n", "e"));
}

TEST_F(AdBridge, KeepsASplashWhoseClickBeginsADownload) {
  Configure("");
  for (const int interactionType : {4, 2}) {
    bridge->LoadSplashAd("s");
    sdk.Answer(true);
    // The ad is held here because the click may clear sdk.showing while Raise is still at work.
    const AdPointer splash = sdk.showing;
    splash->interactionType = interactionType;
    splash->Raise(AdEvent::Clicked);
    EXPECT_EQ(sdk.showing != nullptr, interactionType == 4);
  }
}

TEST_F(AdBridge, ComplainsOfItsSlotList) {
  Configure("debug: true, ADList: [{key: a}, {key: a}, {key: b}]");
  bridge->ShowRewardAd("a", {});
  bridge->ShowRewardAd("b", {});
  // The slot "a" is known but not loaded, while "b", which follows the repeated key, is reported
  // as not configured.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("listed twice"), "请先加载广告  a", "没有配置 RewardVideoAd ： b"));
}

TEST_F(AdBridge, MayBeGoneWhenALoadIsAnswered) {
  Configure("ADList: [{key: a, type: RewardVideoAd}]");
  Step();
  Destroy(Handle<Node>(bridge->GetNode()));
  // Gives the destruction a frame to take effect, so the answer reaches a listener whose component
  // is gone.
  Step();
  EXPECT_NO_THROW(sdk.Answer(true));
}

}  // namespace
}  // namespace orehold
