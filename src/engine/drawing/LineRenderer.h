#pragma once

#include <span>
#include <vector>

#include "engine/drawing/Renderer.h"
#include "engine/drawing/Sprite.h"

namespace orehold {

/// Draws a ribbon through a row of points. Its sprite, if it has one, is stretched once along each segment.
class LineRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<LineRenderer>& type);

  int PositionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }
  Vec3 GetPosition(int index) const { return positions.at(static_cast<std::size_t>(index)); }
  void SetPosition(int index, Vec3 position) { positions.at(static_cast<std::size_t>(index)) = position; }
  /// Leaves the count as it is, and ignores what goes beyond it.
  void SetPositions(std::span<const Vec3> values);

  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  void Draw(DrawList& list) override;

  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;
  Handle<Sprite> sprite;
};

}  // namespace orehold
