#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerHandlers.h"
#include "engine/widgets/WidgetState.h"

namespace orehold {

/// A control. It takes touches on its own rectangle, and on `targetGraphic`.
class Selectable : public WidgetModifier, public PointerDownHandler, public PointerUpHandler {
 public:
  enum class State { Normal, Pressed, Disabled };

  static void Describe(TypeBuilder<Selectable>& type);

  /// Its own switch, and those of the canvas groups above it.
  bool IsInteractable() const;
  void SetInteractable(bool value);
  State CurrentState() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Modify(WidgetState&) const override {}
  void OnValidate() override { OnStateChanged(CurrentState()); }

  Handle<Graphic> targetGraphic;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Also runs when it is enabled.
  virtual void OnStateChanged(State /*state*/) {}

  bool interactable = true;

 private:
  void Refresh();
  void SetPressed(bool value);

  bool pressed = false;
};

}  // namespace orehold
