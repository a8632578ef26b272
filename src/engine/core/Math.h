#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace orehold {

// x points right, y up and z away from the viewer. Angles are in degrees. Vectors start at zero, rotations and
// matrices at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Layout pixels in one world unit.
inline constexpr float kPixelsPerUnit = 100;

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

/// An upright rectangle. Its low edges belong to it and its high edges do not.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Rect Intersection(const Rect& other) const {
    return FromCorners(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
  }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  bool operator==(const Rect&) const = default;
};

/// A box along the world's axes.
struct Bounds {
  Vec3 center;
  Vec3 extents;

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
  }
  /// The smallest such box around this one once `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// +1 for zero.
inline float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-37f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
inline Color LerpUnclamped(const Color& from, const Color& to, float t) {
  return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
          LerpUnclamped(from.a, to.a, t)};
}
/// `t` is held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// Same to the bit: stricter than equal by value, since it tells -0 from 0 and finds a NaN equal to itself. A kept
// result is checked so against what it was worked out from, so that it is always the one a fresh reckoning gives.

inline bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

namespace detail {

/// Where the bits of two sets of numbers differ, gathered without a branch for each number.
inline std::uint32_t BitsApart(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) ^ std::bit_cast<std::uint32_t>(b);
}

template <glm::length_t L>
std::uint32_t BitsApart(const glm::vec<L, float>& a, const glm::vec<L, float>& b) {
  std::uint32_t apart = 0;
  for (glm::length_t i = 0; i < L; ++i) apart |= BitsApart(a[i], b[i]);
  return apart;
}

}  // namespace detail

template <glm::length_t L>
bool SameBits(const glm::vec<L, float>& a, const glm::vec<L, float>& b) {
  return detail::BitsApart(a, b) == 0;
}

template <glm::length_t C, glm::length_t R>
bool SameBits(const glm::mat<C, R, float>& a, const glm::mat<C, R, float>& b) {
  std::uint32_t apart = 0;
  for (glm::length_t c = 0; c < C; ++c) apart |= detail::BitsApart(a[c], b[c]);
  return apart == 0;
}

template <std::size_t N>
bool SameBits(const std::array<float, N>& a, const std::array<float, N>& b) {
  using Bits = std::array<std::uint32_t, N>;
  return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

inline bool SameBits(const Quat& a, const Quat& b) {
  return (detail::BitsApart(a.x, b.x) | detail::BitsApart(a.y, b.y) | detail::BitsApart(a.z, b.z) |
          detail::BitsApart(a.w, b.w)) == 0;
}

inline bool SameBits(const Bounds& a, const Bounds& b) {
  return (detail::BitsApart(a.center, b.center) | detail::BitsApart(a.extents, b.extents)) == 0;
}

/// Colours are compared often while drawing, so all four channels at once.
inline bool SameBits(const Color& a, const Color& b) {
  using Bits = std::array<std::uint64_t, 2>;
  const Bits x = std::bit_cast<Bits>(a), y = std::bit_cast<Bits>(b);
  return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
}

inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
/// A step of at most `distance` that never passes `to`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float distance);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0)); }
/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 translation, Quat rotation, Vec3 scale);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The shortest turn from one direction to another. Opposite directions turn about the vertical where they can.
Quat FromToRotation(Vec3 from, Vec3 to);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace orehold
