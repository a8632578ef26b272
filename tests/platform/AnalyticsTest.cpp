/*
 * Sends events through the static functions of Analytics and checks what arrives. The first
 * fixture installs Notebook, which turns events into lines in memory; the second keeps the SDK
 * that is there by default, which appends JSON lines to analytics.jsonl in the data folder. The
 * named events wait until an Analytics component is in the scene and a frame has run, whereas
 * SendEvent writes at once and needs neither.
 */
#include <filesystem>

#include "PlatformTest.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsJournal.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum Analytics::EventType;

/// Writes each event down as "name a=1 b=2".
struct Notebook : AnalyticsSdk {
  // Keeps a reference only: the list belongs to the fixture, which goes on reading it after
  // Install has taken the notebook.
  explicit Notebook(std::vector<std::string>& lines) : lines(lines) {}

  void Start(const std::string&, const std::string&) override {}
  void SetLogging(bool) override {}
  void Record(const std::string& event) override { lines.push_back(event); }
  // The plain overload adds the line and the loop extends it, so an event without attributes is
  // written as its bare name.
  void Record(const std::string& event, const Attributes& attributes) override {
    Record(event);
    for (const auto& [name, value] : attributes) lines.back() += " " + name + "=" + value;
  }

  std::vector<std::string>& lines;
};

class AnalyticsEvents : public PlatformTest {
 protected:
  AnalyticsEvents() {
    AnalyticsSdk::Install(std::make_unique<Notebook>(lines));
    Spawn("Analytics: {}");
  }

  // Steps one frame so that waiting events are sent, then empties the list, so each call returns
  // just what came since the last.
  std::vector<std::string> Sent() {
    Step();
    return std::exchange(lines, {});
  }

  std::vector<std::string> lines;
};

// The arguments differ within each call, so two that change places would show. The order written
// is not that of the arguments throughout: reward_opportunity puts ad_ready before the scene,
// int_opportunity after it.
TEST_F(AnalyticsEvents, FixedOnesListTheirParametersInOrder) {
  Analytics::RewardAdCompleteEvent();
  Analytics::MagicConsumeEvent("S", 1, 2);
  Analytics::MagicProduceEvent("S", 1, 2);
  Analytics::CoinProduceEvent("S", 1, 2, 3);
  Analytics::CoinConsumeEvent("S", 1, 2, 3);
  Analytics::RewardOpportunityEvent("S", 1, 2, 3);
  Analytics::RewardBtnClickEvent("S", 1, 2, 3);
  Analytics::IntOpportunityEvent("S", 1, 2, 3);
  Analytics::IntAdShowEvent("S", 1, 2);
  Analytics::DrainNodeEvent(1, 2, 3, 4, 5, 6);
  Analytics::DeathEvent(1, 2, 3, 4, 5, 6);
  EXPECT_THAT(Sent(), ElementsAre("game_ad_get", "Magic_consume scene=S will_get_num=1 already_owned=2",
                                  "Magic_produce scene=S will_get_num=1 already_owned=2",
                                  "coin_produce scene=S amount=1 level_id=2 stage_lv=3",
                                  "coin_consume scene=S amount=1 level_id=2 stage_lv=3",
                                  "reward_opportunity ad_ready=1 scene=S level_id=2 stage_lv=3",
                                  "reward_btn_click ad_ready=1 scene=S level_id=2 click_count=3",
                                  "int_opportunity scene=S ad_ready=1 level_id=2 stage_lv=3",
                                  "int_ad_show scene=S level_id=1 stage_lv=2",
                                  "Drain_node num=1 level=2 castlesLv=3 MineLine=4 allBatch=5 Magic_num=6",
                                  "Death_event num=1 level=2 castlesLv=3 MineLine=4 allBatch=5 Magic_num=6"));
}

