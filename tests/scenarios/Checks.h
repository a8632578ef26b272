#pragma once

#include "foundation/messages/MsgCenter.h"
#include "scenarios/Playthrough.h"

namespace orehold {

/// Takes the errors of panels that other parts of the game bring and that are not all there yet; any other error
/// fails the test.
inline void ForgiveMissingPanels(Playthrough& game) {
  for (const std::string& error : game.TakeErrors())
    EXPECT_THAT(error, testing::HasSubstr("there is no such template"));
}

/// Counts a message as it is sent, for as long as the game runs.
struct Heard {
  explicit Heard(MsgType type) {
    MsgCenter::Instance().RegisterObserver(type,
                                           Callback<MsgType, const Args&>([this](MsgType, const Args&) { ++count; }));
  }
  int count = 0;
};

}  // namespace orehold
