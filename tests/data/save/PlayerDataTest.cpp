/*
 * Tests the player's save from single values up to whole files. The fixture binds the save to one
 * file name; Reopen restarts the engine and binds again, so that values must come from the file,
 * and OpenWith first replaces that file with entries built by Entry and Hero. The later tests feed
 * in damaged or extreme files and check whether they are refused in favour of the backup or
 * accepted.
 */
#include <fmt/core.h>

#include <set>

#include "data/config/GameDataHelp.h"
#include "data/save/GoldAmount.h"
#include "data/save/PlayerData.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kMaxInt = std::numeric_limits<int>::max();

// The value is inserted as it is, so a text must bring its own quotes: the value "77" with quotes
// gives {"kind": "text", "value": "77"}. Numbers and bools already print as valid JSON.
std::string Entry(std::string_view key, std::string_view kind, const auto& value) {
  return fmt::format(R"("{}": {{"kind": "{}", "value": {}}})", key, kind, value);
}

// Doubled braces print as single ones. The order of the members matters, because a test looks for
// this exact text in a written file.
std::string Hero(bool unlocked, int id, int level, int star) {
  return fmt::format(R"({{"is_unlock": {}, "hero_id": {}, "hero_level": {}, "star": {}, "hp": 9, "unlock_debris": 0, )"
                     R"("star_debris": 0, "reviveTime": 0}})",
                     unlocked, id, level, star);
}

class SaveStore : public EngineTest {
 protected:
  SaveStore() { Player().SetZinthSetting("adult.zinth"); }

  static PlayerData& Player() { return PlayerData::Instance(); }
  static std::string GoldText() { return Player().Load<std::string>("key_gold_num", ""); }

  // A restart loses the binding along with the values in memory, so the name must be set again
  // before the save is read.
  void Reopen() {
    Restart();
    Player().SetZinthSetting("adult.zinth");
  }
  // Takes entries separated by commas, without the outer braces. The file has to be written before
  // Reopen, since binding is what reads it.
  void OpenWith(const std::string& entries) {
    dataFolder.Write("adult.zinth", "{" + entries + "}");
    Reopen();
  }
};

