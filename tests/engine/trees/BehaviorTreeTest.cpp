/*
 * Checks behaviour trees by running small ones made from YAML and reading a journal. Probe is a
 * task with scripted answers that writes down its start, its updates and its end; the fixture
 * loads a tree, steps a number of frames and hands back the component. Tests then compare the
 * tree's status and the exact order of the entries, which shows which tasks ran, which never
 * started and which were cut short.
 */
#include <fmt/core.h>

#include "engine/trees/BehaviorTree.h"
#include "engine/trees/Composites.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

/// Answers what it is told, one answer an update (the last one again once they run out), and writes down its life.
class Probe final : public Action {
 public:
  static void Describe(TypeBuilder<Probe>& type) { type.Field("answers", &Probe::answers); }

  void OnStart() override { Write("start"); }
  TaskStatus OnUpdate() override {
    // The position in the answers is not reset by OnStart, so a task that is started again goes on
    // with its next answer. The Repeat cases rely on this: [Failure, Failure, Success] gives one
    // answer to each round. Without answers it succeeds.
    const std::string answer = answers.empty() ? "Success" : answers[std::min(next++, answers.size() - 1)];
    // Just the initial is written: S, F or R.
    Write(answer.substr(0, 1));
    return answer == "Running" ? TaskStatus::Running : answer == "Failure" ? TaskStatus::Failure : TaskStatus::Success;
  }
  void OnEnd() override { Write("end"); }

  // Shared by all probes, so that entries from different tasks stand in the order in which they
  // happened.
  static std::string journal;

  std::vector<std::string> answers;

 private:
  void Write(const std::string& what) const { journal += (journal.empty() ? "" : " ") + label + ":" + what; }

  std::size_t next = 0;
};

std::string Probe::journal;

OREHOLD_TYPE(Probe, Action);

class Trees : public EngineTest {
 protected:
  // The journal is static and outlives a test, so each test has to begin by emptying it.
  Trees() { Probe::journal.clear(); }

  Handle<BehaviorTree> Run(const std::string& root, int frames) {
    // The number gives each tree a path of its own, so one test can run several trees side by
    // side.
    Provide("Trees/Test" + std::to_string(++count), "root: " + root);
    // The inactive child Hint is there for tasks that look up a node by name; trees without such a
    // task ignore it.
    const Handle<Node> node =
        Spawn(fmt::format("children: {{Hint: {{active: false}}}}\nBehaviorTree: {{tree: Trees/Test{}}}", count));
    last = node;
    // The tree ticks once a frame and not on spawning: after one frame a running probe has written
    // a single R.
    Step(frames);
    return node->GetComponent<BehaviorTree>();
  }

  int count = 0;
  Handle<Node> last;
};

// One row of the table below: a tree, how long it runs, and the status and journal that it must
// then have.
struct Case {
  std::string root;
  int frames;
  TaskStatus status;
  std::string journal;
};