// Each value in the save is a different number, which tells where a parameter comes from:
// game_cas=8 is GetDollar's total and max_mine_num=7 the highest unlocked level. Of the arguments,
// 10 is used by game_unlock_mine alone, and each letter by the events that need it, such as c for
// turn_type.
TEST_F(AnalyticsEvents, GameOnesTakeTheirParametersFromTheSave) {
  Player().SetPlayerLevel(2);
  Player().SetBattlefieldLevel(3);
  Player().SetBattlefieldHP(4);
  Player().SetGold(5);
  Player().AddDiamond(6);
  Player().SetHighestUnlockLevel(7);
  Player().SetDollarGet(8);
  Player().OfflineTime = 9;
  // Walks the enum by value, so the expected list follows the order of its declaration. The last
  // value, game_nextday_login, adds no line, because the save is not on its second day after the
  // install.
  for (int type = 0; type <= static_cast<int>(game_nextday_login); ++type) {
    Analytics::VantorEvent(static_cast<Analytics::EventType>(type), 10, "a", "b", "c", "d", "e");
  }
  EXPECT_THAT(
      Sent(),
      ElementsAre("game_open install_days=0 role_level=2 castle_level=3 max_mine_num=7 offline_time=9 game_coin=5",
                  "game_tools_click role_level=2 castle_level=3 castle_hp=4 game_coin=5 game_magic=6",
                  "game_over role_level=2 castle_level=3 castle_hp=4 game_coin=5 max_mine_num=7",
                  "game_revive role_level=2 castle_level=3 castle_hp=4 game_coin=5 max_mine_num=7",
                  "game_video_revive role_level=2 castle_level=3 castle_hp=4 game_coin=5 max_mine_num=7",
                  "game_unlock_mine role_level=2 game_coin=5 mine_num=10",
                  "game_upmine_click role_level=2 game_coin=5 upgrade_mine=a",
                  "game_upmine role_level=2 game_coin=5 mine_unplevel=b",
                  "game_uprole_click role_level=2 game_coin=5 max_mine_num=7", "game_uprole role_level=2 game_coin=5",
                  "game_uprole_x3 role_level=2 game_coin=5",
                  "game_castle_click role_level=2 game_coin=5 castle_level=3 skill_level=d",
                  "game_castle_upbut role_level=2 game_coin=5 castle_level=3 skill_level=d up_type=e",
                  "game_turntable_click role_level=2 game_coin=5 game_magic=6",
                  "game_turntable_turn role_level=2 game_coin=5 game_magic=6",
                  "game_turntable_reult role_level=2 game_coin=5 game_magic=6 turn_type=c",
                  "game_arubia_click role_level=2 game_coin=5 game_magic=6", "game_cas_show role_level=2 game_cas=8",
                  "game_cas_click role_level=2 game_cas=8", "game_cas_claim role_level=2 game_cas=8",
                  "game_caso_click role_level=2 game_cas=8"));
}

TEST_F(AnalyticsEvents, GoldTakesAnExponentFromSixteenDigitsOn) {
  // The first amount has fifteen digits and is written out in full; 2e15 has sixteen and becomes
  // 2E+15. The coins are the last parameter of game_uprole, so the end of the line is enough to
  // check.
  for (const double gold : {999999999999999.0, 2e15}) {
    Player().SetGold(gold);
    Analytics::VantorEvent(game_uprole);
  }
  EXPECT_THAT(Sent(), ElementsAre(testing::EndsWith("=999999999999999"), testing::EndsWith("=2E+15")));
}

TEST_F(AnalyticsEvents, TheNextDayLoginComesOnlyOnInstallDayTwo) {
  Player().RecordInstallTime();
  for (int day = 1; day <= 3; ++day) {
    // Each pass moves the clock on from where the last one left it, so the days add up: 24, 48 and
    // 72 hours after the install. Only the second brings the event.
    host.SetLocalTime(host.LocalNow().PlusSeconds(24 * 3600));
    Analytics::VantorEvent(game_nextday_login);
    EXPECT_EQ(Sent().size(), day == 2 ? 1u : 0u) << day;
  }
}

using AnalyticsFile = PlatformTest;

TEST_F(AnalyticsFile, GetsTheEventsThatWaitedForTheComponent) {
  // No component exists yet, so both events have to wait, and even a frame writes nothing. The
  // quotes in the scene's name are there to test the escaping.
  Analytics::IntAdShowEvent("a \"b\"", 1, 2);
  Analytics::RewardAdCompleteEvent();
  Step();
  EXPECT_EQ(dataFolder.Read("analytics.jsonl"), "");

  Spawn("Analytics: {debug: true}");
  // Drops whatever spawning logged, so that the log checked below holds the two events alone.
  host.TakeLog();
  Step();
  // The events come out in the order they were sent. Numbers are written as strings, and the
  // quotes are escaped to keep each line valid JSON.
  EXPECT_EQ(dataFolder.Read("analytics.jsonl"),
            R"({"event":"int_ad_show","params":{"scene":"a \"b\"","level_id":"1","stage_lv":"2"}})"
            "\n"
            R"({"event":"game_ad_get","params":{}})"
            "\n");
  // With debug on, each event is logged as well, in a form for reading that leaves the quotes as
  // they are.
  EXPECT_THAT(
      host.TakeLog(),
      ElementsAre(testing::Field(&LogEntry::text, R"(int_ad_show  : {scene = a "b", level_id = 1, stage_lv = 2})"),
                  testing::Field(&LogEntry::text, "game_ad_get  : {}")));
}

TEST_F(AnalyticsFile, StaysBoundedAndKeepsTheLatest) {
  // Forty events of 100,000 characters make over four million bytes, to be held by a current and
  // an old file that each have a limit.
  for (int i = 0; i < 40; ++i) Analytics::SendEvent("e" + std::to_string(i), {{"load", std::string(100'000, 'x')}});
  for (const char* file : {"analytics.jsonl", "analytics.old.jsonl"}) {
    EXPECT_LE(dataFolder.Read(file).size(), AnalyticsJournal::kMostBytes);
  }
  // The newest event must be in the current file, not in the old one.
  EXPECT_NE(dataFolder.Read("analytics.jsonl").find("e39"), std::string::npos);
}

TEST_F(AnalyticsFile, ThatCannotBeWrittenIsReportedOnce) {
  // A folder that has the file's name makes every write fail, yet three events may report just one
  // error.
  std::filesystem::create_directories(dataFolder.Path() + "/analytics.jsonl");
  for (int i = 0; i < 3; ++i) Analytics::SendEvent("e", {});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));
}

}  // namespace
}  // namespace orehold
