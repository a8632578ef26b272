/*
 * Checks what the offline panel counts and pays for time away. The seconds are written to the
 * player before the panel opens, and from them follow the capped time, the experience and the
 * rolls for drops. Drops are random, so tests either repeat the opening many times or use a long
 * absence. Panels are destroyed, followed by a step, before another absence is tried.
 */
#include <limits>

#include "PanelTest.h"
#include "data/config/BattleRecords.h"
#include "data/config/GameDataHelp.h"
#include "engine/widgets/Text.h"
#include "ui/system/OfflinePanel.h"

namespace orehold {
namespace {

class OfflinePanelTest : public PanelTest {
 protected:
  // The time has to be set before Open, since the panel works out its rewards from it while
  // opening.
  Handle<OfflinePanel> Away(int seconds) {
    Player().OfflineTime = seconds;
    return Open<OfflinePanel>({}, 11);
  }
  static std::string Shown(Handle<OfflinePanel> panel, std::string_view path) {
    return panel->GetNode().Find(path)->GetComponent<Text>()->GetText();
  }
  /// How many of the rolls dropped something, each roll adding one entry's count.
  static int Drops(Handle<OfflinePanel> panel) {
    const CheckpointConfig& cfg = GameDataHelp::Instance().GetCheckpointConfig(Player().GetCheckpoint());
    std::vector<std::pair<int, int>> items;
    panel->GetItems(items);
    int drops = 0;
    for (const auto& [id, count] : items) {
      // Finds the entry the item came from, whose count then converts the total back into rolls: a
      // total of 6 from an entry that drops 2 means 3 rolls.
      const auto entry = std::ranges::find(cfg.monsterDropID, id) - cfg.monsterDropID.begin();
      drops += count / cfg.monsterDropNum.at(static_cast<std::size_t>(entry));
    }
    return drops;
  }
};

TEST_F(OfflinePanelTest, CapsTheTimeAwayAndWritesItInHoursMinutesAndSeconds) {
  struct Case {
    int away;
    int counted;
    const char* text;
  };
  // 4000 seconds are 3600 + 6 * 60 + 40, and 50000 are cut to the cap of three hours. Seconds are
  // left out of the text when they are zero, while hours are written even when they are zero.
  for (const Case c : {Case{61, 61, "00小时01分钟01秒"}, Case{3600, 3600, "01小时00分钟"},
                       Case{4000, 4000, "01小时06分钟40秒"}, Case{50000, 10800, "03小时00分钟"}}) {
    const Handle<OfflinePanel> panel = Away(c.away);
    EXPECT_EQ(panel->OfflineTime(), c.counted) << c.away;
    EXPECT_EQ(Shown(panel, "Away/Time"), c.text) << c.away;
    panel->DestroySelf();
    Step();
  }
}

TEST_F(OfflinePanelTest, TheModifierLengthensTheCapByWholeMinutesRoundedUp) {
  const Handle<OfflinePanel> panel = Away(61);
  EXPECT_EQ(panel->CapSeconds(0), 10800);
  // The argument counts hundredths of a minute: 150 is 1.5 minutes, rounded up to 2, which adds
  // 120 seconds to 10800.
  EXPECT_EQ(panel->CapSeconds(150), 10920) << "1.5 more minutes count as 2";
  EXPECT_EQ(panel->CapSeconds(100), 10860);
}

TEST_F(OfflinePanelTest, PaysExperienceForEveryTwentySecondsAndStopsAtTheLargestValue) {
  Player().SetCheckpoint(4);
  const Handle<OfflinePanel> panel = Away(61);
  // 61 seconds hold three full spans of twenty, and the second left over pays nothing.
  EXPECT_EQ(panel->GetExp(), 3 * GameDataHelp::GetExp(4, Player().PlayerDeadTimes()));
  EXPECT_EQ(Shown(panel, "Exp/Amount"), std::to_string(panel->GetExp()));
  panel->DestroySelf();
  Step();

  // Far enough on, three hours' worth of kills no longer fit in an int.
  Player().SetCheckpoint(10'000'000);
  const Handle<OfflinePanel> far = Away(10800);
  EXPECT_EQ(far->GetExp(), std::numeric_limits<int>::max());
  // Some experience is already stored, so adding the largest value to it would pass the end of the
  // range. The total has to stay at the limit instead.
  Player().AddPlayerExp(100, true);
  far->Give(3);
  EXPECT_EQ(Player().GetPlayerExp(), std::numeric_limits<int>::max()) << "the stored experience does not wrap either";
}

TEST_F(OfflinePanelTest, RollsForDropsOncePerNinetySecondsFromTheThirdMinute) {
  struct Case {
    int away;
    int rolls;
  };
  // The rolls are the full spans of ninety seconds less one: 180 gives 2 - 1 = 1, 269 still gives
  // 1 and 270 gives 2.
  for (const Case c : {Case{179, 0}, Case{180, 1}, Case{269, 1}, Case{270, 2}}) {
    int most = 0;
    // A roll may drop nothing, so a single opening can show fewer drops than rolls. The most seen
    // over sixty openings should reach the number of rolls and must not exceed it.
    for (int time = 0; time < 60; ++time) {
      const Handle<OfflinePanel> panel = Away(c.away);
      most = std::max(most, Drops(panel));
      panel->DestroySelf();
      Step();
    }
    EXPECT_EQ(most, c.rolls) << c.away;
  }
}

TEST_F(OfflinePanelTest, ShowsEachDropOnceWithItsSingleCountAndHoldsTheButtonBack) {
  const Handle<OfflinePanel> panel = Away(10800);
  std::vector<std::pair<int, int>> items;
  panel->GetItems(items);
  ASSERT_FALSE(items.empty()) << "a hundred and nineteen rolls drop something";
  int rows = 0;
  // Counts the active rows only, as the node may also hold rows that are switched off.
  for (const auto& row : panel->GetNode().Find("Items")->Children()) rows += row->IsActive() ? 1 : 0;
  EXPECT_EQ(rows, static_cast<int>(items.size()));
  EXPECT_FALSE(panel->GetNode().Find("Buttons/Take")->IsActive());
  // The take button is held back at first and has appeared once 3.1 seconds have passed.
  RunFor(3.1);
  EXPECT_TRUE(panel->GetNode().Find("Buttons/Take")->IsActive());
}

TEST_F(OfflinePanelTest, AFailedVideoGrantsNothingAndLeavesThePanelOpen) {
  const Handle<OfflinePanel> panel = Away(3600);
  const int exp = Player().GetPlayerExp();
  // Read before the panel closes, as the expected total below is built from it. The completed
  // video pays three times this amount, and the failed one before it must not have used the reward
  // up.
  const int away = panel->GetExp();
  panel->OnADComplate(false);
  Step();
  EXPECT_TRUE(IsShowing("OfflinePanel"));
  EXPECT_EQ(Player().GetPlayerExp(), exp);
  panel->OnADComplate(true);
  Step();
  EXPECT_FALSE(IsShowing("OfflinePanel"));
  EXPECT_EQ(Player().GetPlayerExp(), exp + 3 * away);
}

}  // namespace
}  // namespace orehold
