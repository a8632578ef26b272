/*
 * Checks an animator state machine built from YAML documents: where it starts, when a transition
 * fires and which documents are refused. A parameter set on the component takes effect when the
 * next Step weighs the transitions, so a Step comes before the state is read again.
 */
#include "engine/motion/Animator.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

class StateMachine : public EngineTest {};

TEST_F(StateMachine, FollowsItsParametersFromTheDefaultState) {
  Provide("Animators/Door", R"(
type: AnimatorController
parameters: [{name: push, type: Float, defaultFloat: 0.5}, {name: locked, type: Bool, defaultBool: true}]
layers:
  - name: Base
    defaultState: Shut
    states: [{name: Open}, {name: Shut, tag: Still}]
    transitions: [{from: Shut, to: Open, conditions: [{parameter: push, mode: Greater, threshold: 1},
                                                      {parameter: locked, mode: IfNot}]}])");
  const Handle<Animator> door = Spawn("{Animator: {controller: Animators/Door}}")->GetComponent<Animator>();
  // Shut is listed second, so the start comes from defaultState and not from the order of the
  // states.
  EXPECT_TRUE(door->GetCurrentAnimatorStateInfo(0).IsName("Shut"));
  EXPECT_TRUE(door->GetCurrentAnimatorStateInfo(0).IsTag("Still"));
  EXPECT_TRUE(door->GetCurrentAnimatorStateInfo(0).IsName("Base.Shut"));
  door->SetFloat("push", 2);
  Step();
  // 2 is above the threshold of 1, but locked is true by default and IfNot wants it false; a
  // transition needs both conditions.
  EXPECT_TRUE(door->GetCurrentAnimatorStateInfo(0).IsName("Shut")) << "still locked";
  door->SetBool("locked", false);
  Step();
  EXPECT_TRUE(door->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  EXPECT_THROW(door->SetFloat("pull", 1), std::invalid_argument);
}

TEST_F(StateMachine, RefusesAControllerThatLeadsNowhere) {
  Provide("Animators/Broken", R"(
type: AnimatorController
layers: [{states: [{name: A}], transitions: [{from: A, to: B}]}])");
  EXPECT_THROW(Resources::Load<AnimatorController>("Animators/Broken"), ContentError);
  Provide("Animators/Unknown", R"(
type: AnimatorController
layers: [{states: [{name: A}], transitions: [{from: A, to: A, conditions: [{parameter: nothing}]}]}])");
  EXPECT_THROW(Resources::Load<AnimatorController>("Animators/Unknown"), ContentError);
}

}  // namespace
}  // namespace orehold
