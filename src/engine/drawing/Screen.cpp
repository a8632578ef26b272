/*
 * Asks the current runtime's host for the size on each call.
 */
#include "engine/drawing/Screen.h"

#include "engine/core/Runtime.h"
#include "engine/host/Host.h"

namespace orehold {

IVec2 Screen::Size() { return Runtime::Current().host.ScreenSize(); }

}  // namespace orehold
