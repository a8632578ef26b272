/*
 * Checks how many particles a system holds over time, which space they live in and how large a box
 * it reports. Each test spawns a system from a few YAML fields, lets game time pass and compares
 * counts or extents that follow from the rates and lifetimes.
 */
#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Screenshot.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

class ParticleTest : public EngineTest {
 protected:
  Handle<ParticleSystem> Emit(const std::string& fields) {
    return Spawn("ParticleSystem: {sprite: Fx/dot, " + fields + "}")->GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleTest, EmitsOnScheduleAndAfreshWhenItComesBack) {
  const auto puff = Emit("delay: 0.2, burst: 5, bursts: [[0.5, 3]], lifetime: 1");
  for (int life = 0; life < 2; ++life) {
    // The samples fall at 0, 0.45, 0.9, 1.35 and 1.8 seconds. Five particles appear at 0.2 and
    // three at 0.2 + 0.5 = 0.7; with a lifetime of 1 they go at 1.2 and 1.7.
    for (const int expected : {0, 5, 8, 3, 0}) {
      EXPECT_EQ(puff->ParticleCount(), expected);
      RunFor(0.45);
    }
    EXPECT_FALSE(puff->IsAlive());
    // Switching the node off and on restarts the schedule, delay included, so the second life must
    // give the same counts.
    puff->GetNode().SetActive(false);
    puff->GetNode().SetActive(true);
  }
}

TEST_F(ParticleTest, ALoopKeepsUpUntilItIsStopped) {
  const auto smoke = Emit("rate: 10, burst: 2, duration: 0.5, loop: true, prewarm: true, lifetime: 2");
  for (const double wait : {0.05, 20.0}) {
    RunFor(wait);
    // A lifetime of 2 holds 2 * 10 from the rate and four loops' bursts of 2, so 28. Prewarm makes
    // that true from the outset.
    EXPECT_EQ(smoke->ParticleCount(), 28);
  }
  smoke->Stop();
  RunFor(1);
  EXPECT_EQ(smoke->ParticleCount(), 14);
  RunFor(1);
  EXPECT_FALSE(smoke->IsAlive());
}

TEST_F(ParticleTest, OnlyWorldSpaceParticlesStayBehind) {
  Spawn("{at: [0, 0, -10], Camera: {main: true}}");
  for (const bool worldSpace : {false, true}) {
    const auto spark = Emit(std::string("burst: 1, worldSpace: ") + (worldSpace ? "true" : "false"));
    RunFor(0.2);
    spark->GetNode().SetPosition({100, 0, 0});
    Step();
    // The node is now out of the camera's view. A particle that stayed behind is still drawn, as
    // two triangles.
    EXPECT_EQ(Screenshot::BuildDrawList().TriangleCount(), worldSpace ? 2 : 0);
  }
}

TEST_F(ParticleTest, TheBoxOfWorldSpaceParticlesReachesBackToWhereTheyWereLeft) {
  const auto trail = Emit("rate: 20, loop: true, lifetime: 1, worldSpace: true");
  Node& node = trail->GetNode();
  const float own = trail->WorldBounds().extents.x;
  const auto wake = [&] { return trail->WorldBounds().extents.x - own; };
  RunFor(0.2);
  EXPECT_EQ(wake(), 0);
  node.SetPosition({1, 0, 0});
  RunFor(0.5);
  EXPECT_FLOAT_EQ(wake(), 1);
  // The places that it remembers are the same, and the distance to them is measured from where it is now.
  node.SetPosition({-2, 0, 0});
  // The farthest place with living particles is x = 1, which is 3 away from -2; the first place, x
  // = 0, is only 2 away.
  EXPECT_FLOAT_EQ(wake(), 3);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(wake(), 3);
  RunFor(1);
  EXPECT_EQ(wake(), 0) << "those that were left there are gone";
}

TEST_F(ParticleTest, ItsBoxIsMeasuredInLayoutPixelsWhereverItIsMoved) {
  const auto spark = Emit("burst: 1, speed: 100, lifetime: 1");
  const Handle<Node> plain = Node::Create("Plain"), panel = Node::Create("Panel");
  const auto reach = [&] { return spark->LocalBounds().extents.x; };
  const float inWorld = reach();
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"moved into a rectangle", [&] { spark->GetNode().SetParent(panel->AddComponent<RectTransform>()->GetNode()); }},
      {"moved out again", [&] { spark->GetNode().SetParent(plain); }},
      {"its parent becomes a rectangle", [&] { plain->AddComponent<RectTransform>(); }},
      {"which is destroyed", [&] { Destroy(plain->GetRect()); }},
  };
  const float expected[] = {inWorld * kPixelsPerUnit, inWorld, inWorld * kPixelsPerUnit, inWorld};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    steps[i].second();
    Step();
    EXPECT_FLOAT_EQ(reach(), expected[i]) << steps[i].first;
  }
}

}  // namespace
}  // namespace orehold
