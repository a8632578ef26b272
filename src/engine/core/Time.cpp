/*
 * Answers each question about time from the running Runtime: game time, deltas, frame and scale
 * come from its clock, real and local time from its host. With no Runtime alive, a call ends in
 * ThrowNotRunning.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"
#include "engine/host/Host.h"

namespace orehold::Time {

float Now() { return static_cast<float>(PreciseNow()); }
double PreciseNow() { return Runtime::Current().clock.now; }
float Delta() { return Runtime::Current().clock.delta; }
float UnscaledDelta() { return Runtime::Current().clock.unscaledDelta; }
std::int64_t Frame() { return Runtime::Current().clock.frame; }
float Scale() { return Runtime::Current().clock.scale; }
void SetScale(float scale) { Runtime::Current().clock.scale = scale; }
double Real() { return Runtime::Current().host.RealSeconds(); }
LocalTime Local() { return Runtime::Current().host.LocalNow(); }

}  // namespace orehold::Time
