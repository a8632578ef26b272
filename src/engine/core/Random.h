#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace orehold {

/// A small generator that gives the same numbers on every platform.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next();
  /// From `min` up to but not including `max`; `min` when there is nothing between them.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From 0 up to 1.
  float Value();
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t state;
};

/// The generator of the game's rules.
RandomStream& Random();
/// The generator of sparks and other decoration, kept apart so that what is in view never changes what happens.
RandomStream& CosmeticRandom();

}  // namespace orehold
