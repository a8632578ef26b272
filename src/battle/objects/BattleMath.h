#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Math.h"

namespace orehold {

/// The squared distance between two points seen from above.
inline float GroundDistanceSqr(Vec3 a, Vec3 b) { return SqrLength({a.x - b.x, 0, a.z - b.z}); }

/// The whole part of a figure, which stops at the limits of an int and never wraps round.
inline int Saturated(double value) {
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int SaturatedSum(std::int64_t a, std::int64_t b) { return Saturated(static_cast<double>(a + b)); }

/// A figure raised by a share of itself and rounded up, in single precision like the balance formulas.
inline int Boosted(int value, float share) { return Saturated(std::ceil((share + 1) * static_cast<float>(value))); }

}  // namespace orehold
