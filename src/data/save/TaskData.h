#pragma once

namespace orehold {

/// The saved progress of one daily task or achievement.
struct TaskData {
  static constexpr const char* kSaveKind = "TaskData";
  static void SavedFields(auto& self, auto field) {
    field("id", self.id);
    field("task_count", self.task_count);
    field("completeNum", self.completeNum);
  }

  bool operator==(const TaskData&) const = default;

  int id = 0;
  int task_count = 0;
  /// The stages or rewards claimed so far.
  int completeNum = 0;
};

}  // namespace orehold
