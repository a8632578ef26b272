#include "engine/core/Math.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

class Placement : public EngineTest {};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A node answers from what it worked out last, so every way of moving an ancestor must reach the answers below it.
TEST_F(Placement, TheTurnAndTheInverseOfANodeFollowEachMoveOfItsAncestors) {
  const Handle<Node> top = Node::Create("top");
  const Handle<Node> middle = Node::Create("middle", top);
  const Handle<Node> leaf = Node::Create("leaf", middle);
  middle->SetLocalPosition({1, 2, 0});
  leaf->SetLocalRotation(AngleAxis(30, kForward));
  leaf->SetLocalPosition({0, 1, 0});

  const Handle<Node> other = Node::Create("other");
  other->SetLocalRotation(AngleAxis(-45, kForward));
  other->SetLocalPosition({-3, 0, 0});

  const struct {
    const char* what;
    void (*move)(Node& top, Node& middle, Node& other);
  } moves[] = {
      {"the top turns", [](Node& t, Node&, Node&) { t.SetLocalRotation(AngleAxis(90, kForward)); }},
      {"the middle turns", [](Node&, Node& m, Node&) { m.SetLocalRotation(AngleAxis(-60, kForward)); }},
      {"the top moves",
       [](Node& t, Node&, Node&) {
         t.SetLocalPosition({5, -1, 0});
       }},
      {"the top grows",
       [](Node& t, Node&, Node&) {
         t.SetLocalScale({2, 2, 1});
       }},
      {"the middle changes parent", [](Node&, Node& m, Node& o) { m.SetParent(o, Keep::Local); }},
  };
  for (const auto& [what, move] : moves) {
    SCOPED_TRACE(what);
    // Read first, so that a stale answer would be there to give.
    (void)leaf->Rotation();
    (void)leaf->WorldToLocal();
    move(*top, *middle, *other);

    Quat expected = leaf->LocalRotation();
    for (Handle<Node> above = leaf->Parent(); above; above = above->Parent())
      expected = above->LocalRotation() * expected;
    const Quat turn = leaf->Rotation();
    EXPECT_NEAR(glm::dot(turn, expected), 1.0f, 1e-5f);

    const Vec3 point{0.5f, -2, 0};
    ExpectNear(leaf->InverseTransformPoint(leaf->TransformPoint(point)), point);
  }
}

}  // namespace
}  // namespace orehold
