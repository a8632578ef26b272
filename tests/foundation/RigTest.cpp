/*
 * Plays one animation at double speed with another queued behind it, and checks the reported
 * durations against the real moment of change.
 */
#include "foundation/presentation/RiggetAnimationTool.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using RigTool = EngineTest;

TEST_F(RigTool, GivesUnscaledDurationsAndQueuesBehindTheScaledPlay) {
  Provide("Test/Rig", "{type: SkeletonData, bones: {hip: {}}, animations: {dig: {duration: 1}, rest: {duration: 3}}}");
  const auto rig = Spawn("SkeletonAnimation: {skeleton: Test/Rig}")->GetComponent<SkeletonAnimation>();
  EXPECT_EQ(RiggetAnimationTool::PlayAnimation(rig, "dig", false, 2), 1);
  EXPECT_EQ(RiggetAnimationTool::AddAnimation(rig, "rest", true), 3);
  // At speed 2 the one-second dig ends after 0.5 seconds, between the checks at 0.4 and 0.6,
  // though its reported duration stays 1.
  RunFor(0.4);
  EXPECT_EQ(rig->Current()->Name(), "dig");
  RunFor(0.2);
  EXPECT_EQ(rig->Current()->Name(), "rest");
}

}  // namespace
}  // namespace orehold
