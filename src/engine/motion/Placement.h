#pragma once

#include <glm/mat3x2.hpp>

#include "engine/core/Math.h"

namespace orehold {

class Node;

/// A placement in the plane: its columns are the x axis, the y axis and the origin, as the draw list takes them.
using Placement = glm::mat3x2;

/// Scales, then turns, then moves.
inline Placement PlacementOf(Vec2 at, float degrees, Vec2 scale) {
  const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, at};
}

/// `inner` placed by `outer`. The sums run in the order of a product of 3 × 3 matrices, whose bottom row would add
/// nothing but zeros.
inline Placement Compose(const Placement& outer, const Placement& inner) {
  return {outer[0] * inner[0].x + outer[1] * inner[0].y, outer[0] * inner[1].x + outer[1] * inner[1].y,
          outer[0] * inner[2].x + outer[1] * inner[2].y + outer[2]};
}

/// Where `point` lands.
inline Vec2 Placed(const Placement& placement, Vec2 point) {
  return placement[0] * point.x + placement[1] * point.y + placement[2];
}

/// The length of a layout pixel in a node's space: 1 on and below a rectangle, and a hundredth in the world.
float PixelLengthIn(const Node* space);

}  // namespace orehold
