/*
 * Draws a ribbon as one quad per segment, widened to both sides of the points and turned by the
 * list's flattened view of them. Width and colour run from start to end by the index of the point,
 * not by the distance covered. The bounds are padded by half the larger width.
 */
#include "engine/drawing/LineRenderer.h"

#include "engine/drawing/DrawList.h"
#include "engine/drawing/PointBounds.h"

namespace orehold {

OREHOLD_TYPE(LineRenderer, Renderer);

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
  type.Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("sprite", &LineRenderer::sprite);
}

void LineRenderer::SetPositions(std::span<const Vec3> values) {
  // With fewer values than points, the remaining points keep their old positions.
  std::copy_n(values.begin(), std::min(values.size(), positions.size()), positions.begin());
}

Bounds LineRenderer::LocalBounds() const {
  const Bounds bounds = BoundsAround(positions, std::max(startWidth, endWidth) / 2);
  return useWorldSpace ? bounds.Transformed(GetNode().WorldToLocal()) : bounds;
}

Bounds LineRenderer::WorldBounds() const {
  // Points already in the world need no trip through the node's matrix and back.
  return useWorldSpace ? BoundsAround(positions, std::max(startWidth, endWidth) / 2) : Renderer::WorldBounds();
}

void LineRenderer::Draw(DrawList& list) {
  if (positions.size() < 2) return;
  // DrawQueue has set the node's matrix, which would move world points a second time.
  if (useWorldSpace) list.SetTransform(Mat4());

  const std::size_t last = positions.size() - 1;
  const auto heading = [&](std::size_t segment) {
    return Vec2(Normalized(Vec3(list.Flatten(positions[segment + 1] - positions[segment]), 0)));
  };
  // Reaches from a point to the ribbon's left edge, halving the bend there.
  const auto sideAt = [&](std::size_t i) {
    // An inner point adds the headings of the segments on both sides, while an end point counts
    // its only segment twice. With three points, point 1 uses segments 0 and 1, and point 2 uses
    // segment 1 twice.
    const Vec2 along = heading(i == 0 ? 0 : i - 1) + heading(std::min(i, last - 1));
    return Normalized({-along.y, along.x, 0}) * Lerp(startWidth, endWidth, static_cast<float>(i) / last) / 2.0f;
  };
  const auto corner = [&](std::size_t i, Vec3 side, Vec2 inSprite) {
    return Vertex{positions[i] + side, sprite ? sprite->UvAt(inSprite) : Vec2(),
                  Lerp(startColor, endColor, static_cast<float>(i) / last)};
  };

  for (std::size_t i = 0; i < last; ++i) {
    // Neighbouring quads get the same side at their shared point, so they meet without a gap.
    const Vec3 from = sideAt(i), to = sideAt(i + 1);
    list.AddQuad(sprite ? sprite->texture : nullptr, {corner(i, -from, {0, 0}), corner(i + 1, -to, {1, 0}),
                                                      corner(i + 1, to, {1, 1}), corner(i, from, {0, 1})});
  }
}

}  // namespace orehold
