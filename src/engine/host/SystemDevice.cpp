/*
 * Carries out device requests through SDL and derives the machine's id from its host name. Failed
 * link, clipboard and rumble calls throw with SDL's error text, while a machine without a motor is
 * passed over silently. The first Vibrate looks for the motor and keeps the answer, even a null
 * one, so the search is not repeated.
 */
#include "engine/host/SystemDevice.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace orehold {
namespace {

void Check(int result, std::string_view attempt) {
  if (result != 0) throw std::runtime_error(fmt::format("cannot {}: {}", attempt, SDL_GetError()));
}

SDL_Haptic* FindMotor() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* candidate = SDL_HapticOpen(i);
    if (!candidate) continue;
    if (SDL_HapticRumbleInit(candidate) == 0) return candidate;
    SDL_HapticClose(candidate);
  }
  return nullptr;
}

}  // namespace

SystemDevice::~SystemDevice() {
  // An empty `motor` was never looked for, and a null one was not found. SDL closes its haptic
  // devices when that subsystem quits, so the handle is valid only while it runs.
  if (motor.value_or(nullptr) && SDL_WasInit(SDL_INIT_HAPTIC)) SDL_HapticClose(*motor);
}

std::string SystemDevice::UniqueId() const {
  std::array<char, 256> name{};
  // The last byte of the zeroed array is left alone, so even a name cut short stays terminated.
  gethostname(name.data(), name.size() - 1);
  return fmt::format("{:016x}", std::hash<std::string_view>()(name.data()));
}

void SystemDevice::OpenLink(const std::string& url) { Check(SDL_OpenURL(url.c_str()), "open " + url); }

void SystemDevice::ShareText(const std::string& text) {
  Check(SDL_SetClipboardText(text.c_str()), "write to the clipboard");
}

void SystemDevice::Vibrate(std::int64_t milliseconds) {
  if (!motor) motor = FindMotor();
  // The longest length stands for a vibration without end.
  const auto length = static_cast<Uint32>(std::clamp<std::int64_t>(milliseconds, 0, SDL_HAPTIC_INFINITY - 1));
  if (*motor) Check(SDL_HapticRumblePlay(*motor, 1, length), "vibrate");
}

void SystemDevice::StopVibrating() {
  if (motor.value_or(nullptr)) Check(SDL_HapticRumbleStop(*motor), "stop vibrating");
}

}  // namespace orehold
