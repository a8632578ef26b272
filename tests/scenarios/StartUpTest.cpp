/*
 * Launches the game under chosen clocks and absences and checks what start-up makes of them: the
 * loading time, the daily reset, the minutes counted as away and the regular save. A Playthrough
 * returns from its constructor once the main screen is up, so the checks after it see start-up
 * completed. Cases in a loop get a game and a folder of their own.
 */
#include "data/save/PlayerData.h"
#include "engine/core/Time.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

TEST(StartUp, FillsTheLoadingBarAndThenOpensTheMainScreen) {
  Playthrough game(SaveWith::Nothing());
  EXPECT_FALSE(game.IsShowing("LoadingPanel"));
  // The constructor stops waiting as soon as the main screen shows, so the game's clock still
  // reads the loading time.
  EXPECT_NEAR(Time::Now(), 5, 0.1) << "the bar takes five seconds";
  const PlayerData& save = PlayerData::Instance();
  EXPECT_EQ(save.OfflineTime, 0);
  EXPECT_TRUE(save.IsFirstLogin) << "a save without a last login counts as a new day";
  EXPECT_EQ(Runtime::Current().targetFrameRate, 30);
  EXPECT_TRUE(Runtime::Current().keepScreenAwake);
  ForgiveMissingPanels(game);
}

TEST(StartUp, ResetsTheDayOnlyWhenTheCalendarDayHasChanged) {
  struct Case {
    const char* clock;
    double minutesAway;
    bool newDay;
    /// The playtime limiter's minutes played, after the return.
    int played;
  };
  // One minute from 23:59 crosses midnight and is a new day. From 09:00, 400 minutes lead to 15:40
  // and 300 to 14:00, both the same day, yet the longer absence clears the minutes played and the
  // shorter keeps all 50.
  for (const Case& test : {Case{"2027-01-04T23:59:00", 1, true, 0}, Case{"2027-01-04T09:00:00", 400, false, 0},
                           Case{"2027-01-04T09:00:00", 300, false, 50}}) {
    HarnessOptions options;
    options.clock = LocalTime::Parse(test.clock);
    Playthrough game(SaveWith()
                         .Text("key_last_login_time", "2027-01-04T08:00:00")
                         .Int("key_turntab_times", 3)
                         .Int("key_anti_time", 50)
                         .Int("key_anti_out_time", 0),
                     options);
    // The first launch falls on the day of the saved login, so a reset seen later can only come
    // from the restart.
    ASSERT_FALSE(PlayerData::Instance().IsFirstLogin) << test.clock;
    ASSERT_EQ(PlayerData::Instance().GetTurntabTimes(), 3);

    game.Restart(test.minutesAway * 60);
    const PlayerData& save = PlayerData::Instance();
    EXPECT_EQ(save.IsFirstLogin, test.newDay) << test.clock << " " << test.minutesAway;
    EXPECT_EQ(save.GetTurntabTimes(), test.newDay ? 0 : 3) << test.clock << " " << test.minutesAway;
    EXPECT_EQ(save.GetAntiTime(), test.played) << test.clock << " " << test.minutesAway;
    EXPECT_NEAR(save.OfflineTime, test.minutesAway * 60, 2);
    ForgiveMissingPanels(game);
  }
}

TEST(StartUp, CountsOnlyWholeMinutesAway) {
  // The last stamp of the time online is up to a second old when the game closes.
  for (const auto& [secondsAway, minutes] : {std::pair{57.5, 0}, {117.5, 1}}) {
    Playthrough game(SaveWith().Int("key_anti_out_time", 0));
    game.Restart(secondsAway);
    ASSERT_GE(PlayerData::Instance().OfflineTime, secondsAway);
    ASSERT_LT(PlayerData::Instance().OfflineTime, secondsAway + 2);
    // With less than 2 seconds of slack, 57.5 stays under 60 and gives 0, and 117.5 stays under
    // 120 and gives 1. Rounding to the nearest minute would give 1 and 2.
    EXPECT_EQ(PlayerData::Instance().GetAntiOutTime(), minutes) << secondsAway;
    ForgiveMissingPanels(game);
  }
}

TEST(StartUp, WritesTheSaveEveryThreeSecondsWhateverHappens) {
  Playthrough game;
  PlayerData::Instance().SetDollarGet(77);
  // Just over one interval, so a regular save falls after the change.
  game.Wait(3.1);
  // Restart would close the game through Quit; Kill leaves only the regular save to carry the
  // value over.
  game.Kill();
  game.Launch();
  game.RunUntilShowing("HUDPanel");
  EXPECT_EQ(PlayerData::Instance().GetDollarGet(), 77)
      << "a run that ends without warning keeps what the last save held";
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
