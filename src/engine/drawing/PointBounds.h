#pragma once

#include <span>

#include "engine/core/Math.h"

namespace orehold {

/// The smallest box around some points, grown by `margin` on every side.
inline Bounds BoundsAround(std::span<const Vec3> points, float margin = 0) {
  if (points.empty()) return {};
  Vec3 min = points[0], max = min;
  for (const Vec3& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return {(min + max) / 2.0f, (max - min) / 2.0f + margin};
}

}  // namespace orehold
