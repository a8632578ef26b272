/*
 * Opens the InterstitialAdPanel for a scene and a placement, once with a video to show and once
 * without. The fixture adds a bridge with two ads to the platform prefab and waits a second for
 * them to load; the tests then follow the panel through the pause, the task messages and the
 * analytics file.
 */
#include "PlatformTest.h"
#include "data/enums/TaskType.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"
#include "platform/ads/InterstitialAdPanel.h"

namespace orehold {
namespace {

using testing::HasSubstr;

class Interstitial : public PlatformTest {
 protected:
  Interstitial() {
    AddPanelManager();
    Spawn(R"(
use: Prefabs/Platform
children:
  AdBridge: {SdkInterface: {ADList: [{key: offline, type: FullScreenVideoAd}, {key: shared, type: RewardVideoAd}]}}
)");
    MsgCenter::Instance().RegisterObserver(
        MsgType::TaskEvent, [this](MsgType, const Args& args) { tasks.push_back(args.Get<TaskType>()); });
    RunFor(1);
  }

  static bool IsShowing() { return static_cast<bool>(UIManager::Instance().FindUI<InterstitialAdPanel>()); }

  std::vector<TaskType> tasks;
};

TEST_F(Interstitial, PlaysItsVideoAfterOpeningAndThenCloses) {
  UIManager::Instance().ShowWith<InterstitialAdPanel>({"ShopPanel", "video_Offline"});
  // The video does not start with the panel: one second after opening the game still runs, and
  // after two it is paused.
  RunFor(1);
  EXPECT_FALSE(runtime->IsPaused());
  RunFor(1);
  EXPECT_TRUE(runtime->IsPaused());
  // The task is reported when the video starts, unlike the reward of a watched one.
  EXPECT_THAT(tasks, testing::ElementsAre(TaskType::WatchIntAD));
  // Enough for the video to end, after which the panel closes without a tap.
  RunFor(5);
  EXPECT_FALSE(IsShowing());
  EXPECT_THAT(dataFolder.Read("analytics.jsonl"),
              testing::AllOf(HasSubstr(R"("scene":"ShopPanel","ad_ready":"1")"), HasSubstr("int_ad_show")));
}

TEST_F(Interstitial, WithoutAVideoWaitsToBeClosed) {
  UIManager::Instance().ShowWith<InterstitialAdPanel>({"ShopPanel", "video_Task"});
  // With nothing to play, the panel is still open after three seconds, and the opportunity is
  // recorded with ad_ready at 0.
  RunFor(3);
  EXPECT_THAT(dataFolder.Read("analytics.jsonl"), HasSubstr(R"("ad_ready":"0")"));
  EXPECT_THAT(tasks, testing::IsEmpty());
  Tap(Find("Close"));
  EXPECT_FALSE(IsShowing());
}

}  // namespace
}  // namespace orehold
