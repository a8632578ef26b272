#pragma once

#include <string>

#include "engine/types/Event.h"
#include "engine/widgets/Selectable.h"

namespace orehold {

/// A control that squashes under the finger and sounds when clicked. All below it is grey while it is switched off.
class Clickable : public Selectable, public PointerClickHandler {
 public:
  static void Describe(TypeBuilder<Clickable>& type);

  void OnPointerClick(const PointerEvent& event) override;
  void Modify(WidgetState& state) const override;

  /// Empty for silence.
  std::string sound = "Audio/Click";
  /// Only the picture is squashed, so the node's own scale stays free for animations.
  float pressScale = 0.92f;

 protected:
  void OnDisable() override;
  void OnStateChanged(State state) override;
  virtual void OnClicked() = 0;

 private:
  /// 0 at rest and 1 when held down. It swings below 0 on the way back.
  float Squash() const;

  bool held = false;
  double changedAt = 0;
  float squashAtChange = 0;
};

/// A control that raises an event when it is clicked.
class Button : public Clickable {
 public:
  static void Describe(TypeBuilder<Button>& type);

  Event<> onClick;

 protected:
  void OnClicked() override { onClick(); }
};

/// Lets a template bind operations to the start and the end of a press.
class PressEvents : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  static void Describe(TypeBuilder<PressEvents>& type);

  void OnPointerDown(const PointerEvent&) override { onDown(); }
  void OnPointerUp(const PointerEvent&) override { onUp(); }

  Event<> onDown;
  Event<> onUp;
};

}  // namespace orehold
