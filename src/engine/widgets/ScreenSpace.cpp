/*
 * Carries points and rectangles between a node's plane and the screen. Both directions use one
 * matrix, local to world and then world to screen, where the second is the identity without a
 * camera. ToLocal inverts its flat part and Contains tests the result, while RectOf projects
 * forwards and VisibleRectOf cuts that down to what can be seen.
 */
#include "engine/widgets/ScreenSpace.h"

#include <glm/mat2x2.hpp>

#include "engine/drawing/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetState.h"

namespace orehold::ScreenSpace {
namespace {

Mat4 WorldToScreen(Handle<Camera> camera) { return camera ? camera->WorldToScreenMatrix() : Mat4(); }

Rect Around(const Rect& rect, float z, const Mat4& matrix) {
  const Bounds there = Bounds{Vec3(rect.Center(), z), Vec3(rect.Size() / 2.0f, 0)}.Transformed(matrix);
  return Rect::FromCorners(Vec2(there.Min()), Vec2(there.Max()));
}

}  // namespace

Handle<Camera> CameraOf(const Node& node) {
  const Handle<Canvas> canvas = Canvas::RootOf(node);
  return canvas ? canvas->EventCamera() : nullptr;
}

std::optional<Vec2> ToLocal(const Node& node, Vec2 screenPoint, Handle<Camera> camera) {
  const Mat4 toScreen = WorldToScreen(camera) * node.LocalToWorld();
  // The 2x2 block says where the node's x and y axes point on the screen, and column 3 where its
  // origin lies. At scale 2 with the origin at (100, 50), the screen point (140, 70) is (20, 10)
  // in the node.
  const glm::mat2 axes(toScreen);
  if (std::abs(glm::determinant(axes)) < 1e-12f) return {};
  return glm::inverse(axes) * (screenPoint - Vec2(toScreen[3]));
}

bool Contains(const RectTransform& rect, Vec2 screenPoint, Handle<Camera> camera) {
  const std::optional<Vec2> local = ToLocal(rect.GetNode(), screenPoint, camera);
  return local && rect.LocalRect().Contains(*local);
}

Rect RectOf(const Node& node, const Rect& local) {
  return Around(local, 0, WorldToScreen(CameraOf(node)) * node.LocalToWorld());
}

Rect VisibleRectOf(const Node& node, const Rect& local) {
  const WidgetState state = WidgetState::Of(node);
  const Handle<Canvas> canvas = Canvas::RootOf(node);
  if (!node.IsActiveInHierarchy() || !canvas || !canvas->IsEnabled() || state.alpha <= 0) return {};
  if (state.clip && state.clip->IsEmpty()) return {};

  const Handle<Camera> camera = canvas->EventCamera();
  const Rect view = camera ? camera->PixelRect() : Rect::FromCorners({}, Screen::Size());
  Rect visible = RectOf(node, local).Intersection(view);
  // The clip is projected without the node's own matrix, unlike `local`, and at the node's depth.
  if (state.clip) visible = visible.Intersection(Around(*state.clip, node.Position().z, WorldToScreen(camera)));
  return visible.IsEmpty() ? Rect() : visible;
}

}  // namespace orehold::ScreenSpace
