#pragma once

#include "engine/scene/Node.h"

namespace orehold {

/// What a finger, or the mouse with its button held, has just done.
struct PointerEvent {
  /// Screen pixels from the bottom left.
  Vec2 position;
  /// For a drag: the movement since the last one, or since the press for the first.
  Vec2 delta;
  Vec2 pressPosition;
  int pointer = 0;
};

/// A component hears of the pointer by also deriving, publicly, from some of the classes below. An event starts at the
/// graphic that was touched and goes to the enabled handlers of the nearest node that has any for it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  /// While false, events pass it by.
  virtual bool TakesPointer() const { return true; }
};

class PointerDownHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears the end of a press that began on it, wherever the finger is by then.
class PointerUpHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Hears a press that began and ended on it, unless another node took it over as a drag.
class PointerClickHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Hears a finger land on it or slide onto it. Entering and exiting reach every ancestor.
class PointerEnterHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

/// Hears a finger slide off it or lift.
class PointerExitHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Hears at most one drag a frame. The beginning and the end go to the node that gets the drags.
class DragHandler : public virtual PointerHandler {
 public:
  virtual void OnDrag(const PointerEvent& event) = 0;
};

class BeginDragHandler : public virtual PointerHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class EndDragHandler : public virtual PointerHandler {
 public:
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// The component as a handler of that kind, if it is one and listens now.
template <class Handler>
Handler* AsListening(Component& component) {
  auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
  return handler && handler->TakesPointer() ? handler : nullptr;
}

template <class Handler>
bool HasListening(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) { return AsListening<Handler>(*component); });
}

}  // namespace orehold
