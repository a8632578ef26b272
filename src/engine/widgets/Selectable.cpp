/*
 * Turns presses and the interactable switches into one of three states and hands it to
 * OnStateChanged; Disabled wins over Pressed. Enabling goes through Refresh, which readies the
 * touch targets of a control that takes the pointer before it reports the state.
 */
#include "engine/widgets/Selectable.h"

namespace orehold {

OREHOLD_TYPE(Selectable, WidgetModifier);

void Selectable::Describe(TypeBuilder<Selectable>& type) {
  type.Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Method("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const { return interactable && WidgetState::Of(GetNode()).interactable; }

void Selectable::SetInteractable(bool value) {
  if (std::exchange(interactable, value) == value) return;
  // A press in progress ends here, so switching off and on again under a held finger comes back as
  // Normal. While inactive nothing is reported; OnEnable does that later.
  pressed = false;
  if (IsActiveAndEnabled()) Refresh();
}

Selectable::State Selectable::CurrentState() const {
  return !IsInteractable() ? State::Disabled : pressed ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(const PointerEvent&) { SetPressed(IsInteractable()); }

void Selectable::OnPointerUp(const PointerEvent&) { SetPressed(false); }

void Selectable::OnEnable() { Refresh(); }

void Selectable::OnDisable() { pressed = false; }

void Selectable::Refresh() {
  if (TakesPointer()) {
    if (targetGraphic) targetGraphic->raycastTarget = true;
    TouchArea::Ensure(GetNode());
  }
  OnStateChanged(CurrentState());
}

void Selectable::SetPressed(bool value) {
  if (std::exchange(pressed, value) != value) OnStateChanged(CurrentState());
}

}  // namespace orehold
