/*
 * Plays rewarded videos through ADButton components and checks what remains of each: the
 * callback's result, the task message, the day's count in the save and the analytics file. Begin
 * chooses how ads turn out before it builds the platform prefab, then listens for tasks and adds a
 * button; Watch clicks it and lets the video and the next load run. The lists of results and tasks
 * belong to the fixture, so they keep growing over a restart.
 */
#include "PlatformTest.h"
#include "data/enums/TaskType.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "platform/ads/AD.h"
#include "platform/ads/ADButton.h"
#include "platform/ads/AdOutcome.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kVideoSeconds = 5.1;
constexpr double kReloadSeconds = 10.5;

/// The game's own placements and slots, on the desktop's ad network.
class AdButton : public PlatformTest {
 protected:
  void Begin(const std::string& fields = "", AdOutcome outcome = AdOutcome::Full) {
    Service<AdScript>().outcome = outcome;
    Build("Prefabs/Platform");
    // Registered anew in each Begin, because the observer does not outlive a restart: three videos
    // over two runs are expected to give three tasks.
    MsgCenter::Instance().RegisterObserver(
        MsgType::TaskEvent, [this](MsgType, const Args& args) { tasks.push_back(args.Get<TaskType>()); });
    button = AddButton(fields);
    RunFor(1);
  }

  Handle<ADButton> AddButton(const std::string& fields = "") {
    const auto added = Spawn("ADButton: {ADKey: video_Task, timeText: Time, timesText: Uses, " + fields +
                             "}\nchildren: {Time: {Text: {}}, Uses: {Text: {}}}")
                           ->GetComponent<ADButton>();
    added->onPlayed = Collect();
    return added;
  }

  // Calls the handler itself instead of tapping, so it has to check first that a tap could get
  // through. The assertion returns from Watch only; the test goes on after it.
  void Watch(Handle<ADButton> which) {
    ASSERT_TRUE(which->IsInteractable());
    which->onClick();
    RunFor(kVideoSeconds + kReloadSeconds);
  }

  Handle<ADButton> button;
  std::vector<TaskType> tasks;
};

TEST_F(AdButton, KeepsItsDailyLimitAcrossARestartUntilANewDay) {
  Begin();
  EXPECT_EQ(button->timesText->GetText(), "今日剩余3次数");
  Watch(button);
  Watch(button);
  SaveAndRestart();
  // In a custom style {0} is the number of uses and {1} the limit, so two of three reads 2/3,
  // while the default text gives the uses left.
  Begin("style: '{0}/{1}'");
  EXPECT_EQ(button->timesText->GetText(), "2/3");
  Watch(button);
  EXPECT_FALSE(button->IsInteractable());
  // A video is ready, so it is the limit of three that holds the button back.
  EXPECT_TRUE(AD::Instance().CanVideoAd("video_Task"));

  SaveAndRestart();
  // Set between the restart and Begin, this makes the new run open a new day, with all three uses
  // left again.
  Player().IsFirstLogin = true;
  Begin();
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_EQ(button->timesText->GetText(), "今日剩余3次数");
  EXPECT_THAT(results, ElementsAre(true, true, true));
  EXPECT_THAT(tasks, ElementsAre(TaskType::WatchAD, TaskType::WatchAD, TaskType::WatchAD));
  EXPECT_THAT(dataFolder.Read("analytics.jsonl"), HasSubstr("game_ad_get"));
}

TEST_F(AdButton, SharesItsDailyLimitWithTheOthersOfItsPlacement) {
  Begin("dailyTimes: 2");
  const Handle<ADButton> other = AddButton("dailyTimes: 2");
  Watch(button);
  // Inactive while the other is watched, the button has to pick up the shared count of two once it
  // is back.
  button->GetNode().SetActive(false);
  Watch(other);
  button->GetNode().SetActive(true);
  Step();
  EXPECT_EQ(Player().GetAdTimes("video_Task"), 2);
  EXPECT_FALSE(button->IsInteractable() || other->IsInteractable());
}

