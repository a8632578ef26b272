/*
 * Checks that what nodes and rectangles keep from earlier answers agrees with a fresh working out.
 * The tests build a small tree, then run a table of named changes, each on top of those before it,
 * and compare after each. World matrices are compared bit for bit, turns and points within a
 * tolerance. The bit comparison itself is tested last, without the engine fixture.
 */
#include <array>
#include <functional>
#include <limits>

#include "engine/core/Math.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

class Placement : public EngineTest {};

// A failed check does not stop the test, so all three parts are reported; the caller's trace names
// the move.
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

    // Built from local turns alone, with each ancestor's on the left. All turns share one axis, so
    // the angles add up: 90 + 0 + 30 = 120 after the first move, 90 - 60 + 30 = 60 after the
    // second, and -45 - 60 + 30 = -75 under other.
    Quat expected = leaf->LocalRotation();
    for (Handle<Node> above = leaf->Parent(); above; above = above->Parent())
      expected = above->LocalRotation() * expected;
    const Quat turn = leaf->Rotation();
    // A dot product of 1 means equal unit quaternions; the negated one, though the same turn,
    // would give -1 and fail.
    EXPECT_NEAR(glm::dot(turn, expected), 1.0f, 1e-5f);

    const Vec3 point{0.5f, -2, 0};
    // Out through the matrix and back through the inverse: the point returns only if the two
    // belong together.
    ExpectNear(leaf->InverseTransformPoint(leaf->TransformPoint(point)), point);
  }
}

