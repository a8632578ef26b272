/*
 * Tests the task panel with its daily and achievement tabs, and the sign-in panel with its seven
 * days. For tasks, the day's list is written to the save before the panel opens, then progress
 * arrives through TaskEvent messages or watched videos, and a claim pays and reorders the rows.
 * Rows are compared as plain values copied from their nodes, because the panel reuses row objects
 * for other tasks. For sign-in, the number of earlier claims decides which record is paid, and a
 * flag in the save stops a second payment on the same day.
 */
#include <fmt/format.h>

#include "PanelTest.h"
#include "data/config/ConfigMgr.h"
#include "data/config/GameOtherConfig.h"
#include "data/config/RewardRecords.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/rewards/RewardList.h"
#include "ui/tasks/SignPanel.h"
#include "ui/tasks/TaskDailyItem.h"
#include "ui/tasks/TaskPanel.h"

namespace orehold {
namespace {

using testing::ElementsAre;

// Daily tasks of the table by their number.
constexpr int kKills = 1;
constexpr int kCheckpoints = 2;
constexpr int kBosses = 4;
constexpr int kVideos = 8;

/// What a row shows.
struct RowView {
  int id;
  std::string progress;
  // Empty when the claim button is hidden, so a stale label on a hidden button does not count.
  std::string button;
  // True only if the button is both visible and interactable.
  bool tappable;
  bool taken;

