#pragma once

#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"

namespace orehold {

class Node;

/// A placement in the plane that can be multiplied with another. Its last column is its origin.
using Placement = glm::mat3;

/// Scales, then turns, then moves.
inline Placement PlacementOf(Vec2 at, float degrees, Vec2 scale) {
  const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
  return {Vec3(cosine, sine, 0) * scale.x, Vec3(-sine, cosine, 0) * scale.y, Vec3(at, 1)};
}

/// The length of a layout pixel in a node's space: 1 on and below a rectangle, and a hundredth in the world.
float PixelLengthIn(const Node* space);

}  // namespace orehold
