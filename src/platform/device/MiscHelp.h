#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace orehold {

/// Drives the device's motor, for times given in milliseconds. Each request replaces the one before.
class MiscHelp : public Object {
 public:
  MiscHelp();

  void Vibrator(std::int64_t milliseconds);
  /// The entries are a rest, a vibration, a rest and so on. After the last it goes on at the entry `repeat`, and ends
  /// when there is no such entry.
  void ContinueVibrator(std::vector<std::int64_t> milliseconds, int repeat);
  void CancelVibrator();

 private:
  void PlayPattern();

  std::vector<std::int64_t> pattern;
  std::size_t nextEntry = 0;
  std::size_t repeatFrom = 0;
  /// In real seconds.
  double nextEntryAt = 0;
};

}  // namespace orehold
