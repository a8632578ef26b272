#pragma once

#include <bit>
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

/// Whether two vectors or matrices of floats are the same to the bit, which also tells -0 from 0 and finds a NaN
/// equal to itself: what a kept result is checked against, so that it is the one a fresh reckoning would give.
template <glm::length_t C, glm::length_t R>
bool SameBits(const glm::mat<C, R, float>& a, const glm::mat<C, R, float>& b) {
  for (glm::length_t c = 0; c < C; ++c)
    for (glm::length_t r = 0; r < R; ++r)
      if (std::bit_cast<std::uint32_t>(a[c][r]) != std::bit_cast<std::uint32_t>(b[c][r])) return false;
  return true;
}

template <glm::length_t L>
bool SameBits(const glm::vec<L, float>& a, const glm::vec<L, float>& b) {
  for (glm::length_t i = 0; i < L; ++i)
    if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
  return true;
}

}  // namespace orehold
