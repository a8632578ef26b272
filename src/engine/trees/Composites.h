#pragma once

#include "engine/scene/Node.h"
#include "engine/trees/SharedVariable.h"
#include "engine/trees/Task.h"

/// The general tasks that trees are built of: how children follow one another, waits, and variables.
namespace orehold::trees {

/// Runs its children in turn while they succeed; fails with the first that fails.
class Sequence final : public ParentTask {
 public:
  static void Describe(TypeBuilder<Sequence>&) {}
  void OnStart() override { next = 0; }
  TaskStatus OnUpdate() override;

 private:
  std::size_t next = 0;
};

/// Runs its children in turn while they fail; succeeds with the first that succeeds.
class Selector final : public ParentTask {
 public:
  static void Describe(TypeBuilder<Selector>&) {}
  void OnStart() override { next = 0; }
  TaskStatus OnUpdate() override;

 private:
  std::size_t next = 0;
};

/// Runs all its children each frame: it fails as soon as one fails, and succeeds once all have, or with
/// `succeedOnOne` as soon as one has. The others are then ended.
class Parallel final : public ParentTask {
 public:
  static void Describe(TypeBuilder<Parallel>& type);
  void OnStart() override;
  TaskStatus OnUpdate() override;

  bool succeedOnOne = false;

 private:
  std::vector<TaskStatus> done;
};

/// Runs its child again, in the next frame, `count` times (for ever when below 1), or until the child answers as asked.
class Repeat final : public ParentTask {
 public:
  static void Describe(TypeBuilder<Repeat>& type);
  void OnStart() override { runs = 0; }
  TaskStatus OnUpdate() override;

  int count = 0;
  bool untilSuccess = false;
  bool untilFailure = false;

 private:
  int runs = 0;
};

/// Answers the opposite of its child.
class Inverter final : public ParentTask {
 public:
  static void Describe(TypeBuilder<Inverter>&) {}
  TaskStatus OnUpdate() override;
};

/// Succeeds once that much game time has passed.
class Wait final : public Action {
 public:
  static void Describe(TypeBuilder<Wait>& type);
  void OnStart() override;
  TaskStatus OnUpdate() override;

  float seconds = 1;

 private:
  double until = 0;
};

/// Switches a node on or off; fails without one.
class SetActive final : public Action {
 public:
  static void Describe(TypeBuilder<SetActive>& type);
  TaskStatus OnUpdate() override;

  Shared<Handle<Node>> target;
  bool active = true;
};

/// Takes the node at a path of the scene; fails while there is none.
class FindNode final : public Action {
 public:
  static void Describe(TypeBuilder<FindNode>& type);
  TaskStatus OnUpdate() override;

  std::string path;
  Shared<Handle<Node>> node;
};

template <class T>
class SetVariable : public Action {
 public:
  TaskStatus OnUpdate() override {
    variable.Set(value.Get());
    return TaskStatus::Success;
  }

  Shared<T> variable;
  Shared<T> value;
};

template <class T>
class CompareVariable : public Conditional {
 public:
  TaskStatus OnUpdate() override { return variable.Get() == value.Get() ? TaskStatus::Success : TaskStatus::Failure; }

  Shared<T> variable;
  Shared<T> value;
};

/// Writes `value` into `variable`.
class SetBool final : public SetVariable<bool> {
 public:
  static void Describe(TypeBuilder<SetBool>& type);
};
class SetInt final : public SetVariable<int> {
 public:
  static void Describe(TypeBuilder<SetInt>& type);
};

/// Succeeds when `variable` holds `value`.
class CompareBool final : public CompareVariable<bool> {
 public:
  static void Describe(TypeBuilder<CompareBool>& type);
};
class CompareInt final : public CompareVariable<int> {
 public:
  static void Describe(TypeBuilder<CompareInt>& type);
};

}  // namespace orehold::trees
