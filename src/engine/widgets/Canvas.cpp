/*
 * Places canvases in front of their view and draws the graphics below them. Mode, camera and layer
 * come from the root canvas, which Top finds and remembers. Follow runs on enabling and again in
 * each layout phase through CanvasList, and either copies the root's sorting layer or has FillView
 * fit a root screen canvas to its view. Draw then walks the graphics with the state gathered for
 * each.
 */
#include "engine/widgets/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Screen.h"
#include "engine/widgets/CanvasList.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/WidgetWalk.h"

namespace orehold {
namespace {

constexpr float kDistanceFromCamera = 10;
// How far widgets may stand out of a world canvas's rectangle without being cut off at the edge of the view.
constexpr float kOverhang = 250;
constexpr float kBoundless = 1e6f;

void DrawGraphic(DrawList& list, Graphic& graphic, const WidgetState& state, Look look) {
  if (state.alpha <= 0 || graphic.color.a <= 0) return;
  const Mat4& placement = graphic.GetNode().LocalToWorld();
  if (state.clip) {
    if (state.clip->IsEmpty()) return;
    Mat4 plane;
    // The clip is a rectangle in world x and y, so it is pushed under a transform that only moves
    // it to the graphic's depth, before the graphic's own placement is set.
    plane[3].z = placement[3].z;
    list.SetTransform(plane);
    list.PushClip(*state.clip);
  }
  look.tint.a *= state.alpha;
  look.grey |= state.grey;
  // Set afresh from the look that the canvas began with, so the tint and grey of one graphic do
  // not pass to the next.
  list.look = graphic.material ? look * Material::LookOf(graphic.material) : look;
  list.SetTransform(state.distortion ? *state.distortion * placement : placement);
  Guarded(graphic.Self(), [&] { graphic.Draw(list); });
  if (state.clip) list.PopClip();
}

}  // namespace

OREHOLD_TYPE(Canvas, Renderer);
OREHOLD_ENUM(Canvas::RenderMode, Screen, World);

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Field("renderMode", &Canvas::renderMode)
      .Field("camera", &Canvas::camera)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("whilePaused", &Canvas::whilePaused);
}

void Canvas::OnRead(const Data& fields) {
  if (renderMode == RenderMode::Screen && camera && camera->GetNode().IsDescendantOf(GetNode())) {
    fields.Fail("a screen canvas follows its camera, so the camera cannot be below it");
  }
}

Handle<Canvas> Canvas::RootOf(const Node& node) {
  Canvas* top = nullptr;
  // The walk goes on past the first canvas found, so the last one met, the highest, wins. The
  // result is null if there is none.
  for (const Node* at = &node; at; at = at->Parent().Get()) {
    for (const auto& component : at->Components()) {
      if (Canvas* canvas = WidgetCast<Canvas>(*component)) top = canvas;
    }
  }
  return top;
}

Handle<Canvas> Canvas::Root() const {
  // Called only to bring the remembered root up to date.
  Top();
  return root.canvas;
}

const Canvas& Canvas::Top() const {
  const std::uint32_t placement = GetNode().PlacementVersion();
  // Most canvases are their own root, which is there for as long as it is asked: that needs no look in the table.
  const bool self = root.canvas == Self();
  // Looks again if a canvas has been made since, if this node has moved, or if the remembered root
  // is gone.
  if (root.made != made || root.placement != placement || (!self && !root.canvas)) {
    root = {RootOf(GetNode()), made, placement};
    return *root.canvas;
  }
  return self ? *this : *root.canvas;
}

Handle<Camera> Canvas::EventCamera() const {
  const Canvas& top = Top();
  // Null for a screen canvas without a camera, which callers take to mean that it lies straight on
  // the screen.
  return top.camera || top.renderMode == RenderMode::Screen ? top.camera : Camera::Main();
}

