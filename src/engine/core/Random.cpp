/*
 * Advances a 64-bit state, mixes it into a number and derives ranges, fractions and points from
 * that. The two shared streams live in one service, seeded from the running game's options.
 */
#include "engine/core/Random.h"

#include <numbers>

#include "engine/core/Runtime.h"

namespace orehold {
namespace {

struct Generators {
  RandomStream rules{Runtime::Current().options.seed};
  RandomStream cosmetic{~Runtime::Current().options.seed};
};

}  // namespace

std::uint64_t RandomStream::Next() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because max - min can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

// Keeps 24 bits, which a float holds exactly, so the result never rounds up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

Vec2 RandomStream::InsideUnitCircle() {
  const float angle = Value() * 2 * std::numbers::pi_v<float>;
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

RandomStream& Random() { return Service<Generators>().rules; }
RandomStream& CosmeticRandom() { return Service<Generators>().cosmetic; }

}  // namespace orehold