TEST_F(Trees, RunTheirChildrenAsTheirKindSays) {
  // A finished child passes control on within the same frame, as the first Sequence shows. When a
  // Parallel is decided, it ends the children still running, so a:end can appear without a final
  // answer from a. An empty journal means that the probe never started. The Repeat cases get more
  // frames than rounds.
  const std::vector<Case> cases = {
      {"{Sequence: {children: [{Probe: {name: a}}, {Probe: {name: b}}]}}", 1, TaskStatus::Success,
       "a:start a:S a:end b:start b:S b:end"},
      {"{Sequence: {children: [{Probe: {name: a, answers: [Failure]}}, {Probe: {name: b}}]}}", 1, TaskStatus::Failure,
       "a:start a:F a:end"},
      {"{Sequence: {children: [{Probe: {name: a, answers: [Running, Success]}}, {Probe: {name: b}}]}}", 1,
       TaskStatus::Running, "a:start a:R"},
      {"{Sequence: {children: [{Probe: {name: a, answers: [Running, Success]}}, {Probe: {name: b}}]}}", 2,
       TaskStatus::Success, "a:start a:R a:S a:end b:start b:S b:end"},
      {"{Selector: {children: [{Probe: {name: a, answers: [Failure]}}, {Probe: {name: b}}, {Probe: {name: c}}]}}", 1,
       TaskStatus::Success, "a:start a:F a:end b:start b:S b:end"},
      {"{Parallel: {children: [{Probe: {name: a, answers: [Running, Success]}}, {Probe: {name: b}}]}}", 2,
       TaskStatus::Success, "a:start a:R b:start b:S b:end a:S a:end"},
      {"{Parallel: {children: [{Probe: {name: a, answers: [Running]}}, {Probe: {name: b, answers: [Failure]}}]}}", 1,
       TaskStatus::Failure, "a:start a:R b:start b:F b:end a:end"},
      {"{Parallel: {succeedOnOne: true, children: [{Probe: {name: a, answers: [Running]}}, {Probe: {name: b}}]}}", 1,
       TaskStatus::Success, "a:start a:R b:start b:S b:end a:end"},
      {"{Sequence: {children: [{FindNode: {path: Nowhere}}, {Probe: {name: a}}]}}", 1, TaskStatus::Failure, ""},
      {"{Repeat: {count: 2, children: [{Probe: {name: a}}]}}", 3, TaskStatus::Success,
       "a:start a:S a:end a:start a:S a:end"},
      {"{Repeat: {untilSuccess: true, children: [{Probe: {name: a, answers: [Failure, Failure, Success]}}]}}", 5,
       TaskStatus::Success, "a:start a:F a:end a:start a:F a:end a:start a:S a:end"},
      {"{Repeat: {untilFailure: true, children: [{Probe: {name: a, answers: [Success, Failure]}}]}}", 5,
       TaskStatus::Success, "a:start a:S a:end a:start a:F a:end"},
      {"{Inverter: {children: [{Probe: {name: a, answers: [Failure]}}]}}", 1, TaskStatus::Success, "a:start a:F a:end"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.root);
    Probe::journal.clear();
    EXPECT_EQ(Run(test.root, test.frames)->ExecutionStatus(), test.status);
    EXPECT_EQ(Probe::journal, test.journal);
    // Some cases leave a task running, which would write into the journal of the next case. The
    // step comes before the journal is cleared, so whatever the ending writes is wiped as well.
    Destroy(last);
    Step();
  }
}

TEST_F(Trees, WaitInGameTimeAndSwitchNodes) {
  const Handle<BehaviorTree> tree =
      Run("{Sequence: {children: [{Wait: {seconds: 1}}, {SetActive: {target: Hint, active: true}}]}}", 1);
  const Handle<Node> hint = tree->GetNode().Find("Hint");
  // Run has already spent one frame, so the wait is nearly but not quite over after this, and over
  // after the next 0.2 seconds.
  RunFor(0.9);
  EXPECT_FALSE(hint->IsActive());
  RunFor(0.2);
  EXPECT_TRUE(hint->IsActive());
  EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(Trees, ShareVariablesWithinATreeAndGlobally) {
  // The comparison succeeds only if it reads what SetInt wrote under the same name earlier in the
  // sequence.
  const Handle<BehaviorTree> tree = Run(R"({Sequence: {children: [
      {SetInt: {variable: {var: step}, value: 3}}, {CompareInt: {variable: {var: step}, value: 3}},
      {SetBool: {variable: {global: running}, value: true}}]}})",
                                        1);
  EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
  EXPECT_EQ(tree->GetVariables().Get<int>("step"), 3);
  EXPECT_TRUE(Service<GlobalVariables>().Get<bool>("running"));

  const Handle<BehaviorTree> other = Run("{CompareInt: {variable: {var: step}, value: 3}}", 1);
  EXPECT_EQ(other->ExecutionStatus(), TaskStatus::Failure) << "each tree has variables of its own";
}

TEST_F(Trees, EndTheRunningTaskWhenDisabledAndStartAfreshWhenEnabled) {
  const Handle<BehaviorTree> tree = Run("{Probe: {name: a, answers: [Running]}}", 2);
  tree->DisableBehavior();
  // The end is written at once, without waiting for a step.
  EXPECT_EQ(Probe::journal, "a:start a:R a:R a:end");
  Step(2);
  EXPECT_EQ(Probe::journal, "a:start a:R a:R a:end") << "a disabled tree does not tick";
  tree->SetEnabled(true);
  Step();
  // The task is started anew and does not resume where it was cut off.
  EXPECT_EQ(Probe::journal, "a:start a:R a:R a:end a:start a:R");
}

TEST_F(Trees, AFaultyTaskFailsAndTheFileIsChecked) {
  Provide("Trees/Bad", "root: {Sequence: {children: [{Nothing: {}}]}}");
  // An unknown kind of task is found when the tree is spawned, before anything runs.
  EXPECT_THROW(Spawn("BehaviorTree: {tree: Trees/Bad}"), std::exception);
  TakeErrors();

  // A null target makes the task fail and with it the tree, without an exception.
  const Handle<BehaviorTree> tree = Run("{SetActive: {target: ~}}", 1);
  EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure);
}

}  // namespace
}  // namespace orehold
