#pragma once

#include "engine/widgets/Graphic.h"

namespace orehold {

/// Where a touch would land.
struct PointerHit {
  /// Absent when the touch reaches nothing.
  Handle<Graphic> graphic;
  /// The node whose handlers would get the click, if any.
  Handle<Node> clickTarget;
};

/// The first finger, or the mouse. Positions are screen pixels from the bottom left.
namespace Pointer {

Vec2 Position();
bool IsPressed();
/// In this frame.
bool WentDown();
bool WentUp();

/// While it is off, a finger that lands beside another is ignored.
void SetMultiTouch(bool enabled);
bool IsMultiTouch();

/// The top-most graphic that takes a touch at this point.
PointerHit Raycast(Vec2 screenPoint);

}  // namespace Pointer

}  // namespace orehold
