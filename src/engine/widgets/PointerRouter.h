#pragma once

#include <array>
#include <vector>

#include "engine/widgets/Pointer.h"
#include "engine/widgets/PointerHandlers.h"

namespace orehold {

struct InputEvent;

/// Turns the host's pointer events into presses, clicks and drags on widgets. The mouse counts as a finger that
/// touches while its button is held.
class PointerRouter : public Object {
 public:
  /// How far a finger must travel, in layout pixels, before its press becomes a drag.
  static constexpr float kDragThreshold = 20;

  struct Primary {
    Vec2 position;
    bool pressed = false, wentDown = false, wentUp = false;
  };

  PointerRouter();

  Primary primary;
  bool multiTouch = true;

 private:
  struct Finger {
    bool down = false;
    bool dragging = false;
    PointerEvent event;
    Handle<Node> upTarget, clickTarget, dragTarget;
    /// The node under it and that node's ancestors.
    std::vector<Handle<Node>> entered;
  };

  void RouteEvents();
  void Route(const InputEvent& input);
  void Press(Finger& finger);
  void Move(Finger& finger, Vec2 position);
  void Release(Finger& finger, bool mayClick);
  void Hover(Finger& finger, Handle<Graphic> graphic);

  std::array<Finger, 10> fingers;
};

}  // namespace orehold
