/*
 * Works out a rectangle from anchors, pivot and size delta within the parent's rectangle. The
 * setters for these store their value and call Refresh, which updates the size here and the anchor
 * point on the node, then passes on to child rectangles. Moving by the anchored position changes
 * only the node's offset and needs no layout.
 */
#include "engine/scene/RectTransform.h"

#include <limits>

namespace orehold {

OREHOLD_TYPE(RectTransform, Component);

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

// A square of side 100 turned by 45 degrees gives a rectangle about 141 on a side.
Rect RectTransform::RectIn(const Node& space) const {
  const Bounds local{Vec3(LocalRect().Center(), 0), Vec3(size / 2.0f, 0)};
  const Bounds there = local.Transformed(space.WorldToLocal() * GetNode().LocalToWorld());
  return Rect::FromCorners(Vec2(there.Min()), Vec2(there.Max()));
}

Rect RectTransform::RectIn(const Node& space, Measure& last) const {
  const Mat4& outer = space.WorldToLocal();
  const Mat4& world = GetNode().LocalToWorld();
  if (last.known && SameBits(last.space, outer) && SameBits(last.world, world) && SameBits(last.size, size) &&
      SameBits(last.pivot, pivot)) {
    return last.rect;
  }
  last.known = true;
  last.space = outer;
  last.world = world;
  last.size = size;
  last.pivot = pivot;
  return last.rect = RectIn(space);
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
  Node& node = GetNode();
  const Vec3 offset(value, node.offset.z);
  if (std::exchange(node.offset, offset) != offset) node.MarkMoved();
}

void RectTransform::SetSizeDelta(Vec2 value) {
  sizeDelta = value;
  Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
  pivot = value;
  Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Uses the sizeDelta just stored, so the order matters. Offsets (10, 20) and (-10, -20) give a
  // delta of (-20, -40) and, with a centred pivot, a position of (0, 0).
  SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::FillParent() {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets({}, {});
}

void RectTransform::Refresh() {
  Node& node = GetNode();
  const Rect frame = node.parent->rect ? node.parent->rect->LocalRect() : Rect();
  // In a parent of 200 by 100, anchors from 0 to 1 and a delta of (-20, -10) give 180 by 90.
  size = frame.Size() * (anchorMax - anchorMin) + sizeDelta;

  const Vec2 anchorPoint = frame.Min() + frame.Size() * glm::mix(anchorMin, anchorMax, pivot);
  if (std::exchange(node.anchorPoint, anchorPoint) != anchorPoint) node.MarkMoved();

  // Compares the whole rectangle, not just the size, because a new pivot shifts the corner that
  // the children's anchors are measured from.
  if (std::exchange(laidOut, LocalRect()) == LocalRect()) return;
  for (const auto& child : node.children) {
    if (child->rect) child->rect->Refresh();
  }
}

}  // namespace orehold