TEST_F(SaveStore, AFreshSaveReadsItsDefaults) {
  EXPECT_EQ(Player().GetGold2(), 1000);
  EXPECT_THAT((std::array{Player().GetPlayerLevel(), Player().GetPlayerHighestLevel(), Player().GetBattlefieldLevel(),
                          Player().GetCheckpoint(), Player().GetChallengeBossLevel(), Player().GetSummonerLevel(3)}),
              testing::Each(1));
  EXPECT_EQ(Player().GetBattlefieldHP(), kMaxInt);
  EXPECT_EQ(Player().GetReviveLine(), 1000);
  EXPECT_EQ(Player().GetLastOnlineTime(), -1);
  EXPECT_EQ(Player().GetPlayerUpgradeTime(2), -1);
  EXPECT_THAT(Player().LoadHeroUseList(), ElementsAre(0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(Player().GetTasks("DailyTask"));
  EXPECT_TRUE(Player().IsSign());
}

TEST_F(SaveStore, EveryKindIsWrittenInItsPublishedFormAndComesBack) {
  // The game does not know this key. It must still be in the file after saving, so that a save
  // from a newer game loses nothing.
  OpenWith(Entry("key_from_a_newer_game", "text", R"("kept")"));
  Player().AddGold(234);
  Player().SetRole(Role::Adult);
  Player().SetPlayerUpgradeGetFlag(1, true);
  Player().SetAdTimes("video_Offline", 2);
  Player().SaveHeroUseList(0, 1);
  Player().SaveTasks("DailyTask", std::vector{TaskData{2, 5}});
  Player().SaveHeroList({{.is_unlock = true, .hero_id = 1, .star = 2, .hp = 9}});
  Player().SaveAllData();
  // Changed after SaveAllData and not saved again, so the diamonds are back at 0 after Reopen.
  Player().AddDiamond(5);

  const std::string file = dataFolder.Read("adult.zinth");
  // Gold is kept as text, here the starting 1000 plus 234. An enum is stored as its number under
  // the name of its type, and a list carries the element type followed by brackets as its kind.
  for (const std::string& entry :
       {Entry("key_gold_num", "text", R"("1234")"), Entry("key_role", "Role", 1),
        Entry("key_player_upgrade_get_1", "bool", true), Entry("ad_times_pos_video_Offline", "int", 2),
        Entry("key_hero_use_list", "int[]", "[1, 0, 0, 0, 0, 0]"),
        Entry("DailyTask", "TaskData[]", R"([{"id": 2, "task_count": 5, "completeNum": 0}])"),
        Entry("key_hero_list", "HeroData[]", "[" + Hero(true, 1, 1, 2) + "]"), std::string("kept")}) {
    EXPECT_THAT(file, HasSubstr(entry));
  }

  Reopen();
  EXPECT_EQ(Player().GetGold2(), 1234);
  EXPECT_EQ(Player().GetRole(), Role::Adult);
  EXPECT_EQ(Player().GetAdTimes("video_Offline"), 2);
  EXPECT_THAT(*Player().GetTasks("DailyTask"), ElementsAre(TaskData{2, 5}));
  EXPECT_EQ(Player().LoadHeroList().at(0).hp, 9);
  EXPECT_EQ(Player().GetDiamond(), 0);
}

TEST_F(SaveStore, UsingItBeforeItIsBoundHarmsNoSave) {
  OpenWith(Entry("key_gold_num", "text", R"("77")"));
  // Restarting without binding leaves the save without its file name. The gold then starts from
  // the default 1000 and is written as 1001 to a separate file, so binding afterwards still finds
  // the untouched 77.
  Restart();
  Player().AddGold(1);
  Player().SaveAllData();
  EXPECT_THAT(dataFolder.Read("if_this_exist_too_earyly_to_save_data.zinth"), HasSubstr("1001"));
  Player().SetZinthSetting("adult.zinth");
  EXPECT_EQ(Player().GetGold2(), 77);
}

TEST_F(SaveStore, GoldIsExactAndNeverBelowZero) {
  // Amounts lose their fraction towards zero, so 12.9 adds 12 and -0.5 takes nothing; infinity and
  // NaN are ignored. A leading zero does not mean octal, and a negative balance counts as 0 before
  // the amount is added, so "-5" and 1 give 1. 0x1p100 is 2 to the power of 100, which a double
  // holds exactly: taking it from a number one smaller would give -1 and ends at 0.
  const struct {
    const char* before;
    double amount;
    const char* after;
  } cases[] = {
      {"100", -250, "0"},
      {"100", 12.9, "112"},
      {"100", -0.5, "100"},
      {"100", std::numeric_limits<double>::infinity(), "100"},
      {"100", std::numeric_limits<double>::quiet_NaN(), "100"},
      {"0100", 1, "101"},
      {"-5", 1, "1"},
      {"1000000000000000000000000000000", 1, "1000000000000000000000000000001"},
      {"1", 0x1p100, "1267650600228229401496703205377"},
      {"1267650600228229401496703205377", -0x1p100, "1"},
      {"1267650600228229401496703205375", -0x1p100, "0"},
  };
  for (const auto& [before, amount, after] : cases) {
    // The text is saved directly, past AddGold, so that balances such as "0100" and "-5" can be
    // set up at all.
    Player().Save<std::string>("key_gold_num", before);
    Player().AddGold(amount);
    EXPECT_EQ(GoldText(), after) << before << " + " << amount;
    EXPECT_EQ(Player().GetGold().value.str(), after);
    EXPECT_DOUBLE_EQ(Player().GetGold2(), std::stod(after));
  }

  // A number of 400 digits is beyond the range of a double, which ends near 1.8e308. GetGold2 must
  // still return a finite value.
  Player().Save("key_gold_num", std::string(400, '9'));
  EXPECT_TRUE(std::isfinite(Player().GetGold2()));
  // Stopped earnings hold back AddGold but not SetGold.
  Player().StopEarning = true;
  Player().SetGold(1000);
  EXPECT_EQ(GoldText(), "1000");
}

TEST_F(SaveStore, StoppedEarningsBlockGainsButNotCosts) {
  Player().AddDiamond(3);
  // With earnings stopped, gains of gold and diamonds are dropped while costs still apply: 1000
  // gold falls to 950, and 3 diamonds less 5 stop at 0. Experience gets through when its second
  // argument is true, and items are not held back.
  Player().StopEarning = true;
  Player().AddGold(50);
  Player().AddGold(-50);
  EXPECT_EQ(Player().GetGold2(), 950);
  EXPECT_EQ(Player().AddDiamond(5), 3);
  EXPECT_EQ(Player().AddDiamond(-5), 0);
  EXPECT_EQ(Player().AddPlayerExp(3, true), 3);
  EXPECT_EQ(Player().AddPlayerExp(10, false), 3);
  EXPECT_EQ(Player().AddItem(1, 2), 2);
  EXPECT_EQ(Player().AddItem(7, -3), 0);
}

TEST_F(SaveStore, DiamondsAndExperienceStopAtTheLargestValue) {
  // The second gain would overflow an int, as kMaxInt - 1 plus 2 exceeds the range, and the third
  // starts from the limit itself. Both must stay at kMaxInt and not wrap to a negative number.
  for (const int gain : {kMaxInt - 1, 2, kMaxInt}) {
    Player().AddDiamond(gain);
    Player().AddPlayerExp(gain);
  }
  EXPECT_EQ(Player().GetDiamond(), kMaxInt);
  EXPECT_EQ(Player().GetPlayerExp(), kMaxInt);
}

TEST_F(SaveStore, RecordsOnlyRise) {
  for (const int level : {5, 2}) Player().SetPlayerLevel(level);
  EXPECT_EQ(Player().GetPlayerHighestLevel(), 5);

  const auto lines = [] {
    return std::array{Player().GetHighestUnlockLevel(), Player().GetLineUnlockAdTimes(),
                      Player().GetHistoryHighestUnlockLevel()};
  };
  // Without force the level rises to 5 and ignores the later 3, which also leaves the ad count at
  // 2. With force it drops to 3 and the ad count returns to 0, while the history keeps its 5.
  Player().SetHighestUnlockLevel(5, false);
  Player().AddLineUnlockAdTimes(2);
  Player().SetHighestUnlockLevel(3, false);
  EXPECT_THAT(lines(), ElementsAre(5, 2, 5));
  Player().SetHighestUnlockLevel(3, true);
  EXPECT_THAT(lines(), ElementsAre(3, 0, 5));

  // The amounts add up to 0, yet the counters end at 1 and 3, so neither is a plain sum.
  for (const int claims : {1, 1, -2}) Player().AddDollarEveUsetime(claims);
  EXPECT_EQ(Player().GetDollarEveUsetime(), 1);
  EXPECT_EQ(Player().GetDollarAllUsetime(), 3);
}

TEST_F(SaveStore, AHeroLeavesOnlyItsFirstPosition) {
  // Hero 3 is put in two places at once. Removal clears position 1 and leaves position 4, so the
  // hero still counts as in use. Positions run from 0 to 5, 0 marks an empty one, and position 6
  // throws.
  for (const int position : {1, 4}) Player().SaveHeroUseList(position, 3);
  Player().RemoveHeroUseList(3);
  EXPECT_THAT(Player().LoadHeroUseList(), ElementsAre(0, 0, 0, 0, 3, 0));
  EXPECT_TRUE(Player().IsHeroUse(3));
  EXPECT_FALSE(Player().IsHeroUse(2));
  EXPECT_THROW(Player().SaveHeroUseList(6, 1), std::out_of_range);
}

TEST_F(SaveStore, ADayChangesAtMidnightInEitherDirection) {
  EXPECT_TRUE(Player().IsNextDay());
  EXPECT_EQ(Player().GetInstallDay(), 0);
  Player().SetLastLoginTime();
  Player().RecordInstallTime();
  // Days are counted by calendar date and not by elapsed hours: one second across midnight makes a
  // whole day. A clock set back gives -1 and still counts as another day for IsNextDay. Recording
  // the install time again inside the loop must not move the first record.
  for (const auto& [time, days] :
       {std::pair("2027-01-04T23:59:59", 0), {"2027-01-05T00:00:00", 1}, {"2027-01-03T23:59:59", -1}}) {
    host.SetLocalTime(*LocalTime::Parse(time));
    Player().RecordInstallTime();
    EXPECT_EQ(Player().IsNextDay(), days != 0) << time;
    EXPECT_EQ(Player().GetInstallDay(), days) << time;
  }
}

TEST_F(SaveStore, MakesUpALeaderboard) {
  const std::vector<RankData> rows = Player().GetRankData();
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows.back().id, 99);
  EXPECT_THAT(rows, testing::Each(testing::Field(&RankData::score, AllOf(testing::Ge(10), testing::Le(10000)))));

  // The 98 names must all differ, and asking for one more throws instead of repeating a name.
  const std::vector<std::string> names = RandomName::Instance().GetRandomName(98);
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 98u);
  EXPECT_THROW(RandomName::Instance().GetRandomName(99), std::out_of_range);
}

