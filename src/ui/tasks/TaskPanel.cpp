/*
 * Lists the tasks of the open tab as pooled rows and keeps the tab buttons and red points in step
 * with them. A showing or a change of tab goes through Refresh, which rebuilds everything. While
 * the panel is enabled, progress on a task only updates the existing rows, whereas a claim
 * rebuilds the list, since it can move or remove a row.
 */
#include "ui/tasks/TaskPanel.h"

#include <algorithm>

#include "foundation/messages/MsgCenter.h"
#include "ui/tasks/TaskDailyItem.h"

namespace orehold {
namespace {

/// Claimable rows first, finished ones last.
int SortKey(const TaskManager::RuntimeTaskData& task) {
  if (task.CanComplate()) return -1;
  return task.Complate() ? 1 : 0;
}

}  // namespace

OREHOLD_TYPE(TaskPanel, BaseUI);

void TaskPanel::Describe(TypeBuilder<TaskPanel>& type) {
  type.Field("daily", &TaskPanel::daily)
      .Field("content", &TaskPanel::content)
      .Field("daily_btn", &TaskPanel::daily_btn)
      .Field("achievement_btn", &TaskPanel::achievement_btn)
      .Field("daily_red_point", &TaskPanel::daily_red_point)
      .Field("achievement_red_point", &TaskPanel::achievement_red_point)
      .Method("Init", &TaskPanel::Init)
      .Method("OnDaily", &TaskPanel::OnDaily)
      .Method("OnAchievenment", &TaskPanel::OnAchievenment);
}

void TaskPanel::OnCreate(const Args&) {
  pool.CreatePool(daily, 0, content);
  // Recycled rows are only hidden; RefreshList activates them again once they are filled.
  pool.Recycled = [](Handle<TaskDailyItem> row) { row->GetNode().SetActive(false); };
}

void TaskPanel::OnEnable() {
  // The book counts a report at priority 0, so the rows see the new count.
  Observe(this)
      .On(MsgType::TaskEvent, &TaskPanel::OnTaskEvent, 1)
      .On(MsgType::TaskComplete, &TaskPanel::OnTaskComplete);
}

void TaskPanel::OnDisable() { RemoveObservers(this); }

void TaskPanel::OnShow(const Args&) { Init(); }

void TaskPanel::Init() {
  // Sets the tab directly, because Open returns early for the tab already open and a new showing
  // still needs fresh rows.
  tasktag = TaskState::Daily;
  Refresh();
}

void TaskPanel::Open(TaskState tab) {
  if (tab == tasktag) return;
  tasktag = tab;
  Refresh();
}

void TaskPanel::Refresh() {
  RefreshList();
  RefreshRedPoint();
  RefreshButton();
}

void TaskPanel::RefreshList() {
  // The exchange empties `items` before the rows go back to the pool, so the loop below starts
  // from an empty list.
  for (const Handle<TaskDailyItem> row : std::exchange(items, {})) pool.Recycle(row);
  std::vector<const TaskManager::RuntimeTaskData*> temp;
  for (const TaskManager::RuntimeTaskData& task : TaskManager::Instance().Tasks()) {
    if (task.State() != tasktag) continue;
    // Finished achievements leave the list, while finished daily tasks stay at its end.
    if (tasktag == TaskState::Achievement && task.Complate()) continue;
    temp.push_back(&task);
  }
  // Stable, so tasks with equal keys keep the book's order: A, B, C, D with keys 0, -1, 1, -1
  // become B, D, A, C.
  std::ranges::stable_sort(temp, {}, [](const auto* task) { return SortKey(*task); });
  for (std::size_t i = 0; i < temp.size(); ++i) {
    const Handle<TaskDailyItem> row = pool.Spawn();
    row->Init(this, *temp[i]);
    // A pooled row may still sit where its last use left it, so its place among the siblings is
    // set each time.
    row->GetNode().SetSiblingIndex(static_cast<int>(i));
    row->GetNode().SetActive(true);
    items.push_back(row);
  }
}

void TaskPanel::RefreshRedPoint() {
  daily_red_point->SetActive(TaskManager::Instance().HasDailyComplate());
  achievement_red_point->SetActive(TaskManager::Instance().HasAchievementComplate());
}

void TaskPanel::RefreshButton() {
  const bool onDaily = tasktag == TaskState::Daily;
  // Each tab button has two looks, child 0 for the open tab and child 1 for the other, so exactly
  // one of the two is active.
  daily_btn->Child(0)->SetActive(onDaily);
  daily_btn->Child(1)->SetActive(!onDaily);
  achievement_btn->Child(0)->SetActive(!onDaily);
  achievement_btn->Child(1)->SetActive(onDaily);
}

void TaskPanel::OnTaskEvent() {
  RefreshRedPoint();
  // The rows are not sorted again here; one that has just become claimable keeps its place until
  // the next rebuild.
  for (const Handle<TaskDailyItem> row : items) row->Refresh();
}

void TaskPanel::OnTaskComplete() {
  RefreshList();
  RefreshRedPoint();
}

}  // namespace orehold
