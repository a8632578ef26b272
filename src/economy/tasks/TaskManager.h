#pragma once

#include <deque>
#include <map>
#include <span>
#include <vector>

#include "data/enums/TaskState.h"
#include "data/enums/TaskType.h"
#include "data/save/TaskData.h"
#include "foundation/singletons/Singleton.h"

namespace orehold {

struct TaskConfig;

/// The book of today's tasks and of all achievements. Its first use draws the day's tasks, so that must come after
/// start-up has decided whether the day is new.
class TaskManager : public Singleton<TaskManager> {
 public:
  /// One task of the book. It stays where it is for the whole run.
  class RuntimeTaskData {
   public:
    RuntimeTaskData(const TaskConfig& record, TaskData* progress);

    int ID() const { return id; }
    const TaskConfig& Cfg() const { return *cfg; }
    /// Null for an achievement that has counted nothing yet.
    const TaskData* Data() const { return data; }
    /// The current stage, from 0.
    int Index() const { return index; }
    orehold::TaskType TaskType() const;
    TaskState State() const;

    int TaskCount() const { return data ? data->task_count : 0; }
    /// Whether a reward waits.
    bool CanComplate() const;
    /// Whether every reward has been taken.
    bool Complate() const;

   private:
    friend class TaskManager;

    void SetData(TaskData* progress);
    int Stages() const;

    int id = 0;
    const TaskConfig* cfg = nullptr;
    TaskData* data = nullptr;
    int index = 0;
  };

  TaskManager() { InitTask(); }

  void AddTaskData(TaskType tasktype, int num);
  /// Moves a claimable task on by one stage. The caller pays its reward.
  void ComplateTask(int id);

  bool HasDailyComplate() const { return (hasComplate & BitOf(TaskState::Daily)) != 0; }
  bool HasAchievementComplate() const { return (hasComplate & BitOf(TaskState::Achievement)) != 0; }
  /// The achievements, then the daily tasks.
  std::span<const RuntimeTaskData> Tasks() const { return tasks; }

 private:
  static int BitOf(TaskState list) { return 1 << static_cast<int>(list); }

  void InitTask();
  void InitAchievements();
  void InitDailyTasks();
  void DrawDailyTasks(int need);
  void SavaData() const;
  void CheckComplate();

  std::vector<RuntimeTaskData> tasks;
  std::map<TaskType, std::vector<RuntimeTaskData*>> taskGroup;
  // Tasks point into these two, and a deque's entries stay put as it grows.
  std::deque<TaskData> dailyDatas;
  std::deque<TaskData> achievementDatas;
  /// A bit for each list that has a claimable task.
  int hasComplate = 0;
  /// A bit for each list that has changed in this run.
  int modify = 0;
};

}  // namespace orehold
