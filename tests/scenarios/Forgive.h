#pragma once

#include "scenarios/Playthrough.h"

namespace orehold {

/// Takes the errors of panels that other parts of the game bring and that are not all there yet; any other error
/// fails the test.
inline void ForgiveMissingPanels(Playthrough& game) {
  for (const std::string& error : game.TakeErrors())
    EXPECT_THAT(error, testing::HasSubstr("there is no such template"));
}

}  // namespace orehold
