/*
 * Samples the polygon's bounds on a regular grid, keeps the points inside it in the node's space,
 * and picks among them at random. The points follow the node when it moves, but a polygon that
 * changes shape needs another Fill.
 */
#include "foundation/helpers/PolygonPoint.h"

#include "engine/core/Random.h"

namespace orehold {

OREHOLD_TYPE(PolygonPoint, Component);

void PolygonPoint::Describe(TypeBuilder<PolygonPoint>& type) {
  type.Field("density", &PolygonPoint::density)
      .Field("polygon", &PolygonPoint::polygon)
      .Field("px", &PolygonPoint::px)
      .Field("py", &PolygonPoint::py)
      .Method("Fill", &PolygonPoint::Fill);
}

void PolygonPoint::Fill() {
  if (!polygon) polygon = GetNode().GetComponent<PolygonCollider2D>();
  const Rect area = polygon->GetBounds();
  const auto perUnit = static_cast<float>(density);
  // The conversion drops fractions: at a density of 100, an area of 2.5 by 0.256 gives 250 columns
  // and 25 rows.
  const IVec2 grid(area.Size() * perUnit);
  const Mat4 toLocal = GetNode().WorldToLocal();
  const float depth = GetNode().Position().z;

  px.clear();
  py.clear();
  for (int column = 0; column < grid.x; ++column) {
    for (int row = 0; row < grid.y; ++row) {
      const Vec2 point = area.Min() + Vec2(column, row) / perUnit;
      if (!polygon->OverlapPoint(point)) continue;
      const Vec3 local = TransformPoint(toLocal, Vec3(point, depth));
      px.push_back(local.x);
      py.push_back(local.y);
    }
  }
}

Vec2 PolygonPoint::RandomPoint() {
  if (px.empty()) Fill();
  if (px.empty()) throw std::runtime_error(LogName() + " has no grid point inside its polygon");
  const auto index = static_cast<std::size_t>(Random().Range(0, static_cast<int>(px.size())));
  // Both lists are described fields and may be loaded unequal, so at() throws if py is the
  // shorter.
  return Vec2(GetNode().TransformPoint({px[index], py.at(index), 0}));
}

}  // namespace orehold
