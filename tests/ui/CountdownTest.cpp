/*
 * Checks the chest countdown on both sides of each change of form: 3601 seconds still show hours,
 * 3600 become 60 minutes, and zero or less is claimable.
 */
#include <gtest/gtest.h>

#include "ui/hud/HUDPanel.h"

namespace orehold {
namespace {

TEST(ChestCountdown, ShortensItsFormAsTheTimeRunsOut) {
  const std::pair<int, const char*> cases[] = {{3601, "01:00:01"}, {3600, "60分00秒"}, {61, "01分01秒"}, {60, "60秒"},
                                               {1, "01秒"},        {0, "可领取"},      {-5, "可领取"}};
  for (const auto& [remain, text] : cases) EXPECT_EQ(HUDPanel::CountdownText(remain), text) << remain;
}

}  // namespace
}  // namespace orehold
