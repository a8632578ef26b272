/*
 * Runs shafts of different kinds, in view and out of view, and compares the gold earned with the
 * line's own forecast.
 */
#include "EconomyTest.h"
#include "economy/summoners/BaseSummoner.h"

namespace orehold {
namespace {

struct Route {
  const char* name;
  int line;
  int level;
  bool inView;
};

// Found by googletest through the argument's namespace, so a failed case is printed by its name
// and view rather than as raw bytes.
void PrintTo(const Route& route, std::ostream* out) {
  *out << route.name << (route.inView ? " in view" : " out of view");
}

class Routes : public EconomyTest, public testing::WithParamInterface<Route> {};

// Each kind of route must earn, over a few minutes, what the card says that it earns.
TEST_P(Routes, PayWhatTheCardPromises) {
  const Route route = GetParam();
  BuildMine(route.line);
  Player().SetSummonerLevel(route.line, route.level);
  Player().SetHighestUnlockLevel(route.line, true);
  Line(route.line)->Run();
  if (route.inView) {
    LookAt(route.line);
  } else {
    LookAway();
  }
  // Time for the crew to be raised and spread out, so that the slow start isn't measured.
  RunFor(30);
  const double before = Gold();
  constexpr double kSeconds = 180;
  RunFor(kSeconds);
  const double expected = Line(route.line)->GetLineOutput() * kSeconds;
  // Without this a line that promised and paid nothing would pass the next check. The 15 percent
  // leaves room for loads still under way.
  EXPECT_GT(expected, 0);
  EXPECT_NEAR(Gold() - before, expected, expected * 0.15);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Routes,
                         testing::Values(Route{"carried", 1, 5, true}, Route{"carried", 1, 5, false},
                                         Route{"pushed", 2, 40, true}, Route{"on the spot", 3, 1, true},
                                         Route{"on the spot", 3, 40, false}, Route{"smelted", 4, 22, true},
                                         Route{"hauled", 5, 1, true}, Route{"hauled", 5, 40, false}));

}  // namespace
}  // namespace orehold
