/*
 * Checks the easing functions and the keyed curves that use them, whether parsed from data with an
 * ease per key or built with tangents.
 */
#include "engine/motion/Curve.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

TEST(Ease, RunsFromZeroToOneWithoutALeap) {
  for (const EnumMember& member : TypeOf<Ease>().members) {
    const auto ease = static_cast<Ease>(member.value);
    if (ease == Ease::Step) continue;
    // The range runs slightly past 0 and 1, so a leap at either end is caught too.
    for (float t = -0.01f; t < 1.01f; t += 0.001f) {
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.025f) << member.name << " at " << t;
    }
  }
  EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
  EXPECT_NEAR(Eased(Ease::InOutSine, 0.25f), 0.1464466f, 1e-6f);
  EXPECT_NEAR(Eased(Ease::InOutSine, 0.75f), 0.8535534f, 1e-6f);
}

TEST(Curve, EasesTowardsEachKeyAndHoldsItsEnds) {
  const Curve curve = Curve::FromData(Data::Parse("[[1, 2], [2, 4, InQuad], [3, 0, Step], [5, 8]]", "curve"));
  // A key's ease shapes the way towards it: at 1.5, InQuad gives 2 + 2 * 0.25 = 2.5, while Step
  // keeps 4 until time 3.
  for (const auto& [time, value] : {std::pair{0.0f, 2.0f}, {1.5f, 2.5f}, {2.99f, 4}, {3, 0}, {4, 4}, {5, 8}, {9, 8}}) {
    EXPECT_NEAR(curve.Evaluate(time), value, 1e-5f) << time;
  }
  EXPECT_EQ(Curve().Evaluate(1), 0);
  EXPECT_FLOAT_EQ(Curve::WithTangents({{0, 0}, {2, 1}}).Evaluate(0.5f), 0.15625f);
  // Both tangents equal the slope 6 / 2, so the curve is straight here.
  EXPECT_FLOAT_EQ(Curve::WithTangents({{0, 0, 3, 3}, {2, 6, 3, 3}}).Evaluate(0.5f), 1.5f);
  EXPECT_THROW(Curve::FromData(Data::Parse("[[1, 0], [0, 1]]", "curve")), ContentError);
}

}  // namespace
}  // namespace orehold
