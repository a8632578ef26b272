/*
 * Checks the task book: the daily draw, counting, claiming and what is kept in the save. Progress
 * is added by task type and claimed by task id, and the book writes it to PlayerData, from which
 * the next run rebuilds it. The book reads the save, the first-login flag and the number of daily
 * tasks when it is first used, so the tests set these before they touch it.
 */
#include <set>

#include "data/config/ConfigMgr.h"
#include "data/config/GameOtherConfig.h"
#include "data/config/RewardRecords.h"
#include "data/save/PlayerData.h"
#include "economy/tasks/TaskManager.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using Task = TaskManager::RuntimeTaskData;

/// The book over the real task table, with a save of its own.
class TaskBook : public EngineTest {
 protected:
  TaskBook() { Bind(); }

  static void Bind() { PlayerData::Instance().SetZinthSetting(PlayerData::kSaveFileName); }
  static TaskManager& Book() { return TaskManager::Instance(); }

  /// Ends the run and starts the next, as on the same day unless told otherwise.
  void Reopen(bool firstOfDay = false) {
    // The order matters: progress is saved before the run ends, and the new run needs its save
    // bound and the flag set before the book is first asked for.
    PlayerData::Instance().SaveAllData();
    Restart();
    Bind();
    PlayerData::Instance().IsFirstLogin = firstOfDay;
  }

  // The pointers lead into the book's own list, so they show later progress but must be fetched
  // again after Reopen.
  static std::vector<const Task*> Of(TaskState state) {
    std::vector<const Task*> found;
    for (const Task& task : Book().Tasks()) {
      if (task.State() == state) found.push_back(&task);
    }
    return found;
  }
  static const Task& Find(TaskState state, TaskType type) {
    for (const Task* task : Of(state)) {
      if (task->TaskType() == type) return *task;
    }
    // Find returns a reference and has nothing to return here; the exception fails the test at
    // once.
    throw std::out_of_range("no such task in the book");
  }
  static std::vector<int> DailyIds() {
    std::vector<int> ids;
    for (const Task* task : Of(TaskState::Daily)) ids.push_back(task->ID());
    return ids;
  }
  // Counts the table's records, not the book's tasks, so it gives a number independent of the
  // draw.
  static int DailyRecords() {
    int count = 0;
    for (const TaskConfig& record : ConfigMgr::Instance().GetAllConfig<TaskConfig>()) {
      count += record.type == TaskState::Daily ? 1 : 0;
    }
    return count;
  }
};

TEST_F(TaskBook, DrawsFourDistinctTasksADayAndKeepsThemUntilTheNextDay) {
  PlayerData::Instance().IsFirstLogin = true;
  const std::vector<int> drawn = DailyIds();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 4u);
  for (const Task* task : Of(TaskState::Daily)) EXPECT_EQ(task->TaskCount(), 0);
  // The book holds daily tasks and achievements alone, so what the draw leaves over must be the
  // achievements.
  EXPECT_EQ(Of(TaskState::Achievement).size(), Book().Tasks().size() - 4);

  Book().AddTaskData(Of(TaskState::Daily)[0]->TaskType(), 3);
  Reopen();
  EXPECT_EQ(DailyIds(), drawn);
  EXPECT_EQ(Of(TaskState::Daily)[0]->TaskCount(), 3);

  // A new day draws afresh, and yesterday's counts are gone.
  Reopen(true);
  // The ids aren't compared with yesterday's, since a new draw may happen to repeat them.
  ASSERT_EQ(DailyIds().size(), 4u);
  for (const Task* task : Of(TaskState::Daily)) EXPECT_EQ(task->TaskCount(), 0);
}

TEST_F(TaskBook, RefillsTheDayWhenASavedTaskLeftTheTable) {
  // Ids 1 and 2 are kept with their counts, 99 is dropped, and two drawn tasks bring the day back
  // to four. The refilled list must also be written back to the save.
  PlayerData::Instance().SaveTasks("DailyTask",
                                   std::vector<TaskData>{{.id = 1, .task_count = 7}, {.id = 2}, {.id = 99}});
  EXPECT_EQ(DailyIds().size(), 4u);
  EXPECT_EQ(DailyIds()[0], 1);
  EXPECT_EQ(Of(TaskState::Daily)[0]->TaskCount(), 7);
  const auto saved = PlayerData::Instance().GetTasks("DailyTask").value();
  EXPECT_EQ(saved.size(), 4u);
  EXPECT_FALSE(std::ranges::any_of(saved, [](const TaskData& entry) { return entry.id == 99; }));
}

