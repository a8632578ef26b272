#pragma once

#include <memory>
#include <vector>

#include "engine/types/TypeBuilder.h"

namespace orehold {

class BehaviorTree;
class Node;

enum class TaskStatus { Inactive, Success, Failure, Running };

/// One step of a behaviour tree. A tree copy has its own tasks, so a task may keep state between frames.
///
/// A task is created once with its tree (OnAwake). Each time its parent turns to it, it starts (OnStart) and is
/// updated until it answers Success or Failure, once per frame while it answers Running; then it ends (OnEnd).
/// When the tree is stopped, a task that runs is ended too.
class Task : public Object {
 public:
  static void Describe(TypeBuilder<Task>& type);

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
  virtual void OnEnd() {}
  /// The tree is to run again from the beginning, with its tasks as the file wrote them.
  virtual void OnReset() {}

  /// Starts it if it rests, and updates it. What it throws is a failure.
  TaskStatus Tick();
  /// Ends it if it runs, and the tasks below it first.
  void Abort();
  bool IsRunning() const { return running; }
  TaskStatus Status() const { return status; }

  BehaviorTree& Owner() const { return *owner; }
  Node& GetNode() const;

  /// The name that the tree's file gave it, or its kind.
  std::string label;

 protected:
  virtual void AbortChildren() {}

 private:
  friend class BehaviorTree;

  BehaviorTree* owner = nullptr;
  bool running = false;
  TaskStatus status = TaskStatus::Inactive;
};

/// A task that does something.
class Action : public Task {
 public:
  static void Describe(TypeBuilder<Action>&) {}
};

/// A task that looks at the game and answers at once.
class Conditional : public Task {
 public:
  static void Describe(TypeBuilder<Conditional>&) {}
};

/// A task that decides when its children run.
class ParentTask : public Task {
 public:
  static void Describe(TypeBuilder<ParentTask>&) {}

  std::vector<std::unique_ptr<Task>> children;

 protected:
  void AbortChildren() override;
};

}  // namespace orehold
