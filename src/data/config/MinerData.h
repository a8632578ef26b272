#pragma once

#include <string>

namespace orehold {

/// A kind of miner at one level of one line.
struct MinerData {
  int id = 0;
  std::string res;
  std::string icon;
  float speed = 0;
  /// The route kind, as in MinerCfg.
  int life = 0;
  /// Seconds of one work step.
  float workSpeed = 0;
  /// Gold of one payout.
  double output = 0;
};

}  // namespace orehold