TEST_F(AdButton, CountsNothingForAVideoThatWasClosedEarly) {
  Begin("", AdOutcome::Skip);
  Watch(button);
  // Watch asserts that the button can be used, so the second call also shows that a closed video
  // does not block it.
  Watch(button);
  EXPECT_THAT(results, ElementsAre(false, false));
  EXPECT_EQ(Player().GetAdTimes("video_Task"), 0);
  EXPECT_THAT(tasks, testing::IsEmpty());
  EXPECT_EQ(dataFolder.Read("analytics.jsonl"), "");
}

TEST_F(AdButton, CoolsDownFromTheStartOfTheRunAndFromEachUse) {
  // With one use already saved, the second interval applies, 66.5 seconds. One second into the run
  // 65.5 are left, shown as 1:05.
  Player().SetAdTimes("video_Task", 1);
  Begin("dailyTimes: 0, interval: [0, 66.5]");
  EXPECT_EQ(button->timeText->GetText(), "1:05");
  EXPECT_FALSE(button->timesText->GetNode().IsActive());
  button->GetNode().SetActive(false);
  // The cool-down runs on while the button is inactive. After 65 seconds 1.5 are left; one second
  // later less than a whole second is left, which already counts as over.
  RunFor(64);
  button->GetNode().SetActive(true);
  Step();
  EXPECT_FALSE(button->IsInteractable());
  RunFor(1);
  EXPECT_EQ(button->timeText->GetText(), "");
  Watch(button);
  // Two uses are past the end of the list, so its last interval goes on applying. The game's clock
  // stands still during the video, so about 10.6 of Watch's 15.6 seconds count: 66.5 - 10.6 leaves
  // 55.9, shown as 0:55.
  EXPECT_EQ(button->timeText->GetText(), "0:55");
  EXPECT_FALSE(button->IsInteractable());
}

TEST_F(AdButton, IgnoresAClickThatIsRefusedOrRepeated) {
  Begin();
  button->clickCheck = [] { return false; };
  button->onClick();
  EXPECT_FALSE(runtime->IsPaused());
  button->clickCheck = nullptr;
  // Watch clicks again before a frame has passed, and the two clicks must bring one result.
  button->onClick();
  Watch(button);
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AdButton, MayBeGoneWhenItsVideoEnds) {
  FakeAdSdk& sdk = FakeAdSdk::Install();
  Begin();
  // Grants the waiting requests one by one until the placement has a video. Answer throws when
  // nothing waits, so a load that is never requested ends the test instead of hanging it.
  for (; !AD::Instance().CanVideoAd("video_Task"); Step()) sdk.Answer(true);
  button->onClick();
  EXPECT_FALSE(AD::Instance().CanVideoAd("video_shoop")) << "the two share a slot";
  // The step after this carries out the destruction, so the reward finds the button gone: the task
  // still counts, but the button's callback stays silent.
  Destroy(Handle<Node>(button->GetNode()));
  Step();
  sdk.showing->Raise(AdEvent::RewardVerified);
  EXPECT_THAT(results, testing::IsEmpty());
  EXPECT_THAT(tasks, ElementsAre(TaskType::WatchAD));
}

TEST_F(AdButton, NeedsAKnownPlacement) {
  // Content with an unknown key, or with none, is refused as it is spawned; asking AD directly
  // gives an out_of_range instead.
  EXPECT_THROW(Spawn("ADButton: {ADKey: video_shop}"), ContentError);
  EXPECT_THROW(Spawn("children: {Video: {ADButton: {}}}"), ContentError);
  EXPECT_THROW(AD::Instance().CanVideoAd("video_shop"), std::out_of_range);
}

TEST_F(AdButton, HasAVideoForEveryPlacementUnlessNoneLoads) {
  for (const AdOutcome outcome : {AdOutcome::Full, AdOutcome::None}) {
    SaveAndRestart();
    Begin("", outcome);
    // Read by reflection, so that a placement added to the map is checked without a change here.
    const Data placements = Reflected(AD::Instance()).Get("idsMap");
    for (const Data& placement : placements.Entries()) {
      EXPECT_EQ(AD::Instance().CanVideoAd(placement.key), outcome == AdOutcome::Full) << placement.key;
    }
    EXPECT_EQ(button->IsInteractable(), outcome == AdOutcome::Full);
  }
}

}  // namespace
}  // namespace orehold
