#pragma once

#include <memory>

#include "engine/resources/Asset.h"
#include "engine/scene/Component.h"
#include "engine/trees/SharedVariable.h"
#include "engine/trees/Task.h"

namespace orehold {

/// A behaviour tree written as data, under "Trees/". Each task is a map of one entry, its kind to its fields; a
/// task without fields may be written as its kind alone, and the children of a parent are listed under `children`:
///
///     root:
///       Sequence:
///         children:
///           - Repeat: {untilSuccess: true, children: [{CompareInt: {variable: {var: count}, value: 3}}]}
///           - Wait: {seconds: 1}
///           - SetActive: {target: Hint, active: true}
///
/// Node fields are found from the node that runs the tree, as in a template.
class TreeAsset final : public Asset {
 public:
  static void Describe(TypeBuilder<TreeAsset>& type);
  void OnLoaded(const Data& document) override;

  Data root;
};

/// Runs a tree on its node, one tick a frame while it is enabled on an active node. The tree starts when it is
/// enabled, and a disabled or deactivated tree ends the tasks that run.
class BehaviorTree final : public Component {
 public:
  static void Describe(TypeBuilder<BehaviorTree>& type);

  /// Makes the tasks anew from the tree's file, with fresh variables, and runs them from the beginning.
  void Restart();
  /// Ends the tasks that run and switches the component off.
  void DisableBehavior();
  /// Running while the tree has not come to an answer; Inactive before it has started.
  TaskStatus ExecutionStatus() const { return status; }

  Variables& GetVariables() { return variables; }
  Task* Root() const { return root.get(); }

  /// Reads a task written as in a tree's file. Its node fields are found from `node`.
  static std::unique_ptr<Task> ReadTask(const Data& written, Node& node, Variables& variables);

  Handle<TreeAsset> tree;
  /// Runs again, from the beginning, the frame after it has come to an answer.
  bool restartWhenComplete = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

  void Bind(Task& task);
  void Build();

  std::unique_ptr<Task> root;
  Variables variables;
  TaskStatus status = TaskStatus::Inactive;
};

}  // namespace orehold
