#pragma once

#include <span>

#include "platform/device/MiscHelp.h"

namespace orehold::SDK {

/// Makes the device vibrate, for times given in seconds.
class Misc {
 public:
  /// Ignored while the one before it still runs.
  static void Vibrator(float t);
  /// A pattern as MiscHelp plays it. One of fewer than two entries is ignored.
  static void ContinueVibrator(std::span<const float> t, int loop);
  static void CancelVibrator() { MiscHlpe().CancelVibrator(); }

  static MiscHelp& MiscHlpe();

 private:
  MiscHelp miscHlpe;
  /// The game time before which a single vibration is ignored.
  float nextTime = 0;
  float cd = 0;
};

}  // namespace orehold::SDK