TEST_F(TaskBook, DrawsEveryDailyTaskWhenThereAreFewerThanADaysWorth) {
  // Asks for three more than the table has, so the draw must end when the records run out: with 10
  // records, 13 are wanted and 10 come.
  GameOtherConfig::Instance().show_daily = DailyRecords() + 3;
  EXPECT_EQ(static_cast<int>(DailyIds().size()), DailyRecords());
}

TEST_F(TaskBook, PaysADailyTaskOnceAndKeepsCountingAfterwards) {
  // Every daily task that counts kills; the table gives each a single stage.
  PlayerData::Instance().SaveTasks("DailyTask", std::vector<TaskData>{{.id = 1}});
  // With one task in the day, HasDailyComplate speaks for this task alone.
  GameOtherConfig::Instance().show_daily = 1;
  const Task& kills = Find(TaskState::Daily, TaskType::KillEnime);
  const int target = kills.Cfg().num[0];

  // One kill short: the claim must be refused and leave completeNum at 0.
  Book().AddTaskData(TaskType::KillEnime, target - 1);
  EXPECT_FALSE(kills.CanComplate());
  Book().ComplateTask(kills.ID());
  EXPECT_EQ(kills.Data()->completeNum, 0);

  Book().AddTaskData(TaskType::KillEnime, 1);
  EXPECT_TRUE(kills.CanComplate());
  EXPECT_TRUE(Book().HasDailyComplate());
  Book().ComplateTask(kills.ID());
  EXPECT_TRUE(kills.Complate());
  EXPECT_FALSE(Book().HasDailyComplate());

  // The count still grows after the claim, to target + 1000, but it opens no second reward.
  Book().AddTaskData(TaskType::KillEnime, 1000);
  Book().ComplateTask(kills.ID());
  EXPECT_EQ(kills.TaskCount(), target + 1000);
  EXPECT_FALSE(kills.CanComplate());
  EXPECT_EQ(kills.Data()->completeNum, 1);
  EXPECT_FALSE(Book().HasDailyComplate());
}

TEST_F(TaskBook, ClimbsAnAchievementStageByStageOnACountThatIsNeverReset) {
  const Task& kills = Find(TaskState::Achievement, TaskType::KillEnime);
  const std::vector<int> stages = kills.Cfg().num;
  ASSERT_GE(stages.size(), 3u);
  // An achievement has no saved entry until something is counted for it.
  EXPECT_EQ(kills.Data(), nullptr);
  EXPECT_FALSE(kills.CanComplate());

  // Enough for two stages at once, yet each needs its own claim. With stages of 10, 50 and 100, 51
  // kills allow two claims and then stop at index 2, because the count isn't lowered by claiming.
  Book().AddTaskData(TaskType::KillEnime, stages[1] + 1);
  EXPECT_TRUE(Book().HasAchievementComplate());
  Book().ComplateTask(kills.ID());
  EXPECT_EQ(kills.Index(), 1);
  EXPECT_TRUE(kills.CanComplate());
  Book().ComplateTask(kills.ID());
  EXPECT_EQ(kills.Index(), 2);
  EXPECT_FALSE(kills.CanComplate());
  EXPECT_FALSE(Book().HasAchievementComplate());

  // The stage survives a restart, and the last claim finishes it.
  Reopen();
  const Task& again = Find(TaskState::Achievement, TaskType::KillEnime);
  EXPECT_EQ(again.Index(), 2);
  // Added to the kills already counted, this passes the last stage, so each remaining claim
  // succeeds.
  Book().AddTaskData(TaskType::KillEnime, stages.back());
  for (std::size_t stage = 2; stage < stages.size(); ++stage) Book().ComplateTask(again.ID());
  EXPECT_TRUE(again.Complate());
  EXPECT_EQ(again.Data()->completeNum, static_cast<int>(stages.size()));
  // The index stops at the last stage while completeNum goes one further: with three stages, 2 and
  // 3. A further claim changes neither.
  EXPECT_EQ(again.Index(), static_cast<int>(stages.size()) - 1);
  Book().ComplateTask(again.ID());
  EXPECT_EQ(again.Data()->completeNum, static_cast<int>(stages.size()));
}

TEST_F(TaskBook, KeepsSavedAchievementsThatTheTableNoLongerHas) {
  // Unlike a daily task, an achievement whose id has left the table stays in the save untouched,
  // and the newly counted one is put after it.
  PlayerData::Instance().SaveTasks("AchievementTask", std::vector<TaskData>{{.id = 500, .task_count = 4}});
  Book().AddTaskData(TaskType::UpMine, 1);
  const auto saved = PlayerData::Instance().GetTasks("AchievementTask").value();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0], (TaskData{.id = 500, .task_count = 4}));
  EXPECT_EQ(saved[1].task_count, 1);
}

}  // namespace
}  // namespace orehold
