/*
 * Drives a three-state animator whose states carry the dispatcher behaviour, and checks what
 * reaches a listener and which parameters are put back. The fixture builds the controller and
 * registers one Ear. The tests then play states or let time pass, and Ear turns the callbacks into
 * short lines in the order they came. That list is the evidence, so a test interested in later
 * events has to clear it first.
 */
#include "foundation/helpers/PellornEventDispatcher.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::ElementsAre;

/// Writes down what it hears.
class Ear : public IPellornEventListener {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int) override {
    heard.push_back("enter " + Name(info));
    // Changes a parameter from inside the callback, which the reset on entry then has to respect.
    if (changeOnEnter) animator.SetInteger("combo", 7);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { heard.push_back("exit " + Name(info)); }
  void OnStateLoop(Animator&, const AnimatorStateInfo& info, int) override { heard.push_back("loop " + Name(info)); }

  static std::string Name(const AnimatorStateInfo& info) {
    for (const char* name : {"Idle", "Attack", "Hidden"}) {
      if (info.IsName(name)) return name;
    }
    return "?";
  }

  std::vector<std::string> heard;
  bool changeOnEnter = false;
};

class StateEvents : public EngineTest {
 protected:
  StateEvents() {
    Provide("Animators/Hero", R"(
type: AnimatorController
parameters: [{name: attack, type: Trigger}, {name: hit, type: Bool}, {name: combo, type: Int}, {name: hide, type: Bool}]
layers:
  - states:
      - {name: Idle, length: 0.5, behaviours: [{type: PellornEventDispatcher, resetParams: [hit, combo]}]}
      - {name: Attack, length: 0.4, loop: false, behaviours: [{type: PellornEventDispatcher, resetParams: [hit]}]}
      - {name: Hidden, tag: Ignore, behaviours: [{type: PellornEventDispatcher}]}
    transitions:
      - {from: Idle, to: Attack, conditions: [{parameter: attack}]}
      - {from: Attack, to: Idle, hasExitTime: true, exitTime: 1}
      - {from: Any, to: Hidden, conditions: [{parameter: hide}]}
      - {from: Hidden, to: Idle, conditions: [{parameter: hide, mode: IfNot}]})");
    animator = Spawn("{Animator: {controller: Animators/Hero}}")->GetComponent<Animator>();
    PellornEventManager::AddListener(animator, ear);
    // The second registration must add nothing, since the tests expect one line per event.
    PellornEventManager::AddListener(animator, ear);
  }

  Ear ear;
  Handle<Animator> animator;
};

TEST_F(StateEvents, TellsEntryExitAndEachLoopOnce) {
  animator->Play("Idle");
  RunFor(1.1);
  animator->SetTrigger("attack");
  RunFor(0.6);
  // Playing Idle while already in Idle gives the first exit and entry. 1.1 seconds over a length
  // of 0.5 make two loops. Attack ends after 0.4 of the 0.6 seconds, and the 0.2 left are too
  // short for another Idle loop.
  EXPECT_THAT(ear.heard, ElementsAre("exit Idle", "enter Idle", "loop Idle", "loop Idle", "exit Idle", "enter Attack",
                                     "exit Attack", "enter Idle"));
  EXPECT_FALSE(animator->GetBool("attack")) << "the trigger is spent";
}

TEST_F(StateEvents, ResetsTheNamedParametersUnlessAListenerChangedThem) {
  animator->SetBool("hit", true);
  animator->SetInteger("combo", 3);
  animator->Play("Idle");
  EXPECT_FALSE(animator->GetBool("hit"));
  EXPECT_EQ(animator->GetInteger("combo"), 0);

  ear.changeOnEnter = true;
  animator->SetInteger("combo", 3);
  animator->Play("Idle");
  // The listener's 7 survives; without it the 3 would have become 0 as above.
  EXPECT_EQ(animator->GetInteger("combo"), 7);
}

TEST_F(StateEvents, PassesOverStatesTaggedIgnore) {
  Step();
  ear.heard.clear();
  animator->SetBool("hide", true);
  RunFor(2);
  animator->SetBool("hide", false);
  Step();
  EXPECT_THAT(ear.heard, ElementsAre("exit Idle", "enter Idle"));
  // One removal is enough although the ear was added twice.
  PellornEventManager::RemoveListener(animator, ear);
  animator->Play("Attack");
  EXPECT_THAT(ear.heard, testing::SizeIs(2));
  EXPECT_TRUE(PellornEventManager::GetListeners(animator)->empty());
}

}  // namespace
}  // namespace orehold
