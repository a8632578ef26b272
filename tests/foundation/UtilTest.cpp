/*
 * Checks the helpers of Util and Framework, and the reading of dictionaries and curves from
 * content. Small scenes and literal values are used whose right answers can be worked out by hand.
 */
#include "engine/queries/BoxCollider.h"
#include "engine/scene/RectTransform.h"
#include "foundation/utilities/Coord.h"
#include "foundation/utilities/FrameworkUtil.h"
#include "foundation/utilities/SerializableDictionary.h"
#include "foundation/utilities/Util.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::ElementsAre;
namespace Framework = ExtensionX::Util;

using Utilities = EngineTest;

TEST_F(Utilities, TheGameClockCountsWholeSecondsFrom2000) {
  // Milliseconds are dropped. The 26 years to 2026 hold 9497 days, and 9497 * 86400 is 820540800;
  // the seconds up to 2100 exceed an int and stop at its maximum.
  const std::pair<LocalTime::Fields, int> cases[] = {
      {{2000, 1, 1, 0, 0, 0, 999}, 0}, {{2026, 1, 1}, 820540800}, {{2100, 1, 1}, std::numeric_limits<int>::max()}};
  for (const auto& [time, seconds] : cases) {
    host.SetLocalTime(LocalTime::From(time));
    EXPECT_EQ(Util::CurrentTimeToSeconds(), seconds);
  }
}

TEST_F(Utilities, NormalizeStretchesARectangleOverItsParent) {
  const Handle<Node> inner =
      Spawn("{size: [300, 200], children: {Inner: {at: [5, 6, 7], size: [9, 9], pivot: [0, 0], scale: 2}}}")->Child(0);
  Util::Normalize(inner);
  // The rectangle is centred on the parent's origin, from -150 to 150 and from -100 to 100, with
  // nothing left of the old offset, pivot or scale.
  EXPECT_EQ(inner->GetRect()->RectIn(*inner->Parent()), (Rect{-150, -100, 300, 200}));
  EXPECT_EQ(inner->LocalPosition(), Vec3());
}

TEST_F(Utilities, SearchesPreferTheNearerNode) {
  const Handle<Node> root = Spawn("children: {A: {children: {X: {children: {X: {}}}}}, X: {}}");
  EXPECT_EQ(Util::FindChildRecursive(root, "X"), root->Find("X"));
  // The root's own X has no child X, so the search for the whole path has to go on below A.
  EXPECT_EQ(Util::FindChildRecursive(root, "X/X"), root->Find("A/X/X"));
  // The X inside A/X is missing from the result, as the search does not go below a match.
  EXPECT_THAT(Util::GetAllChild(root, "X"), ElementsAre(root->Find("A/X"), root->Find("X")));
}

TEST_F(Utilities, TheNearestReachablePointKeepsToTheMaskAndTheDistance) {
  Spawn(
      "NavMesh: {vertices: [[0, 0, 0], [4, 0, 0], [0, 0, 4], [4, 0, 4]], indices: [0, 1, 2, 1, 3, 2], areas: [0, 3]}");
  // The two triangles meet along x + z = 4, and the point lies 2 above the one of area 0. A mask
  // of area 3 alone moves the answer to that shared edge, and a reach of 1 finds nothing, which
  // gives the point back unchanged.
  EXPECT_THAT(Util::GetNearestReachable({1, 2, 1}, 5, -1), IsNear(Vec3(1, 0, 1)));
  EXPECT_THAT(Util::GetNearestReachable({1, 2, 1}, 5, 1 << 3), IsNear(Vec3(2, 0, 2)));
  EXPECT_THAT(Util::GetNearestReachable({1, 2, 1}, 1, -1), IsNear(Vec3(1, 2, 1)));
  EXPECT_THROW(Spawn("NavMesh: {vertices: [[0, 0, 0]], indices: [0, 1, 2]}"), ContentError);
}

TEST_F(Utilities, SeededDrawsRepeatAndIdsDoNot) {
  EXPECT_EQ(Framework::Range(1, 3, 3), 3);
  const int draw = Framework::RandomInt(7);
  const std::int64_t id = Framework::GenerateId();
  EXPECT_EQ(Framework::RandomInt(7), draw);
  EXPECT_NE(Framework::GenerateId(), id);
  EXPECT_TRUE(std::isfinite(Framework::RandomFloat(7)));
}

TEST_F(Utilities, EveryColourByteSurvivesTheRoundTrip) {
  EXPECT_EQ(Framework::HexToRGBA(0xFF000080), (Color{1, 0, 0, 128 / 255.0f}));
  // The multiplication puts the same byte into all four channels, 0x80 becoming 0x80808080, so
  // each channel meets each value.
  for (std::uint32_t byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(Framework::RGBAToHex(Framework::HexToRGBA(byte * 0x01010101)), byte * 0x01010101);
  }
}

TEST_F(Utilities, AScanServesItsCallbacksOnceAndMakesTypesKnownByName) {
  // This must come before the scan, after which an unknown name gives null instead of throwing.
  EXPECT_THROW(Framework::CreateInstance("BoxCollider"), std::logic_error);
  int met = 0;
  Framework::AddScan([&](const TypeInfo& type, const Framework::Assembly&) { met += type.name == "Timer"; });
  Framework::StartScan();
  Framework::StartScan();
  EXPECT_EQ(met, 1);

  const auto box = Framework::CreateInstance("boxcollider", {Data::Parse("[1, 2, 3]", "")});
  EXPECT_EQ(dynamic_cast<BoxCollider&>(*box).Center(), Vec3(1, 2, 3));
  EXPECT_EQ(Framework::CreateInstance("Nothing"), nullptr);
}

TEST_F(Utilities, DictionariesAndCoordsAreReadFromContent) {
  const auto names =
      ReadValue<SerializableDictionary<int, std::string>>(Data::Parse("{keys: [2, 1, 3], values: [b, a]}", ""));
  // Keys and values pair up by position, and the key 3, which has no value, is dropped.
  EXPECT_THAT(names, ElementsAre(testing::Pair(1, "a"), testing::Pair(2, "b")));
  const auto coord = ReadValue<Coord>(Data::Parse("{maxX: 10, minY: 2, maxY: 6, curve: [[0, 0], [1, 1, Linear]]}", ""));
  // 2.5 is a quarter of the way to maxX, and a quarter of the way from 2 to 6 is 3.
  EXPECT_FLOAT_EQ(coord.GetValue(2.5f), 3);
}

}  // namespace
}  // namespace orehold
