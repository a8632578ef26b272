/*
 * Joins each task's record to its saved progress and tells which rewards can be claimed. Start-up
 * loads the saved lists, fills up the day's tasks and builds the runtime tasks, which point into
 * the two deques. AddTaskData and ComplateTask then change the progress through those pointers,
 * mark the list as changed, save it and work out the claimable flags anew.
 */
#include "economy/tasks/TaskManager.h"

#include <algorithm>

#include "data/config/ConfigMgr.h"
#include "data/config/GameOtherConfig.h"
#include "data/config/RewardRecords.h"
#include "data/save/PlayerData.h"
#include "engine/core/Random.h"

namespace orehold {
namespace {

constexpr std::string_view kDailyList = "DailyTask";
constexpr std::string_view kAchievementList = "AchievementTask";

std::vector<TaskData> LoadList(std::string_view key) {
  return PlayerData::Instance().GetTasks(key).value_or(std::vector<TaskData>());
}

void SaveList(std::string_view key, const std::deque<TaskData>& list) {
  PlayerData::Instance().SaveTasks(key, std::vector<TaskData>(list.begin(), list.end()));
}

// The pointer stays good while entries are added at the deque's end, which the runtime tasks rely
// on.
TaskData* FindEntry(std::deque<TaskData>& list, int id) {
  const auto entry = std::ranges::find(list, id, &TaskData::id);
  return entry == list.end() ? nullptr : &*entry;
}

}  // namespace

TaskManager::RuntimeTaskData::RuntimeTaskData(const TaskConfig& record, TaskData* progress)
    : id(record.id), cfg(&record) {
  if (progress) SetData(progress);
}

TaskType TaskManager::RuntimeTaskData::TaskType() const { return cfg->tasktype; }

TaskState TaskManager::RuntimeTaskData::State() const { return cfg->type; }

// `index` is the stage in play and `completeNum` the rewards taken. For an achievement with goals
// 10 and 50, both are 1 after the first claim, so 50 is asked next. After the second,
// `completeNum` is 2 while `index` stays 1, and nothing more can be claimed.
bool TaskManager::RuntimeTaskData::CanComplate() const {
  if (!data || index != data->completeNum) return false;
  const int stage = State() == TaskState::Daily ? 0 : index;
  return data->task_count >= cfg->num.at(static_cast<std::size_t>(stage));
}

bool TaskManager::RuntimeTaskData::Complate() const {
  return data && data->completeNum >= (State() == TaskState::Daily ? 1 : Stages());
}

void TaskManager::RuntimeTaskData::SetData(TaskData* progress) {
  data = progress;
  // A finished task stays on its last stage: 2 rewards taken of 2 stages give index 1, which still
  // lies within `num`.
  index = std::min(data->completeNum, Stages() - 1);
}

int TaskManager::RuntimeTaskData::Stages() const { return static_cast<int>(cfg->num.size()); }

void TaskManager::InitTask() {
  // Must come before the lists are loaded, so that a new day finds no old daily tasks.
  // Achievements are kept.
  if (PlayerData::Instance().IsFirstLogin) SaveList(kDailyList, {});
  InitAchievements();
  InitDailyTasks();
  // Pointers into `tasks` are taken only once it is full, because a growing vector moves its
  // elements.
  for (RuntimeTaskData& task : tasks) taskGroup[task.TaskType()].push_back(&task);
  CheckComplate();
}

void TaskManager::InitAchievements() {
  // Entries without a record are kept too, so the next save does not lose them.
  for (const TaskData& saved : LoadList(kAchievementList)) achievementDatas.push_back(saved);
  for (const TaskConfig& record : ConfigMgr::Instance().GetAllConfig<TaskConfig>()) {
    if (record.type == TaskState::Achievement) tasks.emplace_back(record, FindEntry(achievementDatas, record.id));
  }
}

void TaskManager::InitDailyTasks() {
  ConfigMgr& tables = ConfigMgr::Instance();
  for (const TaskData& saved : LoadList(kDailyList)) {
    const TaskConfig* record = tables.GetConfig<TaskConfig>(saved.id);
    // Drops entries whose record is gone or no longer daily, and repeated ids. RequireConfig below
    // therefore finds a record for each one.
    if (record && record->type == TaskState::Daily && !FindEntry(dailyDatas, saved.id)) dailyDatas.push_back(saved);
  }
  const int need = GameOtherConfig::Instance().show_daily - static_cast<int>(dailyDatas.size());
  if (need > 0) DrawDailyTasks(need);
  for (TaskData& entry : dailyDatas) tasks.emplace_back(tables.RequireConfig<TaskConfig>(entry.id), &entry);
}

void TaskManager::DrawDailyTasks(int need) {
  std::vector<int> candidates;
  for (const TaskConfig& record : ConfigMgr::Instance().GetAllConfig<TaskConfig>()) {
    if (record.type == TaskState::Daily && !FindEntry(dailyDatas, record.id)) candidates.push_back(record.id);
  }
  const int count = static_cast<int>(candidates.size());
  // Each turn swaps a random candidate from position i onward into position i, so no id is drawn
  // twice. With 6 candidates and a need of 2 it stops after two; with too few it takes them all.
  for (int i = 0; i < std::min(need, count); ++i) {
    const auto drawn = candidates.begin() + i;
    std::iter_swap(drawn, candidates.begin() + Random().Range(i, count));
    dailyDatas.push_back({.id = *drawn});
  }
  // Saved at once, so that a restart on the same day finds the same tasks.
  SaveList(kDailyList, dailyDatas);
}

void TaskManager::AddTaskData(TaskType tasktype, int num) {
  for (RuntimeTaskData* task : taskGroup[tasktype]) {
    // Only an achievement can lack an entry here, since daily tasks are built with theirs.
    if (!task->data) task->SetData(&achievementDatas.emplace_back(TaskData{.id = task->id}));
    task->data->task_count = AddWithoutWrapping(task->data->task_count, num);
    modify |= BitOf(task->State());
  }
  SavaData();
  CheckComplate();
}

void TaskManager::ComplateTask(int id) {
  const auto task = std::ranges::find(tasks, id, &RuntimeTaskData::id);
  if (task == tasks.end() || !task->CanComplate()) return;
  // The count is not reset between stages, so goals are totals from the beginning: after a goal of
  // 10, a goal of 50 needs 40 more.
  if (task->State() == TaskState::Achievement && task->index + 1 < task->Stages()) ++task->index;
  ++task->data->completeNum;
  modify |= BitOf(task->State());
  SavaData();
  CheckComplate();
}

void TaskManager::SavaData() const {
  if ((modify & BitOf(TaskState::Daily)) != 0) SaveList(kDailyList, dailyDatas);
  if ((modify & BitOf(TaskState::Achievement)) != 0) SaveList(kAchievementList, achievementDatas);
}

void TaskManager::CheckComplate() {
  // Rebuilt from nothing, because a claim may have taken away a list's last waiting reward.
  hasComplate = 0;
  for (const RuntimeTaskData& task : tasks) {
    if (task.CanComplate()) hasComplate |= BitOf(task.State());
  }
}

}  // namespace orehold
