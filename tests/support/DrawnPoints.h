#pragma once

#include <array>
#include <vector>

#include "engine/drawing/DrawList.h"
#include "engine/drawing/Screenshot.h"

namespace orehold {

/// Every point of the frame, batch after batch, with its shade and texture coordinates.
inline std::vector<std::array<float, 8>> DrawnPoints() {
  std::vector<std::array<float, 8>> points;
  for (const DrawList::Batch& batch : Screenshot::BuildDrawList().Batches()) {
    for (const DrawList::Point& point : batch.points) {
      const Pixel shade = point.color;
      points.push_back({point.position.x, point.position.y, point.uv.x, point.uv.y, float(shade.r), float(shade.g),
                        float(shade.b), float(shade.a)});
    }
  }
  return points;
}

}  // namespace orehold
