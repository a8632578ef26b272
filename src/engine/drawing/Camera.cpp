/*
 * Turns the node's placement, or a view set by hand, into the matrices, point conversions and box
 * tests of an orthographic camera. World and screen points are converted by way of viewport space,
 * with HalfView scaling the one step and PixelRect the other. Enabled cameras stand in the Stage's
 * list, which Main searches. The node's view and the last sight are cached in mutable fields, so
 * const calls may rewrite them.
 */
#include "engine/drawing/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/drawing/Screen.h"
#include "engine/drawing/Stage.h"

namespace orehold {

OREHOLD_TYPE(Camera, Component);
OREHOLD_ENUM(Camera::ClearMode, Color, Nothing);

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("main", &Camera::main)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("viewport", &Camera::viewport)
      .Field("depth", &Camera::depth)
      .Field("clearMode", &Camera::clearMode)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("layers", &Camera::layers);
}

void Camera::OnRead(const Data& fields) {
  const Data* listed = fields.Find("layers");
  if (!listed) return;
  // A list replaces the mask instead of adding to it: layers 0 and 3 give 9, and an empty list
  // leaves no layer.
  cullingMask = 0;
  for (const int layer : layers) {
    if (layer < 0 || layer > 31) listed->Expected("layers from 0 to 31");
    cullingMask |= 1u << layer;
  }
}

void Camera::OnEnable() { Service<Stage>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Service<Stage>().cameras, this); }

Handle<Camera> Camera::Main() {
  const auto& cameras = Service<Stage>().cameras;
  const auto found = std::ranges::find_if(cameras, &Camera::main);
  return found == cameras.end() ? nullptr : *found;
}

Signal<Handle<Camera>>& Camera::BeforeCull() { return Service<Stage>().beforeCull; }

IVec2 Camera::TargetSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

Rect Camera::PixelRect() const {
  const Vec2 size = TargetSize();
  return Rect::FromCorners(viewport.Min() * size, viewport.Max() * size);
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  // An empty rectangle gives 1, which avoids a division by zero and keeps HalfView usable.
  return pixels.IsEmpty() ? 1 : pixels.width / pixels.height;
}

const Mat4& Camera::WorldToCameraMatrix() const {
  if (customView) return *customView;
  const std::uint32_t placement = GetNode().PlacementVersion();
  // Stores the new version while testing the old, so the matrix is rebuilt only when the placement
  // version has changed.
  if (std::exchange(defaultViewPlacement, placement) != placement) {
    // With z flipped, what lies ahead has a negative z in the view, so the point conversions
    // negate z to get a distance.
    defaultView = Compose({}, Quat(), {1, 1, -1}) * GetNode().WorldToLocal();
  }
  return defaultView;
}

Mat4 Camera::WorldToScreenMatrix() const {
  const Rect pixels = PixelRect();
  // One scale serves both axes: 1080 pixels of height at an orthographicSize of 5 give 108 pixels
  // per unit.
  const float pixelsPerUnit = pixels.height / (2 * orthographicSize);
  return Compose(Vec3(pixels.Center(), 0), Quat(), {pixelsPerUnit, pixelsPerUnit, -1}) * WorldToCameraMatrix();
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 seen = TransformPoint(WorldToCameraMatrix(), world);
  return {Vec2(seen) / (2.0f * HalfView()) + 0.5f, -seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  return TransformPoint(glm::inverse(WorldToCameraMatrix()), {(Vec2(point) - 0.5f) * 2.0f * HalfView(), -point.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
  const Rect pixels = PixelRect();
  return {pixels.IsEmpty() ? Vec2() : (Vec2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
  const Rect pixels = PixelRect();
  return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  return {ScreenToWorldPoint({point, 0}), Normalized(TransformVector(glm::inverse(WorldToCameraMatrix()), -kForward))};
}

bool Camera::Sees(const Bounds& world) const {
  if (viewport.IsEmpty()) return false;
  const SightSource source{customViewVersion, GetNode().PlacementVersion(), TargetSize(), viewport, orthographicSize};
  if (!lastSight || source != lastSightSource) {
    lastSight.emplace(WorldToCameraMatrix(), HalfView());
    lastSightSource = source;
  }
  return lastSight->Sees(world);
}

Camera::Sight::Sight(const Mat4& view, Vec2 halfView) {
  // Height first, because the mine's shafts differ in nothing else.
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const int axis = i == 0 ? 1 : 0;
    // The matrix is indexed by column first, so this gathers a row. The row's absolute values
    // measure how far a box reaches along that axis: with row (0, 1, 0), half 5 and extents.y 2, a
    // box passes until its centre is more than 7 off.
    const Vec3 row(view[0][axis], view[1][axis], view[2][axis]);
    edges[i] = {row, glm::abs(row), view[3][axis], halfView[axis]};
  }
}

std::uint64_t Camera::Views::Version(std::span<Camera* const> cameras) {
  if (kept.size() != cameras.size()) {
    kept.resize(cameras.size());
    ++version;
  }
  // The screen is asked for once, and only where a camera draws on it.
  IVec2 screen(-1);
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const Camera& camera = *cameras[i];
    const RenderTexture* texture = camera.targetTexture.Get();
    if (!texture && screen.x < 0) screen = Screen::Size();
    // Kept entries are matched by place, so a camera that changes places in the list counts as a
    // change too.
    const Key key{camera.Self().Id(),
                  {camera.customViewVersion, camera.GetNode().PlacementVersion(), texture ? texture->Size() : screen,
                   camera.viewport, camera.orthographicSize}};
    Kept& last = kept.data()[i];
    if (key == last.key) continue;
    last.key = key;
    // Dropped first, so that a viewport that has become empty leaves no sight and Views::Sees
    // answers false.
    last.sight.reset();
    if (!camera.viewport.IsEmpty()) last.sight.emplace(camera.WorldToCameraMatrix(), camera.HalfView());
    ++version;
  }
  return version;
}

}  // namespace orehold
