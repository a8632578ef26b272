#pragma once

#include "engine/motion/Curve.h"
#include "engine/types/TypeBuilder.h"

namespace orehold {

/// Maps one range of numbers onto another through a curve that runs from 0 to 1.
struct Coord {
  static void Describe(TypeBuilder<Coord>& type) {
    type.Field("minX", &Coord::minX)
        .Field("maxX", &Coord::maxX)
        .Field("minY", &Coord::minY)
        .Field("maxY", &Coord::maxY)
        .Field("curve", &Coord::curve);
  }

  float GetValue(float x) const { return LerpUnclamped(minY, maxY, curve.Evaluate((x - minX) / (maxX - minX))); }
  float MinY() const { return minY; }

  float minX = 0;
  float maxX = 1;
  float minY = 0;
  float maxY = 1;
  Curve curve;
};

}  // namespace orehold
