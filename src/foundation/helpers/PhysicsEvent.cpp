/*
 * Hands the other polygon of a starting trigger contact to TriggerEnter2DEvent.
 */
#include "foundation/helpers/PhysicsEvent.h"

namespace orehold {

OREHOLD_TYPE(PhysicsEvent, Component);

void PhysicsEvent::OnTriggerEnter2D(Handle<PolygonCollider2D> other) { TriggerEnter2DEvent(other); }

}  // namespace orehold
