#pragma once

#include "economy/tasks/TaskManager.h"
#include "engine/scene/Node.h"

namespace orehold {

class Button;
class Image;
class Text;
class TaskPanel;

/// One task of the task panel: what it asks, how far it is, its diamonds and the button that claims them.
class TaskDailyItem : public Component {
 public:
  static void Describe(TypeBuilder<TaskDailyItem>& type);

  void Init(Handle<TaskPanel> panel, const TaskManager::RuntimeTaskData& task);
  /// Shows the task's count and state again.
  void Refresh();
  /// Shows an achievement by its first stage, whatever stage it has reached.
  void RefreshAchievement();
  void OnTaskComplete();

  int TaskId() const { return data ? data->ID() : 0; }

 private:
  void Update() override;
  void ShowState();
  void OnAD();
  void OnADResult(bool ret);
  void SubmitTask();
  int Stage() const { return data->Index(); }

  Handle<Image> task_img;
  Handle<Text> des;
  Handle<Text> all;
  Handle<Text> diamond;
  Handle<Button> btn;
  Handle<Text> btnText;
  Handle<Node> complete_img;
  Handle<Node> can_get_img;

  Handle<TaskPanel> task_panel;
  const TaskManager::RuntimeTaskData* data = nullptr;
  /// The button plays the task's video instead of claiming.
  bool showAD = false;
};

}  // namespace orehold