TEST_F(SaveStore, ASaveThatTheGameCannotStartFromGivesWayToTheOneBefore) {
  const GameDataHelp& tables = GameDataHelp::Instance();
  const auto roster = [](const std::string& hero) { return Entry("key_hero_list", "HeroData[]", "[" + hero + "]"); };
  // The entries fail in different ways: a kind that does not fit the key, a value that does not
  // fit its kind, members left out or negative, gold that is not plain decimal digits, and numbers
  // outside what the tables allow. Limits are taken from the tables plus one, so they stay just
  // out of range when the tables change.
  const std::string entries[] = {
      Entry("key_player_level", "text", R"("3")"),
      Entry("key_player_diamond", "int", 1.5),
      Entry("key_role", "int", 1),
      Entry("key_player_upgrade_get_4", "int", 1),
      Entry("ad_times_pos_video_Offline", "bool", true),
      Entry("DailyTask", "TaskData[]", R"([{"id": 2}])"),
      Entry("AchievementTask", "TaskData[]", R"([{"id": 2, "task_count": 0, "completeNum": -1}])"),
      R"("key_story": 1)",
      Entry("key_gold_num", "int", 5),
      Entry("key_gold_num", "text", R"("1e9")"),
      Entry("key_gold_num", "text", R"("0x10")"),
      Entry("key_gold_num", "text", R"("")"),
      Entry("key_highest_unlock_level", "int", tables.LineCount() + 1),
      Entry("key_summoner_line_1", "int", tables.GetLineMaxLevel(1) + 1),
      Entry("key_fetter_line_1", "int", 9999),
      Entry("key_battlefield_lv", "int", tables.GetBattlefieldMaxLevel() + 1),
      Entry("key_checkpoint", "int", 0),
      Entry("key_hero_use_list", "int[]", fmt::format("[0, 0, 0, 0, 0, {}]", tables.GetHeroLength() + 1)),
      Entry("key_hero_use_list", "int[]", "[1]"),
      Entry("reborn_buff_id", "int[]", "[9999]"),
      Entry("key_reborn_level_1", "int", 9999),
      roster(Hero(true, 1, 1, 6)),
      roster(Hero(true, 2, 1, 1)),
      roster(Hero(true, 1, tables.GetHeroMaxLevel(1) + 1, 1)),
  };
  // Written once for the whole loop, so each recovery must leave the backup in place for the next
  // one.
  dataFolder.Write("adult.zinth.bak", "{" + Entry("key_player_exp", "int", 42) + "}");
  int number = 0;
  for (const std::string& entry : entries) {
    SCOPED_TRACE(entry);
    OpenWith(entry);
    // The part before the first colon is the quoted key, so the error has to name the entry at
    // fault.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(entry.substr(0, entry.find(':')))));
    EXPECT_EQ(Player().GetPlayerExp(), 42);
    // The refused file is kept unchanged under a number that rises with each case, so earlier
    // damaged files are not overwritten.
    EXPECT_EQ(dataFolder.Read(fmt::format("adult.zinth.damaged-{}", ++number)), "{" + entry + "}");
  }
}

