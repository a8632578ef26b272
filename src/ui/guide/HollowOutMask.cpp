/*
 * Draws a dimming sheet with a rectangular hole over a target, and decides which touches the sheet
 * catches. The hole is stored as two corners in the mask's own space, measured by Refresh whenever
 * the target is set, moves, or is asked to be measured again; Draw then only reads them. Touch
 * tests do not use those corners but measure the target afresh at each call.
 */
#include "ui/guide/HollowOutMask.h"

#include <array>

#include "engine/drawing/DrawList.h"
#include "engine/widgets/ScreenSpace.h"

namespace orehold {

OREHOLD_TYPE(HollowOutMask, Graphic);

void HollowOutMask::Describe(TypeBuilder<HollowOutMask>& type) {
  type.Field("_target", &HollowOutMask::_target).Method("RefreshView", &HollowOutMask::RefreshView);
}

void HollowOutMask::Awake() { _cacheTrans = GetNode().GetRect(); }

void HollowOutMask::SetTarget(Handle<RectTransform> target) {
  _target = target;
  _canRefresh = true;
  Refresh();
}

void HollowOutMask::RefreshView() {
  _canRefresh = true;
  Refresh();
}

void HollowOutMask::LateUpdate() {
  if (!_target) return;
  const std::uint32_t placement = _target->GetNode().PlacementVersion();
  // The version number spares a new measurement in frames where the target has not been placed
  // anew.
  if (placement == seenPlacement) return;
  seenPlacement = placement;
  _canRefresh = true;
  Refresh();
}

void HollowOutMask::Refresh() {
  // Takes the flag and clears it in one step, so each request leads to one measurement; callers
  // must set it first.
  if (!std::exchange(_canRefresh, false)) return;
  if (!_target) return SetCorners({}, {});
  const Rect hole = _target->RectIn(GetNode());
  SetCorners({hole.Min(), 0}, {hole.Max(), 0});
}

void HollowOutMask::SetCorners(Vec3 min, Vec3 max) {
  // The mesh is made anew at each drawing, so storing the corners is all that marks it for redrawing.
  _targetMin = min;
  _targetMax = max;
}

void HollowOutMask::Draw(DrawList& list) {
  const Rect outer = LocalRect();
  if (outer.IsEmpty()) return;
  // Zero corners mean no hole, so the whole area is filled.
  if (_targetMin == Vec3{} && _targetMax == Vec3{}) return list.AddSolid(outer, color);

  const Vec2 lo = outer.Min();
  const Vec2 hi = outer.Max();
  const auto at = [&](float x, float y) { return Vertex{{x, y, 0}, {}, color}; };
  const std::array<Vertex, 8> vertices = {
      at(lo.x, hi.y),
      at(hi.x, hi.y),
      at(hi.x, lo.y),
      at(lo.x, lo.y),  // the outer corners, from the top left
      at(_targetMin.x, _targetMax.y),
      at(_targetMax.x, _targetMax.y),  // and the hole's
      at(_targetMax.x, _targetMin.y),
      at(_targetMin.x, _targetMin.y),
  };
  // Eight triangles, two for each side of the frame, and none over the hole. The first six indices
  // make the top strip: 4, 0, 1 and 4, 1, 5 join the hole's upper edge to the outer one.
  static constexpr std::array<int, 24> kFrame = {4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6,
                                                 6, 2, 3, 6, 3, 7, 7, 3, 0, 7, 0, 4};
  list.AddTriangles({}, vertices, kFrame);
}

void HollowOutMask::SetWayOut(Handle<RectTransform> wayOut) { _wayOut = wayOut; }

bool HollowOutMask::IsRaycastLocationValid(Vec2 screenPoint, Handle<Camera> camera) const {
  if (!_target) return true;
  const auto within = [&](Handle<RectTransform> rect) {
    // A hidden control opens no gap, so touches at its place are caught by the mask.
    if (!rect || !rect->GetNode().IsActiveInHierarchy()) return false;
    const std::optional<Vec2> local = ScreenSpace::ToLocal(rect->GetNode(), screenPoint, camera);
    return local && rect->LocalRect().Contains(*local);
  };
  // True means that the mask catches the touch; false lets it pass to what lies beneath.
  return !within(_target) && !within(_wayOut);
}

}  // namespace orehold
