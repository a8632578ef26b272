/*
 * Moves a task through start, update and end, turning exceptions from the first two into Failure;
 * parents pass the ending down to their children.
 */
#include "engine/trees/Task.h"

#include <fmt/core.h>

#include "engine/core/EngineLog.h"
#include "engine/scene/Node.h"
#include "engine/trees/BehaviorTree.h"

namespace orehold {

OREHOLD_TYPE(Task, void);
OREHOLD_TYPE(Action, Task);
OREHOLD_TYPE(Conditional, Task);
OREHOLD_TYPE(ParentTask, Task);

void Task::Describe(TypeBuilder<Task>& type) { type.Field("name", &Task::label); }

Node& Task::GetNode() const { return owner->GetNode(); }

TaskStatus Task::Tick() {
  try {
    if (!running) {
      // Set before OnStart, so that a task whose start throws is still ended below.
      running = true;
      OnStart();
    }
    status = OnUpdate();
  } catch (const std::exception& fault) {
    LogError(fmt::format("the task {} of {} failed: {}", label, owner->GetNode().Path(), fault.what()));
    status = TaskStatus::Failure;
  }
  if (status != TaskStatus::Running) {
    // Children end before their parent's OnEnd; a Parallel, for one, can answer while some still
    // run.
    AbortChildren();
    running = false;
    OnEnd();
  }
  return status;
}

void Task::Abort() {
  if (!running) return;
  AbortChildren();
  // Cleared before OnEnd, so that an Abort made from there returns at once.
  running = false;
  status = TaskStatus::Inactive;
  OnEnd();
}

void ParentTask::AbortChildren() {
  for (const auto& child : children) child->Abort();
}

}  // namespace orehold