  bool operator==(const RowView&) const = default;
  // Found by the test framework when a comparison fails, so that the message shows the row in
  // words and not as raw bytes.
  friend void PrintTo(const RowView& row, std::ostream* out) {
    *out << row.id << " " << row.progress << " " << row.button << (row.tappable ? " tappable" : "")
         << (row.taken ? " taken" : "");
  }
};

class TaskPanels : public PanelTest {
 protected:
  /// Today's tasks, drawn before the book is first used.
  static void Today(std::vector<TaskData> tasks) {
    // The number of tasks to show is set to the size of the list, so the two always agree.
    GameOtherConfig::Instance().show_daily = static_cast<int>(tasks.size());
    Player().SaveTasks("DailyTask", tasks);
  }
  static RowView View(Handle<TaskDailyItem> row) {
    const Node& node = row->GetNode();
    const Handle<Node> claim = node.Find("Claim");
    return {row->TaskId(), node.Find("Progress/Amount")->GetComponent<Text>()->GetText(),
            claim->IsActive() ? claim->Find("Label")->GetComponent<Text>()->GetText() : "",
            claim->IsActive() && claim->GetComponent<Button>()->IsInteractable(), node.Find("Taken")->IsActive()};
  }
  static std::vector<RowView> Views(Handle<TaskPanel> panel) {
    std::vector<RowView> views;
    for (const Handle<TaskDailyItem> row : panel->Rows()) views.push_back(View(row));
    return views;
  }
  // The target of the first stage. That is enough for daily tasks, while an achievement has one
  // target per stage.
  static int Target(int id) { return ConfigMgr::Instance().RequireConfig<TaskConfig>(id).num[0]; }
  static int Reward(int id) { return ConfigMgr::Instance().RequireConfig<TaskConfig>(id).reward_num[0]; }
  static Handle<Node> Tab(Handle<TaskPanel> panel, std::string_view name) { return panel->GetNode().Find(name); }
};

TEST_F(TaskPanels, PutsClaimableTasksFirstAndMarksExactlyTheFinishedOnesAfterAClaim) {
  const int kills = Target(kKills), checkpoints = Target(kCheckpoints);
  // One task is partly done, one is 5 past its target and one is untouched. The second must come
  // first though it is saved second, and its progress is capped, so it reads as the target over
  // itself.
  Today({{.id = kKills, .task_count = 3}, {.id = kCheckpoints, .task_count = checkpoints + 5}, {.id = kBosses}});
  const Handle<TaskPanel> panel = Open<TaskPanel>();
  const std::string reached = fmt::format("{0} / {0}", checkpoints);
  EXPECT_THAT(Views(panel), ElementsAre(RowView{kCheckpoints, reached, "领取", true, false},
                                        RowView{kKills, fmt::format("3 / {}", kills), "领取", false, false},
                                        RowView{kBosses, "0 / 1", "领取", false, false}));
  EXPECT_TRUE(Tab(panel, "Daily/Dot")->IsActive());

  const int diamonds = Player().GetDiamond();
  panel->Rows()[0]->OnTaskComplete();
  // Not the same task as above: the claim has moved the kill task into the first row by now. As
  // that one is unfinished, the call must pay nothing.
  panel->Rows()[0]->OnTaskComplete();
  EXPECT_EQ(Player().GetDiamond(), diamonds + Reward(kCheckpoints));
  EXPECT_EQ(CountOf(MsgType::FlyGold), 1);
  // The rebuilt list reuses the rows; the one that showed the claimed task now shows another.
  EXPECT_THAT(Views(panel), ElementsAre(RowView{kKills, fmt::format("3 / {}", kills), "领取", false, false},
                                        RowView{kBosses, "0 / 1", "领取", false, false},
                                        RowView{kCheckpoints, reached, "", false, true}));
  // Still three nodes, so the rebuild has not added rows beside the old ones.
  EXPECT_EQ(panel->GetNode().Find("Tasks/Content")->ChildCount(), 3);
  EXPECT_FALSE(Tab(panel, "Daily/Dot")->IsActive());

  // The 3 kills from before plus a full target go over it, so the row shows the capped figure,
  // becomes claimable and lights the tab's dot again.
  SendMsg(MsgType::TaskEvent, {TaskType::KillEnime, kills});
  EXPECT_EQ(View(panel->Rows()[0]), (RowView{kKills, fmt::format("{0} / {0}", kills), "领取", true, false}));
  EXPECT_TRUE(Tab(panel, "Daily/Dot")->IsActive());
}

TEST_F(TaskPanels, ShowsAnAchievementStageByStageAndDropsItWhenFinished) {
  Today({{.id = kKills}});
  const Handle<TaskPanel> panel = Open<TaskPanel>();
  panel->OnAchievenment();
  EXPECT_EQ(panel->Tab(), TaskState::Achievement);
  EXPECT_TRUE(Tab(panel, "Achievements/On")->IsActive());
  EXPECT_FALSE(Tab(panel, "Daily/On")->IsActive());
  // Looks the row up anew on each call, since a claim rebuilds the list and a kept handle could
  // show another task. It returns an empty handle once no row has the kill achievement. Each row's
  // task must exist in the manager, as the result of the search is dereferenced unchecked.
  const auto killsRow = [&] {
    for (const Handle<TaskDailyItem> row : panel->Rows()) {
      const auto& task =
          *std::ranges::find(TaskManager::Instance().Tasks(), row->TaskId(), &TaskManager::RuntimeTaskData::ID);
      if (task.TaskType() == TaskType::KillEnime) return row;
    }
    return Handle<TaskDailyItem>();
  };
  const int rows = static_cast<int>(panel->Rows().size());
  const int id = killsRow()->TaskId();
  const std::vector<int> stages = ConfigMgr::Instance().RequireConfig<TaskConfig>(id).num;

  // One event large enough for the last stage satisfies all of them, so the stages can then be
  // claimed one after another without more kills.
  SendMsg(MsgType::TaskEvent, {TaskType::KillEnime, stages.back()});
  EXPECT_TRUE(Tab(panel, "Achievements/Dot")->IsActive());
  killsRow()->OnTaskComplete();
  // After the first claim the row moves on to the second stage, with its progress capped at that
  // stage's target.
  EXPECT_EQ(View(killsRow()), (RowView{id, fmt::format("{0} / {0}", stages[1]), "领取", true, false}));
  EXPECT_EQ(killsRow()->GetNode().Find("Des")->GetComponent<Text>()->GetText(),
            fmt::format("累计消灭{}只怪物", stages[1]));
  // Starts at 1 because the first stage is already claimed. With three stages this makes two more
  // claims, and the last one removes the row.
  for (std::size_t stage = 1; stage < stages.size(); ++stage) killsRow()->OnTaskComplete();
  EXPECT_FALSE(killsRow());
  EXPECT_EQ(static_cast<int>(panel->Rows().size()), rows - 1);
}

TEST_F(TaskPanels, AdvancesTheVideoTaskFromItsRow) {
  Today({{.id = kVideos}});
  const Handle<TaskPanel> panel = Open<TaskPanel>();
  const Handle<TaskDailyItem> row = panel->Rows()[0];
  // Unlike the kill task, this one can be tapped at zero progress, because its button plays a
  // video instead of claiming.
  EXPECT_EQ(View(row), (RowView{kVideos, fmt::format("0 / {}", Target(kVideos)), "观看广告", true, false}));
  for (int watched = 1; watched <= Target(kVideos); ++watched)
    Watch(row->GetNode().Find("Claim")->GetComponent<Button>()->onClick);
  EXPECT_EQ(View(row).button, "领取");
  // Each video sends a FlyGold of its own, before the task's reward is claimed.
  EXPECT_EQ(CountOf(MsgType::FlyGold), Target(kVideos));

  // Read after the videos, so that the difference is the task's reward alone.
  const int diamonds = Player().GetDiamond();
  row->OnTaskComplete();
  EXPECT_EQ(Player().GetDiamond(), diamonds + Reward(kVideos));
}

/// Which day record a claim grants, from the claims made before it.
class SignIn : public PanelTest {
 protected:
  /// The counts that the reward pop-up shows for a day record.
  static std::vector<std::string> CountsOf(int record) {
    const DayRewardConfig& day = ConfigMgr::Instance().RequireConfig<DayRewardConfig>(record);
    const ItemConfig& item = ConfigMgr::Instance().RequireConfig<ItemConfig>(day.itemId);
    // A plain item shows the day's number. A chest is unpacked into its contents instead.
    if (item.type != ItemType::Chest) return {std::to_string(day.num)};
    std::vector<std::string> counts;
    // The chest's values are a flat list of pairs with the count second, so the odd positions are
    // read: {2, 40, 5, 8} gives 40 and 8.
    for (std::size_t i = 1; i < item.values.size(); i += 2) counts.push_back(std::to_string(item.values[i]));
    return counts;
  }
  static std::vector<std::string> Counts(Handle<BaseUI> panel) {
    std::vector<std::string> counts;
    for (const Handle<Node> entry : panel->GetNode().GetComponentInChildren<RewardList>()->Entries()) {
      counts.push_back(entry->Find("num")->GetComponent<Text>()->GetText());
    }
    return counts;
  }
  static std::vector<Handle<Node>> Days(Handle<SignPanel> panel) {
    std::vector<Handle<Node>> days;
    // The nodes count from 1 and the vector from 0, so days[3] is the node Day4.
    for (int day = 1; day <= 7; ++day) days.push_back(panel->GetNode().Find(fmt::format("Day{}", day)));
    return days;
  }
};

TEST_F(SignIn, GrantsTheFirstWeekOnceAndThenTheLaterWeeks) {
  // Up to 13 earlier claims the record is simply the next one. From then on records 8 to 14
  // repeat: 8 + (20 - 7) % 7 is 14, and 8 + (22 - 7) % 7 is 9. The first week never comes back.
  const struct {
    int signedBefore;
    int record;
  } cases[]{{0, 1}, {6, 7}, {7, 8}, {13, 14}, {20, 14}, {22, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signedBefore);
    // Clears the mark of today's claim, so each case acts as a new day. The count is then written
    // straight to its save key.
    Player().SetSignFlag(0);
    Player().Save(Player().key_sign_num.name, c.signedBefore);
    const Handle<SignPanel> panel = Open<SignPanel>({}, 8);
    panel->OnGetReward();
    EXPECT_EQ(Player().GetSignNum(), c.signedBefore + 1);
    const Handle<BaseUI> shown = UIManager::Instance().FindUI("GetPanel");
    ASSERT_TRUE(shown);
    EXPECT_EQ(Counts(shown), CountsOf(c.record));
    // Both panels are put away and a step is run, so the next case opens its own and the search by
    // name cannot find the old pop-up.
    shown->Hide();
    panel->Close();
    Step();
  }
}

TEST_F(SignIn, TicksTheDaysBeforeTodayAndPaysADayOnlyOnce) {
  // The fourth day pays diamonds.
  Player().Save(Player().key_sign_num.name, 3);
  const Handle<SignPanel> panel = Open<SignPanel>({}, 8);
  const std::vector<Handle<Node>> days = Days(panel);
  std::vector<bool> ticked;
  for (const Handle<Node> day : days) ticked.push_back(day->Find("Check")->IsActive());
  EXPECT_THAT(ticked, ElementsAre(true, true, true, false, false, false, false));
  EXPECT_TRUE(days[3]->Find("Today")->IsActive());
  // The panel cannot be closed until today's reward is taken; the claim below brings the button.
  EXPECT_FALSE(panel->GetNode().Find("Frame/Close")->IsActive());

  const int diamonds = Player().GetDiamond();
  panel->OnGetReward();
  // Measured here and compared at the end, so the test does not depend on the amount in the table.
  const int granted = Player().GetDiamond() - diamonds;
  EXPECT_GT(granted, 0);
  EXPECT_TRUE(days[3]->Find("Check")->IsActive());
  EXPECT_TRUE(panel->GetNode().Find("Frame/Close")->IsActive());
  UIManager::Instance().FindUI("GetPanel")->Hide();

  // However often it is opened again today, the day is not paid twice.
  panel->OnGetReward();
  panel->Hide();
  const Handle<SignPanel> again = Open<SignPanel>({}, 8);
  EXPECT_FALSE(again->GetNode().Find("Get")->GetComponent<Button>()->IsInteractable());
  EXPECT_TRUE(again->GetNode().Find("Frame/Close")->IsActive());
  EXPECT_TRUE(Days(again)[3]->Find("Check")->IsActive());
  again->OnGetReward();
  EXPECT_EQ(Player().GetDiamond(), diamonds + granted);
  // Three claims before and a single one today, despite three calls.
  EXPECT_EQ(Player().GetSignNum(), 4);
}

TEST_F(SignIn, ShowsBothItemsOfAPackOfTwo) {
  const Handle<SignPanel> panel = Open<SignPanel>({}, 8);
  // The seventh day pays two items and fills both slots. The first day pays one, so its second
  // slot is hidden.
  const Handle<Node> week = Days(panel)[6];
  EXPECT_TRUE(week->Find("Rewards/B")->IsActive());
  EXPECT_EQ(week->Find("Rewards/A/Count")->GetComponent<Text>()->GetText(), "30");
  EXPECT_EQ(week->Find("Rewards/B/Count")->GetComponent<Text>()->GetText(), "200");
  EXPECT_FALSE(Days(panel)[0]->Find("Rewards/B")->IsActive());
}

}  // namespace
}  // namespace orehold
