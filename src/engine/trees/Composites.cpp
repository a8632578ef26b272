/*
 * Implements the general tasks that trees are composed of. OnUpdate does one frame's work and
 * answers Running to be called again; progress such as `next`, `done`, `runs` and `until` is set
 * afresh in OnStart, so a task can be run many times. Parents run their children through
 * Task::Tick, and children still running when the parent answers are aborted there. Leaf tasks
 * pass values to one another through Shared variables.
 */
#include "engine/trees/Composites.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace orehold::trees {
namespace {

// Works for any task with both fields, here inherited from SetVariable or CompareVariable.
template <class Task>
void DescribeVariable(TypeBuilder<Task>& type) {
  type.Field("variable", &Task::variable).Field("value", &Task::value);
}

/// Ticks the children from `next` on while they answer `goOn`.
TaskStatus RunInTurn(const std::vector<std::unique_ptr<Task>>& children, std::size_t& next, TaskStatus goOn) {
  // A child that answers Running leaves `next` on itself, so the next frame resumes there without
  // repeating earlier children. Several quick children can finish in one frame.
  for (; next < children.size(); ++next) {
    const TaskStatus answer = children[next]->Tick();
    if (answer != goOn) return answer;
  }
  // Without children, a Sequence thus succeeds and a Selector fails.
  return goOn;
}

}  // namespace

OREHOLD_TYPE(Sequence, ParentTask);
OREHOLD_TYPE(Selector, ParentTask);
OREHOLD_TYPE(Parallel, ParentTask);
OREHOLD_TYPE(Repeat, ParentTask);
OREHOLD_TYPE(Inverter, ParentTask);
OREHOLD_TYPE(Wait, Action);
OREHOLD_TYPE(SetActive, Action);
OREHOLD_TYPE(FindNode, Action);
OREHOLD_TYPE(SetBool, Action);
OREHOLD_TYPE(SetInt, Action);
OREHOLD_TYPE(CompareBool, Conditional);
OREHOLD_TYPE(CompareInt, Conditional);

TaskStatus Sequence::OnUpdate() { return RunInTurn(children, next, TaskStatus::Success); }

TaskStatus Selector::OnUpdate() { return RunInTurn(children, next, TaskStatus::Failure); }

void Parallel::Describe(TypeBuilder<Parallel>& type) { type.Field("succeedOnOne", &Parallel::succeedOnOne); }

void Parallel::OnStart() { done.assign(children.size(), TaskStatus::Inactive); }

TaskStatus Parallel::OnUpdate() {
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Another Tick would start the finished child over.
    if (done[i] == TaskStatus::Success) continue;
    done[i] = children[i]->Tick();
    if (done[i] == TaskStatus::Failure) return TaskStatus::Failure;
    if (succeedOnOne && done[i] == TaskStatus::Success) return TaskStatus::Success;
  }
  const bool all = std::ranges::all_of(done, [](TaskStatus answer) { return answer == TaskStatus::Success; });
  return all ? TaskStatus::Success : TaskStatus::Running;
}

void Repeat::Describe(TypeBuilder<Repeat>& type) {
  type.Field("count", &Repeat::count)
      .Field("untilSuccess", &Repeat::untilSuccess)
      .Field("untilFailure", &Repeat::untilFailure);
}

TaskStatus Repeat::OnUpdate() {
  if (children.empty()) return TaskStatus::Success;
  const TaskStatus answer = children.front()->Tick();
  if (answer == TaskStatus::Running) return answer;
  // Meeting the condition is a success, even when the answer waited for is Failure.
  if ((untilSuccess && answer == TaskStatus::Success) || (untilFailure && answer == TaskStatus::Failure)) {
    return TaskStatus::Success;
  }
  // Answering Running puts the next run in the next frame. With `count` 3, no `untilFailure` and a
  // child that fails at once, the first two frames answer Running and the third gives Failure.
  ++runs;
  if (count > 0 && runs >= count) return answer;
  return TaskStatus::Running;
}

TaskStatus Inverter::OnUpdate() {
  if (children.empty()) return TaskStatus::Failure;
  switch (children.front()->Tick()) {
    case TaskStatus::Success:
      return TaskStatus::Failure;
    case TaskStatus::Failure:
      return TaskStatus::Success;
    default:
      return TaskStatus::Running;
  }
}

void Wait::Describe(TypeBuilder<Wait>& type) { type.Field("seconds", &Wait::seconds); }

// The end is fixed once per start, so a repeated Wait waits its full time again; with zero seconds
// it succeeds on its first update.
void Wait::OnStart() { until = Time::PreciseNow() + seconds; }

TaskStatus Wait::OnUpdate() { return Time::PreciseNow() >= until ? TaskStatus::Success : TaskStatus::Running; }

void SetActive::Describe(TypeBuilder<SetActive>& type) {
  type.Field("target", &SetActive::target).Field("active", &SetActive::active);
}

TaskStatus SetActive::OnUpdate() {
  const Handle<Node> node = target.Get();
  if (!node) return TaskStatus::Failure;
  node->SetActive(active);
  return TaskStatus::Success;
}

void FindNode::Describe(TypeBuilder<FindNode>& type) {
  type.Field("path", &FindNode::path).Field("node", &FindNode::node);
}

TaskStatus FindNode::OnUpdate() {
  const Handle<Node> found = Service<Scene>().Find(path);
  // Set even when nothing was found, so that later tasks do not act on a node from an earlier
  // search.
  node.Set(found);
  return found ? TaskStatus::Success : TaskStatus::Failure;
}

void SetBool::Describe(TypeBuilder<SetBool>& type) { DescribeVariable(type); }
void SetInt::Describe(TypeBuilder<SetInt>& type) { DescribeVariable(type); }
void CompareBool::Describe(TypeBuilder<CompareBool>& type) { DescribeVariable(type); }
void CompareInt::Describe(TypeBuilder<CompareInt>& type) { DescribeVariable(type); }

}  // namespace orehold::trees
