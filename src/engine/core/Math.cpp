/*
 * Holds the longer box, vector and rotation helpers. Normalized answers zero for a vector without
 * a direction, and the rotation builders test for that zero to pick a fallback instead of dividing
 * by it.
 */
#include "engine/core/Math.h"

namespace orehold {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Vec3 reach;
  // Absolute values add up the farthest corner: extents of 1 turned 45 degrees about z reach about
  // 1.41 along x and y.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
  return {TransformPoint(matrix, center), reach};
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec3();
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float distance) {
  const float gap = glm::distance(from, to);
  return gap == 0 || gap <= distance ? to : from + (to - from) / gap * distance;
}

Mat4 Compose(Vec3 translation, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(translation, 1)};
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  // Looking straight up or down, y and z turn about the same line, so z is set to 0 and y takes
  // the whole turn.
  const Vec3 radians = std::abs(sinX) < 0.99999f
                           ? Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                           : Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0);
  return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // Adding 1 to the cosine halves the angle once normalised. For opposite directions all four
  // parts near zero, hence the separate half turn below.
  if (cosine > -0.999999f) return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
  const Vec3 axis = Normalized(kUp - a * a.y);
  return {0, axis == Vec3() ? kForward : axis};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(glm::cross(Normalized(up), z));
  if (x == Vec3()) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

}  // namespace orehold
