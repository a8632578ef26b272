/*
 * Checks overlap and ray queries against box colliders, with layer masks and limited room for
 * results. The queries must see a moved, turned, relayered or switched node at once, without a
 * step in between.
 */
#include <fmt/core.h>

#include "engine/queries/Physics.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
 protected:
  // The centre is offset by 1, so the box spans x to x + 2 and turning the node moves it to the
  // other side.
  Handle<Collider> Box(int layer, float x) {
    return Spawn(fmt::format("{{layer: {}, at: [{}, 0], BoxCollider: {{center: [1, 0], size: [2, 2, 2]}}}}", layer, x))
        ->GetComponent<Collider>();
  }

  static std::vector<Handle<Collider>> Around(float x, int mask, std::size_t room = 9) {
    std::vector<Handle<Collider>> found(room);
    // The query returns how many it found, and the list is cut to that; room caps the number.
    found.resize(static_cast<std::size_t>(Physics::OverlapBox({x, 0, 0}, Vec3(0.5f), found, mask)));
    return found;
  }
};

TEST_F(PhysicsTest, OverlapSeesEveryChangeAtOnce) {
  const Handle<Collider> a = Box(11, 0), b = Box(11, 1), c = Box(31, 0);
  EXPECT_THAT(Around(1, -1), ElementsAre(a, b, c));
  // Both a and b match, but there is room for one.
  EXPECT_THAT(Around(1, 1 << 11, 1), ElementsAre(a));

  b->GetNode().SetLayer(0);
  EXPECT_THAT(Around(1, 1 << 11), ElementsAre(a));
  // Turned about its node, a now spans -2 to 0.
  a->GetNode().SetRight(-kRight);
  EXPECT_THAT(Around(1, 1 << 11), IsEmpty());
  EXPECT_THAT(Around(-2, 1 << 11), ElementsAre(a));

  b->GetNode().SetActive(false);
  // The layer changes while the node is inactive and must hold once it is active again.
  b->GetNode().SetLayer(11);
  Destroy(Handle<Component>(c));
  Step();
  EXPECT_THAT(Around(1, -1), IsEmpty());
  b->GetNode().SetActive(true);
  EXPECT_THAT(Around(1, 1 << 11), ElementsAre(b));
}

TEST_F(PhysicsTest, ARayKeepsTheNearestBoxesThatItEnters) {
  // The ray starts inside this box, so it does not enter it; the next one lies behind.
  Box(11, -1);
  Box(11, -9);
  Box(10, 2);
  Box(11, 20);
  // The nearer box is created last, so the hits must be sorted by distance and not by age. The box
  // at 20 finds no room.
  const Handle<Collider> second = Box(11, 10), first = Box(11, 5);
  std::array<RaycastHit, 2> hits;
  ASSERT_EQ(Physics::Raycast({{}, {3, 0, 0}}, hits, 100, 1 << 11), 2);
  EXPECT_EQ(hits[0].collider, first);
  EXPECT_EQ(hits[1].collider, second);
  EXPECT_THAT(hits[1].point, IsNear(Vec3(10, 0, 0)));
  EXPECT_EQ(Physics::Raycast({{}, kRight}, hits, 7, 1 << 11), 1);
  EXPECT_EQ(Physics::Raycast({{}, {}}, hits, 100, -1), 0);
}

TEST_F(PhysicsTest, ABoxTurnsAndScalesWithItsNode) {
  const auto diamond = Spawn("{angle: 45, scale: 2, BoxCollider: {}}")->GetComponent<Collider>();
  // The sides are 1 away from the centre and the corner at the square root of 2, so at a height of
  // 1 the slanted side is met at that root less 1.
  EXPECT_NEAR(diamond->Raycast({{5, 1, 0}, -kRight}, 9)->point.x, std::sqrt(2.0f) - 1, 1e-4f);
  EXPECT_THAT(diamond->ClosestPoint({5, 5, 0}), IsNear(Normalized({1, 1, 0})));
}

}  // namespace
}  // namespace orehold