TEST_F(SaveStore, ARefusedRosterSaysWhichHeroIsAtFault) {
  const int top = GameDataHelp::Instance().GetHeroMaxLevel(2);
  // The hero in place n must have id n, counted from 1, whether it is unlocked or not. In the
  // second case hero 1 is fine, and the fault lies with hero 7 standing where hero 2 belongs.
  const std::pair<std::string, std::string> cases[] = {
      {Hero(true, 2, 1, 1), "holds hero 2 in place 1, which is hero 1's"},
      {Hero(true, 1, 1, 1) + ", " + Hero(false, 7, 1, 1), "holds hero 7 in place 2, which is hero 2's"},
      {Hero(true, 1, 1, 1) + ", " + Hero(true, 2, top + 1, 1),
       fmt::format("has hero 2 at level {}, and the most is {}", top + 1, top)},
      {Hero(true, 1, 1, 6), "has hero 1 at star 6, and the most is 5"},
  };
  for (const auto& [heroes, fault] : cases) {
    SCOPED_TRACE(heroes);
    OpenWith(Entry("key_hero_list", "HeroData[]", "[" + heroes + "]"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"key_hero_list\" " + fault + ".")));
  }
}

TEST_F(SaveStore, ProgressPastTheEndsOfTheTablesIsAllowed) {
  const GameDataHelp& tables = GameDataHelp::Instance();
  std::string heroes = Hero(true, 1, tables.GetHeroMaxLevel(1), 5);
  // Goes one past the last hero of the tables. The added heroes are locked and have star 0, which
  // is accepted.
  for (int id = 2; id <= tables.GetHeroLength() + 1; ++id) heroes += ", " + Hero(false, id, 1, 0);
  std::string entries = Entry("key_hero_list", "HeroData[]", "[" + heroes + "]");
  // The first three values have no upper bound from the tables. The others sit exactly on their
  // limits, where one more is refused by the test of damaged saves.
  for (const auto& [key, value] : {std::pair("key_checkpoint", 99999),
                                   {"key_player_level", 99999},
                                   {"key_challenge_boss_level", 99999},
                                   {"key_highest_unlock_level", tables.LineCount()},
                                   {"key_summoner_line_1", tables.GetLineMaxLevel(1)},
                                   {"key_battlefield_lv", tables.GetBattlefieldMaxLevel()}}) {
    entries += ", " + Entry(key, "int", value);
  }
  OpenWith(entries);
  // A refused file would not bring back 99999, so this one value shows that all the entries were
  // accepted.
  EXPECT_EQ(Player().GetCheckpoint(), 99999);
}

}  // namespace
}  // namespace orehold
