#pragma once

#include <optional>

#include "engine/drawing/Camera.h"
#include "engine/scene/RectTransform.h"

/// Conversions between widgets and screen pixels, which count from the bottom left.
namespace orehold::ScreenSpace {

/// The camera of the node's canvas. Where it is absent, the world's x and y are screen pixels.
Handle<Camera> CameraOf(const Node& node);

/// The point of the node's plane that is drawn at a screen point. Nothing for a node that is scaled to nothing.
std::optional<Vec2> ToLocal(const Node& node, Vec2 screenPoint, Handle<Camera> camera);
bool Contains(const RectTransform& rect, Vec2 screenPoint, Handle<Camera> camera);

/// The upright rectangle around `local` on the screen.
Rect RectOf(const Node& node, const Rect& local);
/// The part of that which masks and the camera's viewport leave. Empty for what is inactive, faded out or in no canvas.
Rect VisibleRectOf(const Node& node, const Rect& local);

}  // namespace orehold::ScreenSpace
