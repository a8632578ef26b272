/*
 * Checks the limit on playing time: the minutes are kept in the save, a warning comes on the hour,
 * and from the third hour on StopEarning is set. BeginWith restarts the game at a chosen minute
 * with the widget still inactive, and counting begins when a test activates it. CanCloseWarning
 * does close the warning if it can, so what it leaves behind matters to the checks after it.
 */
#include "PlatformTest.h"
#include "engine/widgets/Text.h"
#include "foundation/panels/UIManager.h"
#include "platform/limiter/AntiAddiction.h"

namespace orehold {
namespace {

using testing::HasSubstr;

class Limiter : public PlatformTest {
 protected:
  // Restarts first, which clears the panels and flags of the case before, and then sets the
  // minutes in the newly bound save.
  void BeginWith(int minutes) {
    SaveAndRestart();
    Player().SetAntiTime(minutes);
    AddPanelManager();
    widget = Build("Widgets/Limiter");
  }

  std::string Clock() const { return widget->GetComponentInChildren<Text>()->GetText(); }
  /// Empty while none shows.
  static std::string Warning() { return Find("Warning") ? Find("Warning")->GetComponent<Text>()->GetText() : ""; }

  // The half second lets the panel finish opening before the tap.
  bool CanCloseWarning() {
    RunFor(0.5);
    Tap(Find("Understood"));
    return !Find("Warning");
  }

  Handle<Node> widget;
};

TEST_F(Limiter, DoesNothingUntilItsWidgetIsShown) {
  BeginWith(300);
  RunFor(61);
  EXPECT_EQ(Player().GetAntiTime(), 300);
  EXPECT_FALSE(Player().StopEarning);
  EXPECT_EQ(Warning(), "");
}

TEST_F(Limiter, CountsTheMinutesAndWarnsOnTheHour) {
  // Each case starts one minute early and plays across the change; a null warning means that none
  // may show.
  const struct {
    int minute;
    const char* clock;
    const char* warning;
    bool stopsEarning;
  } cases[] = {
      {1, "00:01", nullptr, false},
      {60, "01:00", "您已累计在线1小时，请合理安排游戏时间。", false},
      {179, "02:59", nullptr, false},
      {180, "03:00", "3小时，您已进入疲劳游戏时间", true},
      {240, "04:00", "4小时，您已进入疲劳游戏时间", true},
      {299, "04:59", nullptr, true},
      {600, "010:00", "5小时，您已进入不健康游戏时间", true},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.minute);
    BeginWith(expected.minute - 1);
    widget->SetActive(true);
    // From the fifth hour on a warning opens with the widget, as in the case that starts at 599.
    // It is hidden here so that the check below sees only what the new minute brings.
    UIManager::Instance().HideAllExcept({});
    // Stops just short of the minute, where nothing may have been counted yet; the next 0.2
    // seconds cross it.
    RunFor(59.9);
    EXPECT_EQ(Player().GetAntiTime(), expected.minute - 1);
    RunFor(0.2);
    EXPECT_EQ(Clock(), expected.clock);
    EXPECT_EQ(Player().StopEarning, expected.stopsEarning);
    ASSERT_EQ(Warning().empty(), !expected.warning);
    if (!expected.warning) continue;
    EXPECT_THAT(Warning(), HasSubstr(expected.warning));
    EXPECT_TRUE(CanCloseWarning());
  }
}

TEST_F(Limiter, TheFifthHoursWarningStaysForTheRun) {
  BeginWith(299);
  widget->SetActive(true);
  // A panel that could be closed before is reused.
  AntiAddiction::Instance().OnOpenAni();
  ASSERT_TRUE(CanCloseWarning());
  // Counts 61 minutes without waiting for them, from 299 to 360. The warning of minute 300 cannot
  // be closed and has to stay so, even past the sixth hour.
  for (int minute = 300; minute <= 360; ++minute) AntiAddiction::Instance().UpdateAnitTime();
  EXPECT_EQ(Clock(), "06:00");
  EXPECT_THAT(Warning(), HasSubstr("不健康"));
  EXPECT_FALSE(CanCloseWarning());
}

TEST_F(Limiter, WarnsAtOnceFromTheFifthHourOn) {
  for (const int minutes : {300, 359, 400}) {
    BeginWith(minutes);
    widget->SetActive(true);
    EXPECT_TRUE(Player().StopEarning);
    EXPECT_THAT(Warning(), HasSubstr("不健康"));
    // Whole hours decide: 300 and 359 lie in the fifth hour, whose warning stays, while 400 lies
    // in the sixth, where it can be closed.
    EXPECT_EQ(CanCloseWarning(), minutes >= 360) << minutes;
  }
}

}  // namespace
}  // namespace orehold