Bounds Canvas::LocalBounds() const {
  const Handle<RectTransform> rect = GetNode().GetRect();
  const bool inWorld = renderMode == RenderMode::World || Top().renderMode == RenderMode::World;
  if (!inWorld || !rect || rect->LocalRect().IsEmpty()) return {{}, {kBoundless, kBoundless, 0}};
  // The second value is half the size: a rectangle 1080 wide reaches 540 + 250 = 790 to each side
  // of its centre.
  return {Vec3(rect->LocalRect().Center(), 0), Vec3(rect->Size() / 2.0f + kOverhang, 0)};
}

bool Canvas::IsOnScreen() const {
  const Canvas& top = Top();
  return top.renderMode == RenderMode::Screen && (overrideSorting || &top == this) && !top.camera;
}

bool Canvas::IsDrawnBy(const Camera& viewer) const {
  const Canvas& top = Top();
  if (!(overrideSorting || &top == this) || !top.IsEnabled()) return false;
  // A screen canvas without a camera matches no viewer here. IsOnScreen answers for it instead.
  return top.renderMode == RenderMode::Screen ? top.camera == &viewer : viewer.SeesLayer(top.GetNode().Layer());
}

void Canvas::Draw(DrawList& list) {
  const Look look = list.look;
  WalkGraphics(*this, [&](Graphic& graphic, const WidgetState& state) { DrawGraphic(list, graphic, state, look); });
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  Service<CanvasList>().Add(*this);
  Service<PointerRouter>();
  // Code that builds a canvas may be about to add the rectangle itself.
  if (GetNode().GetRect()) Follow();
}

void Canvas::OnDisable() {
  Service<CanvasList>().Remove(*this);
  Renderer::OnDisable();
}

void Canvas::Follow() {
  if (renderMode == RenderMode::World && !overrideSorting) return;
  if (const Canvas& top = Top(); &top != this) {
    sortingLayer = top.sortingLayer;
  } else if (renderMode == RenderMode::Screen) {
    FillView();
  }
}

void Canvas::FillView() {
  const Vec2 pixels = camera ? camera->PixelRect().Size() : Vec2(Screen::Size());
  // A view without area would lead to a division by zero below.
  if (pixels.x <= 0 || pixels.y <= 0) return;
  Node& node = GetNode();
  RectTransform& rect = node.GetRect() ? *node.GetRect() : *node.AddComponent<RectTransform>();
  Filled source{camera.Id(),
                pixels,
                camera ? camera->orthographicSize : 0,
                camera ? camera->WorldToCameraMatrix() : Mat4(1),
                camera ? camera->GetNode().PlacementVersion() : 0,
                rect.Pivot(),
                rect.Size(),
                node.PlacementVersion()};
  if (source == filled) return;

  const Vec2 size(Screen::kLayoutWidth, pixels.y * Screen::kLayoutWidth / pixels.x);
  rect.SetSize(size);

  // World units, or pixels without a camera, for each layout unit. A view of 1440 by 2560 pixels
  // gets a layout 1920 high, so without a camera the scale is 2560 / 1920 = 1.33.
  const float scale = (camera ? 2 * camera->orthographicSize : pixels.y) / size.y;
  node.SetLocalScale(Vec3(scale) / (node.Parent() ? node.Parent()->WorldScale() : Vec3(1)));
  node.SetRotation(camera ? camera->GetNode().Rotation() : Quat());
  // The canvas covers the view exactly, so its pivot, as a fraction of its size, is also the point
  // of the viewport where it belongs.
  node.SetPosition(camera ? camera->ViewportToWorldPoint(Vec3(rect.Pivot(), kDistanceFromCamera))
                          : Vec3(rect.Pivot() * pixels, 0));
  // The writes above changed the size and the placement. Noting the new values keeps the next call
  // from taking them for an outside change and filling again.
  source.size = rect.Size();
  source.placement = node.PlacementVersion();
  filled = source;
}

}  // namespace orehold
