#pragma once

#include <vector>

#include "data/enums/TaskState.h"
#include "foundation/messages/MsgType.h"
#include "foundation/panels/BaseUI.h"
#include "foundation/pools/TemplatePool.h"

namespace orehold {

class TaskDailyItem;

/// The task book in two tabs, today's tasks and the achievements, a row for each task.
class TaskPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<TaskPanel>& type);

  /// Opens today's tasks, as a showing does.
  void Init();
  void OnDaily() { Open(TaskState::Daily); }
  void OnAchievenment() { Open(TaskState::Achievement); }

  TaskState Tab() const { return tasktag; }
  const std::vector<Handle<TaskDailyItem>>& Rows() const { return items; }

 private:
  void OnCreate(const Args& arg) override;
  void OnShow(const Args& arg) override;
  void OnEnable() override;
  void OnDisable() override;

  void Open(TaskState tab);
  /// Builds the rows of the open tab afresh.
  void Refresh();
  void RefreshList();
  void RefreshRedPoint();
  void RefreshButton();
  void OnTaskEvent();
  void OnTaskComplete();

  Handle<TaskDailyItem> daily;
  Handle<Node> content;
  Handle<Node> daily_btn;
  Handle<Node> achievement_btn;
  Handle<Node> daily_red_point;
  Handle<Node> achievement_red_point;

  TaskState tasktag = TaskState::None;
  UObjectPool<TaskDailyItem> pool;
  std::vector<Handle<TaskDailyItem>> items;
};

}  // namespace orehold
