/*
 * Turns seconds into milliseconds for the one shared MiscHelp and holds back single vibrations
 * that come too soon. Patterns skip that check.
 */
#include "platform/device/Misc.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace orehold::SDK {
namespace {

std::int64_t Milliseconds(float seconds) { return static_cast<std::int64_t>(seconds * 1000); }

}  // namespace

MiscHelp& Misc::MiscHlpe() { return Service<Misc>().miscHlpe; }

void Misc::Vibrator(float t) {
  Misc& misc = Service<Misc>();
  // After Vibrator(0.5) at game time 10, calls before 10.5 do nothing.
  if (misc.nextTime > Time::Now()) return;
  misc.cd = t;
  misc.nextTime = Time::Now() + misc.cd;
  MiscHlpe().Vibrator(Milliseconds(t));
}

void Misc::ContinueVibrator(std::span<const float> t, int loop) {
  if (t.size() < 2) return;
  std::vector<std::int64_t> pattern;
  for (const float seconds : t) pattern.push_back(Milliseconds(seconds));
  MiscHlpe().ContinueVibrator(std::move(pattern), loop);
}

}  // namespace orehold::SDK
