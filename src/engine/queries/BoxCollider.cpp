/*
 * Answers queries against a box in its node's own space, where its sides lie along the axes, and
 * leaves turning and scaling to the node's transform.
 */
#include "engine/queries/BoxCollider.h"

#include <limits>

#include "engine/drawing/Guides.h"
#include "engine/scene/Node.h"

namespace orehold {

OREHOLD_TYPE(BoxCollider, Collider);

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void BoxCollider::SetBox(Vec3 newCenter, Vec3 newSize) {
  center = newCenter;
  size = newSize;
  // Drops the cached bounds, which otherwise are renewed only when the node's placement changes.
  OnValidate();
}

Vec3 BoxCollider::ClosestPoint(Vec3 point) const {
  return GetNode().TransformPoint(LocalBounds().ClosestPoint(GetNode().InverseTransformPoint(point)));
}

void BoxCollider::OnDrawGuides(Guides& guides) {
  guides.color = {0.55f, 0.95f, 0.55f};
  guides.matrix = GetNode().LocalToWorld();
  guides.DrawWireBox(center, size);
}

// Keeps the latest entry and the earliest exit over the three axes. With sides at -0.5 and 0.5,
// origin -2 and direction 2, an axis yields 0.75 and 1.25.
std::optional<float> BoxCollider::Entry(const Ray& local) const {
  const Bounds box = LocalBounds();
  float exit = std::numeric_limits<float>::infinity();
  float entry = -exit;
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.Min()[axis] - local.origin[axis];
    const float high = box.Max()[axis] - local.origin[axis];
    const float step = local.direction[axis];
    if (step == 0) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    entry = std::max(entry, std::min(low / step, high / step));
    exit = std::min(exit, std::max(low / step, high / step));
  }
  // A negative entry means that the box holds the origin or lies behind it. A ray with no
  // direction leaves it at minus infinity.
  return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace orehold
