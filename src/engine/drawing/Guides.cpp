#include "engine/drawing/Guides.h"

namespace orehold {

void Guides::DrawLine(Vec3 from, Vec3 to) {
  lines.push_back({TransformPoint(matrix, from), TransformPoint(matrix, to), color, layer});
}

void Guides::DrawWireBox(Vec3 center, Vec3 size) {
  // A corner's number has a bit for each axis on which it lies at the high end.
  const auto corner = [&](int bits) { return center + (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size; };
  for (int bits = 0; bits < 8; ++bits) {
    for (const int axis : {1, 2, 4}) {
      if (!(bits & axis)) DrawLine(corner(bits), corner(bits | axis));
    }
  }
}

void Guides::DrawWireSphere(Vec3 center, float radius) {
  constexpr int kSegments = 36;
  for (const auto& [axis, spoke] : {std::pair{kForward, kRight}, {kUp, kRight}, {kRight, kUp}}) {
    const Quat step = AngleAxis(360.0f / kSegments, axis);
    Vec3 reach = spoke * radius;
    for (int i = 0; i < kSegments; ++i, reach = step * reach) DrawLine(center + reach, center + step * reach);
  }
}

}  // namespace orehold
