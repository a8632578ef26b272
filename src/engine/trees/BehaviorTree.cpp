/*
 * Builds a tree of tasks from a TreeAsset's data and ticks it from its node. TreeAsset checks the
 * kinds once, when the content loads; later Build has ReadTask make the tasks and Bind give them
 * their owner, so each component runs its own copy. Animate ticks the root only while `status` is
 * Running. Disabling sets it to Inactive, which makes the next enabling build everything anew.
 */
#include "engine/trees/BehaviorTree.h"

#include <fmt/core.h>

#include "engine/core/EngineLog.h"
#include "engine/scene/Node.h"

namespace orehold {
namespace {

/// Lets tasks read from the file find the tree's variables, and forgets them afterwards whatever happens.
class ReadingVariables {
 public:
  // The earlier value is kept because ReadTask calls itself for children: an inner call puts back
  // the outer call's variables instead of null.
  explicit ReadingVariables(Variables& variables) : previous(std::exchange(Variables::reading, &variables)) {}
  ~ReadingVariables() { Variables::reading = previous; }
  ReadingVariables(const ReadingVariables&) = delete;
  ReadingVariables& operator=(const ReadingVariables&) = delete;

 private:
  Variables* previous;
};

/// The kind of a task as the file writes it, which must be a kind of task.
const TypeInfo& KindOf(const Data& task) {
  const bool bare = task.IsScalar();
  if (!bare && !(task.IsMap() && task.Entries().size() == 1)) {
    task.Fail("a task is written as its kind, or as a map of its kind to its fields");
  }
  const std::string& kind = bare ? task.AsText() : task.Entries().front().key;
  const TypeInfo* type = Types::Find(kind);
  if (!type || !type->IsA(TypeOf<Task>())) task.Fail(fmt::format("there is no kind of task '{}'", kind));
  return *type;
}

}  // namespace

OREHOLD_TYPE(TreeAsset, Asset);
OREHOLD_TYPE(BehaviorTree, Component);

void TreeAsset::Describe(TypeBuilder<TreeAsset>& type) { type.Field("root", &TreeAsset::root); }

void TreeAsset::OnLoaded(const Data& document) {
  if (root.IsNull()) document.Fail("a tree needs a root task");
  // Each kind is checked here, so that a misspelt task is found with the content and not when its chapter comes.
  const std::function<void(const Data&)> check = [&](const Data& task) {
    KindOf(task);
    if (task.IsScalar() || !task.Entries().front().IsMap()) return;
    if (const Data* children = task.Entries().front().Find("children")) {
      for (const Data& child : children->Items()) check(child);
    }
  };
  check(root);
}

void BehaviorTree::Describe(TypeBuilder<BehaviorTree>& type) {
  type.Field("tree", &BehaviorTree::tree)
      .Field("restartWhenComplete", &BehaviorTree::restartWhenComplete)
      .Method("Restart", &BehaviorTree::Restart)
      .Method("DisableBehavior", &BehaviorTree::DisableBehavior);
}

std::unique_ptr<Task> BehaviorTree::ReadTask(const Data& written, Node& node, Variables& variables) {
  const ReadingVariables reading(variables);
  const TypeInfo& type = KindOf(written);
  const bool bare = written.IsScalar();
  const std::string& kind = bare ? written.AsText() : written.Entries().front().key;
  std::unique_ptr<Object> made = type.Create();
  std::unique_ptr<Task> task(static_cast<Task*>(made.release()));
  // Set before the fields are read, so that a `name` field can replace it.
  task->label = kind;
  if (bare) return task;

  const Data& written_fields = written.Entries().front();
  if (!written_fields.IsNull() && !written_fields.IsMap()) written_fields.Fail("a task's fields are a map");
  Data fields = Data::OfMap();
  const Data* children = nullptr;
  if (written_fields.IsMap()) {
    for (const Data& entry : written_fields.Entries()) {
      // ParentTask describes no `children` field, so the entry is taken out here and read by
      // recursion below.
      if (entry.key == "children") {
        children = &entry;
      } else {
        fields.children.push_back(entry);
      }
    }
  }
  Reflected(*task).Read(fields, ReadContext{&node});
  if (children) {
    auto* parent = dynamic_cast<ParentTask*>(task.get());
    if (!parent) children->Fail(fmt::format("a {} has no children", kind));
    for (const Data& child : children->Items()) parent->children.push_back(ReadTask(child, node, variables));
  }
  return task;
}

void BehaviorTree::Bind(Task& task) {
  task.owner = this;
  if (auto* parent = dynamic_cast<ParentTask*>(&task)) {
    // Children are bound first, so a parent's OnAwake finds everything below it owned and awake.
    for (const auto& child : parent->children) Bind(*child);
  }
  task.OnAwake();
}

void BehaviorTree::Build() {
  if (root) {
    root->Abort();
    const std::function<void(Task&)> reset = [&](Task& task) {
      task.OnReset();
      if (auto* parent = dynamic_cast<ParentTask*>(&task)) {
        for (const auto& child : parent->children) reset(*child);
      }
    };
    reset(*root);
  }
  root.reset();
  // New tasks look their variables up by name and keep a value they find there: without this, a
  // `count` left at 3 would start at 3 again. Values that game code set in this tree are dropped
  // too; global variables stay.
  variables.Clear();
  status = TaskStatus::Inactive;
  if (!tree) return;
  // If reading throws, `root` stays null and Animate does nothing.
  root = ReadTask(tree->root, GetNode(), variables);
  Bind(*root);
  status = TaskStatus::Running;
}

void BehaviorTree::Restart() {
  Build();
  // Build has already set a tree to Running, so OnEnable does not build it a second time.
  if (!IsEnabled()) SetEnabled(true);
}

void BehaviorTree::DisableBehavior() {
  if (root) root->Abort();
  SetEnabled(false);
}

void BehaviorTree::OnEnable() {
  if (!root || status != TaskStatus::Running) Build();
}

void BehaviorTree::OnDisable() {
  if (root) root->Abort();
  status = TaskStatus::Inactive;
}

void BehaviorTree::Animate() {
  if (!root) return;
  if (status != TaskStatus::Running) {
    // This frame only builds: after an answer in frame 10, the tasks are made in frame 11 and
    // first ticked in frame 12.
    if (restartWhenComplete) Build();
    return;
  }
  status = root->Tick();
}

}  // namespace orehold
