/*
 * Forwards the Start, Awake and OnDestroy callbacks of the component to the matching event
 * members.
 */
#include "foundation/singletons/BaseMono.h"

namespace orehold::ExtensionX {

OREHOLD_TYPE(BaseMono, Component);

void BaseMono::Start() { OnStartEvt(); }
void BaseMono::Awake() { OnAwakeEvt(); }
void BaseMono::OnDestroy() { OnDestroyEvt(); }

}  // namespace orehold::ExtensionX
