/*
 * Keeps the enabled canvases in place and finds the graphic under a touch. Canvases add and remove
 * themselves as they are enabled and disabled, and the constructor has each follow its view in the
 * layout phase. Raycast gives each canvas that sorts itself a rank that mirrors the order of
 * drawing, and keeps the last hit in the highest one.
 */
#include "engine/widgets/CanvasList.h"

#include <limits>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/widgets/ScreenSpace.h"
#include "engine/widgets/WidgetWalk.h"

namespace orehold {
namespace {

/// Greater for what is drawn later.
using Rank = std::tuple<float, SortingLayer, int, float, std::uint32_t>;

Rank RankOf(const Canvas& canvas, Handle<Camera> camera) {
  // Without a camera a canvas lies over all that cameras draw, so it gets the greatest depth.
  const float cameraDepth = camera ? camera->depth : std::numeric_limits<float>::max();
  const Vec3 position = canvas.GetNode().Position();
  const float distance = camera ? camera->WorldToScreenPoint(position).z : 0;
  // Rounded as the frame drawer rounds it.
  const float nearness = std::round(-distance * 1024);
  return {cameraDepth, canvas.Root()->sortingLayer, canvas.sortingOrder, nearness, canvas.Self().Id()};
}

bool TakesTouchesNow(const Canvas& canvas) {
  if (!Runtime::Current().IsPaused()) return true;
  // A canvas anywhere above may allow touches during a pause, not just the root.
  for (const Node* node = &canvas.GetNode(); node; node = node->Parent().Get()) {
    const Handle<Canvas> above = node->GetComponent<Canvas>();
    if (above && above->whilePaused) return true;
  }
  return false;
}

bool IsHit(const Graphic& graphic, const WidgetState& state, Vec2 point, Handle<Camera> camera) {
  if (!state.underRaycaster || !state.blocksRaycasts) return false;
  const Node& node = graphic.GetNode();
  const std::optional<Vec2> local = ScreenSpace::ToLocal(node, point, camera);
  if (!local || !graphic.LocalRect().Contains(*local)) return false;
  // The clip is in world space, so the local point is taken back there first.
  if (state.clip && !state.clip->Contains(Vec2(node.TransformPoint(Vec3(*local, 0))))) return false;
  return graphic.IsRaycastTarget() && graphic.IsRaycastLocationValid(point, camera);
}

}  // namespace

CanvasList::CanvasList() {
  Runtime::Current().On(Phase::Layout).Add(Bind(this, [this] {
    for (const Handle<Canvas> canvas : canvases) canvas->Follow();
  }));
}

Handle<Graphic> CanvasList::Raycast(Vec2 screenPoint, bool (*accept)(const Graphic&)) const {
  Handle<Graphic> top;
  Rank topRank;
  for (const Handle<Canvas> canvas : canvases) {
    if (!canvas->SortsItself() || !TakesTouchesNow(*canvas)) continue;
    const Handle<Camera> camera = canvas->EventCamera();
    if (camera ? !camera->PixelRect().Contains(screenPoint) : !canvas->IsOnScreen()) continue;
    const Rank rank = RankOf(*canvas, camera);
    // Checked before the walk, which is the costly part. Until something is hit, topRank means
    // nothing.
    if (top && rank < topRank) continue;
    if (camera && !camera->Sees(canvas->WorldBounds())) continue;
    WalkGraphics(*canvas, [&](Graphic& graphic, const WidgetState& state) {
      if (!IsHit(graphic, state, screenPoint, camera) || (accept && !accept(graphic))) return;
      // Parents are walked before children, so a later hit lies over an earlier one and replaces
      // it.
      top = graphic;
      topRank = rank;
    });
  }
  return top;
}

}  // namespace orehold
