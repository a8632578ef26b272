/*
 * Passes clicks and drags on to the stored callbacks, without the pointer's data.
 */
#include "foundation/panels/EventListen.h"

namespace orehold {

OREHOLD_TYPE(EventListen, Component);

void EventListen::OnPointerClick(const PointerEvent&) { onClick(); }
void EventListen::OnDrag(const PointerEvent&) { onDrag(); }

}  // namespace orehold
