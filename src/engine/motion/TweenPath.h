#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace orehold {

enum class PathType { Linear, CatmullRom };

/// A line through points that is travelled at an even speed.
class TweenPath {
 public:
  /// `resolution` is the number of pieces in which each curved stretch is measured.
  void Set(std::span<const Vec3> waypoints, PathType pathType, int resolution);
  void Clear() { points.clear(); }
  bool IsEmpty() const { return points.empty(); }

  /// Puts `start` before the points, unless it is the first of them, and measures the whole.
  void BeginAt(Vec3 start);
  /// The point after that share of the length.
  Vec3 At(float share) const;

 private:
  Vec3 AtPiece(float piece) const;

  std::vector<Vec3> points;
  /// From the start to each boundary between pieces.
  std::vector<float> distances;
  PathType type = PathType::Linear;
  int piecesPerStretch = 1;
};

}  // namespace orehold
