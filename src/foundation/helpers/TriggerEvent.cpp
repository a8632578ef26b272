/*
 * Raises a bindable event at each moment of the component's life, plus one after a delay that is
 * dropped when the component is disabled.
 */
#include "foundation/helpers/TriggerEvent.h"

namespace orehold {

OREHOLD_TYPE(TriggerEvent, Component);

void TriggerEvent::Describe(TypeBuilder<TriggerEvent>& type) {
  type.Field("onAwake", &TriggerEvent::onAwake)
      .Field("onEnable", &TriggerEvent::onEnable)
      .Field("onStart", &TriggerEvent::onStart)
      .Field("onDiable", &TriggerEvent::onDiable)
      .Field("onDestroy", &TriggerEvent::onDestroy)
      .Field("onDelayed", &TriggerEvent::onDelayed)
      .Method("DoDelayed", &TriggerEvent::DoDelayed);
}

void TriggerEvent::DoDelayed(float delayed) {
  CancelInvokes();
  Invoke(delayed, Bind(this, [this] {
           if (IsActiveAndEnabled()) onDelayed();
         }));
}

void TriggerEvent::OnDisable() {
  // Cancelling comes first, so that a delay begun by an operation bound to onDiable is not
  // cancelled with the old one.
  CancelInvokes();
  onDiable();
}

}  // namespace orehold
