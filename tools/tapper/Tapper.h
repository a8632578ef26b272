#pragma once

#include <cstdint>
#include <iosfwd>
#include <random>
#include <string>
#include <vector>

#include "playtest/Harness.h"

namespace orehold {

/// Taps, drags and waits at random anywhere in the window, as a child would, and every so often makes sure that the
/// main screen can still be reached by leaving whatever panels are open.
class Tapper {
 public:
  Tapper(Harness& game, std::uint64_t seed, std::ostream& out);

  /// False, with the reason told, at the first error logged or the first time that the main screen cannot be reached.
  bool Run(long actions, long checkEvery);

  /// Errors that contain one of these are told but do not fail the run.
  std::vector<std::string> forgiven;
  /// Where to keep a picture of the screen when the main screen cannot be reached; none where empty.
  std::string shotOnFault;

 private:
  void Act();
  /// Leaves panel after panel, for at most a minute of play.
  bool ReachMainScreen();
  bool Healthy();
  Vec2 AnyPoint();

  Harness& game;
  std::mt19937_64 random;
  std::ostream& out;
};

}  // namespace orehold
