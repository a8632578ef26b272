/*
 * Plays patterns by looking at the clock in each input phase. Only vibrations reach the motor, and
 * a rest is just time waited.
 */
#include "platform/device/MiscHelp.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/host/Device.h"
#include "engine/host/Host.h"

namespace orehold {
namespace {

Device& Motor() { return Runtime::Current().host.GetDevice(); }

}  // namespace

MiscHelp::MiscHelp() { Runtime::Current().On(Phase::Input).Add(Bind(this, &MiscHelp::PlayPattern)); }

void MiscHelp::Vibrator(std::int64_t milliseconds) {
  pattern.clear();
  Guarded(Self(), [&] { Motor().Vibrate(milliseconds); });
}

void MiscHelp::ContinueVibrator(std::vector<std::int64_t> milliseconds, int repeat) {
  pattern = std::move(milliseconds);
  // A negative `repeat` becomes the pattern's size, which PlayPattern takes as the end.
  repeatFrom = repeat < 0 ? pattern.size() : static_cast<std::size_t>(repeat);
  nextEntry = 0;
  nextEntryAt = Time::Real();
  PlayPattern();
}

void MiscHelp::CancelVibrator() {
  pattern.clear();
  Guarded(Self(), [] { Motor().StopVibrating(); });
}

void MiscHelp::PlayPattern() {
  if (nextEntry >= pattern.size() || Time::Real() < nextEntryAt) return;
  const std::int64_t length = pattern[nextEntry];
  // Odd entries vibrate: {100, 200} rests for 100 ms, then runs the motor for 200 ms.
  if (nextEntry % 2 == 1) Guarded(Self(), [&] { Motor().Vibrate(length); });
  nextEntryAt = Time::Real() + static_cast<double>(length) / 1000;
  if (++nextEntry == pattern.size()) nextEntry = repeatFrom;
}

}  // namespace orehold