// A move alone redoes only the last column, so every other change must still give the whole product, to the bit.
TEST_F(Placement, TheWorldMatrixIsTheWholeProductAfterEachKindOfChange) {
  const Handle<Node> top = Node::Create("top");
  const Handle<Node> twin = Node::Create("twin");
  const Handle<Node> leaf = Node::Create("leaf", top);
  top->SetLocalPosition({1, 2, 0});
  twin->SetLocalPosition({1, 2, 0});
  twin->SetLocalRotation(AngleAxis(40, glm::normalize(Vec3(1, 2, 3))));
  leaf->SetLocalPosition({0.3f, -1.7f, 0});
  (void)leaf->LocalToWorld();
  (void)twin->LocalToWorld();
  // The parents are turned differently but stand at the same version, so the first change below
  // shows whether a switch of parent is noticed by more than that number. With unequal versions it
  // would not test this, so the test stops here.
  ASSERT_EQ(top->PlacementVersion(), twin->PlacementVersion());

  const struct {
    const char* what;
    void (*change)(Node& top, Node& twin, Node& leaf);
  } changes[] = {
      {"it moves to a parent as often moved", [](Node&, Node& w, Node& l) { l.SetParent(w); }},
      {"it moves",
       [](Node&, Node&, Node& l) {
         l.SetLocalPosition({2.5f, 0.1f, 0.7f});
       }},
      {"it turns", [](Node&, Node&, Node& l) { l.SetLocalRotation(AngleAxis(33, kForward)); }},
      {"it moves once turned",
       [](Node&, Node&, Node& l) {
         l.SetPosition({-4, 7.25f, 0});
       }},
      {"it grows",
       [](Node&, Node&, Node& l) {
         l.SetLocalScale({1.5f, 0.5f, 1});
       }},
      {"its parent moves",
       [](Node&, Node& w, Node&) {
         w.SetLocalPosition({-0.7f, 3, 0});
       }},
      {"its parent turns", [](Node&, Node& w, Node&) { w.SetLocalRotation(AngleAxis(-71, kForward)); }},
      {"it goes back", [](Node& t, Node&, Node& l) { l.SetParent(t, Keep::World); }},
      {"it moves to the top", [](Node&, Node&, Node& l) { l.SetParent({}); }},
      {"it moves at the top",
       [](Node&, Node&, Node& l) {
         l.SetLocalPosition({9, -9, 0});
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change(*top, *twin, *leaf);
    // The local values are read after the change, since Keep::World may alter them. At the top
    // there is no parent, and this product is already the whole.
    Mat4 whole = Compose(leaf->LocalPosition(), leaf->LocalRotation(), leaf->LocalScale());
    if (leaf->Parent()) whole = leaf->Parent()->LocalToWorld() * whole;
    // Compares bits, not nearness: a shortcut that rounds differently from the full product fails.
    EXPECT_TRUE(SameBits(whole, leaf->LocalToWorld()));
    (void)leaf->LocalToWorld();
  }
}

// A kept measure answers only for what it was worked out from: each change to either node or to the rectangle shows.
TEST_F(Placement, AKeptRectangleInAnotherSpaceFollowsEachChange) {
  const Handle<Node> root = Spawn("{size: [300, 200], children: {Space: {at: [10, 0, 0]}, Bar: {size: [40, 8]}}}");
  const Handle<Node> space = root->Find("Space");
  const Handle<RectTransform> bar = root->Find("Bar")->GetRect();
  const Handle<RectTransform> other = Spawn("{size: [6, 6]}", root)->GetRect();
  // The calls below that take a measure share this one, so each meets what the previous one left
  // in it.
  RectTransform::Measure kept;
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"as it was", [] {}},
      {"the bar moves",
       [&] {
         bar->GetNode().SetPosition({5, -3, 0});
       }},
      {"the bar turns", [&] { bar->GetNode().SetLocalRotation(AngleAxis(30, kForward)); }},
      {"the space moves",
       [&] {
         space->SetLocalPosition({-7, 2, 0});
       }},
      {"the space scales",
       [&] {
         space->SetLocalScale({2, 0.5f, 1});
       }},
      {"the root moves both",
       [&] {
         root->SetLocalPosition({1, 1, 0});
       }},
      {"the bar grows",
       [&] {
         bar->SetSize({60, 8});
       }},
      {"the pivot changes",
       [&] {
         bar->SetPivot({0, 1});
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    // The first call must notice the change; the second finds nothing changed and may answer from
    // the measure. Both must equal the answer worked out without one.
    EXPECT_EQ(bar->RectIn(*space, kept), bar->RectIn(*space)) << what;
    EXPECT_EQ(bar->RectIn(*space, kept), bar->RectIn(*space)) << what << ", asked again";
  }
  // The measure now holds bar in Space, and after this line other in Space, so neither may be
  // given as the answer to the next question.
  EXPECT_EQ(other->RectIn(*space, kept), other->RectIn(*space)) << "another rectangle";
  EXPECT_EQ(bar->RectIn(*root, kept), bar->RectIn(*root)) << "another space";
}

// What every kept result is checked against: a sign of zero or a NaN must not pass for, or block, a match.
TEST(SameBits, TellsTheZerosApartAndFindsANaNTheSameAsItself) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Plain == has it the other way round: 0.0f == -0.0f is true, and a NaN does not equal itself.
  EXPECT_FALSE(SameBits(0.0f, -0.0f));
  EXPECT_TRUE(SameBits(nan, nan));
  EXPECT_FALSE(SameBits(Vec3(1, 2, 0), Vec3(1, 2, -0.0f)));
  EXPECT_TRUE(SameBits(Vec2(nan, 1), Vec2(nan, 1)));
  EXPECT_FALSE(SameBits(Quat(1, 0, 0, 0), Quat(1, 0, -0.0f, 0)));
  Mat4 other(1);
  // This element of the identity is 0, so the two matrices differ in one sign bit.
  other[3][2] = -0.0f;
  EXPECT_TRUE(SameBits(Mat4(1), Mat4(1)));
  EXPECT_FALSE(SameBits(Mat4(1), other));
  EXPECT_FALSE(SameBits(Color{1, 1, 1, 0}, Color{1, 1, 1, -0.0f}));
  EXPECT_TRUE(SameBits(Color{nan, 0, 0, 1}, Color{nan, 0, 0, 1}));
  EXPECT_FALSE(SameBits(std::array<float, 3>{1, 2, 3}, std::array<float, 3>{1, 2, 4}));
  EXPECT_FALSE(SameBits(Bounds{{0, 1, 2}, {1, 1, 0}}, Bounds{{0, 1, 2}, {1, 1, -0.0f}}));
  EXPECT_TRUE(SameBits(Bounds{{0, 1, 2}, {1, 1, 0}}, Bounds{{0, 1, 2}, {1, 1, 0}}));
}

}  // namespace
}  // namespace orehold
