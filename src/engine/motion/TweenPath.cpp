/*
 * Turns waypoints into a line on which equal shares mean equal distances. Set stores the points,
 * and BeginAt then measures them piece by piece into a table of running lengths. At searches that
 * table, so it needs both calls first.
 */
#include "engine/motion/TweenPath.h"

#include <utility>

namespace orehold {

void TweenPath::Set(std::span<const Vec3> waypoints, PathType pathType, int resolution) {
  points.assign(waypoints.begin(), waypoints.end());
  type = pathType;
  piecesPerStretch = type == PathType::Linear ? 1 : std::max(resolution, 1);
}

void TweenPath::BeginAt(Vec3 start) {
  // A lone point gets the start before it even when the two coincide, because AtPiece needs two
  // points.
  if (points.size() == 1 || SqrLength(points.front() - start) > 1e-8f) points.insert(points.begin(), start);
  distances.assign(1, 0);
  const int pieces = (static_cast<int>(points.size()) - 1) * piecesPerStretch;
  Vec3 last = points.front();
  for (int piece = 1; piece <= pieces; ++piece) {
    const Vec3 next = AtPiece(static_cast<float>(piece));
    distances.push_back(distances.back() + glm::distance(std::exchange(last, next), next));
  }
}

Vec3 TweenPath::At(float share) const {
  const float distance = Clamp01(share) * distances.back();
  // The first boundary strictly beyond the distance, so pieces of no length are passed over and
  // the divisor below is never zero.
  const auto after = std::ranges::upper_bound(distances, distance);
  if (after == distances.end()) return points.back();
  const auto before = after - 1;
  return AtPiece(static_cast<float>(before - distances.begin()) + (distance - *before) / (*after - *before));
}

Vec3 TweenPath::AtPiece(float piece) const {
  const float place = piece / static_cast<float>(piecesPerStretch);
  // The very end of the line stays in the last stretch, with t = 1.
  const std::size_t i = std::min(static_cast<std::size_t>(place), points.size() - 2);
  const float t = place - static_cast<float>(i);
  const Vec3 from = points[i], to = points[i + 1];
  if (type == PathType::Linear) return LerpUnclamped(from, to, t);

  const Vec3 leaving = i > 0 ? (to - points[i - 1]) / 2.0f : to - from;
  const Vec3 arriving = i + 2 < points.size() ? (points[i + 2] - from) / 2.0f : to - from;
  return LerpUnclamped(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

}  // namespace orehold
