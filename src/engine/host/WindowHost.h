#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "engine/host/Host.h"
#include "engine/host/SdlSoundOutput.h"
#include "engine/host/SystemDevice.h"

union SDL_Event;

namespace orehold {

class SdlGraphics;

/// The player's machine: a real window, its mouse, fingers and keys, the sound device and the system's clocks.
class WindowHost : public Host {
 public:
  /// Without a size the window is 540 by 960, or smaller on a display that is too low for that. Throws, saying what
  /// is missing, where the game could not be seen.
  explicit WindowHost(const std::string& title, const std::optional<IVec2>& size = {});
  ~WindowHost() override;

  /// The largest area from 9:16 to 9:21 that a window of this size holds.
  static IVec2 PortraitAreaIn(IVec2 windowSize);

  /// Steps and draws the current Runtime at its target frame rate until it quits.
  void Run();

  IVec2 ScreenSize() const override { return screenSize; }
  void PollEvents() override;
  std::span<const InputEvent> Events() const override { return events; }
  void SetTextInput(bool wanted) override;
  double RealSeconds() const override;
  LocalTime LocalNow() const override;
  void WriteLog(const LogEntry& entry) override;
  Graphics& GetGraphics() override;
  Device& GetDevice() override { return device; }
  SoundOutput& Sound() override;

 private:
  using Clock = std::chrono::steady_clock;

  void Translate(const SDL_Event& event);
  void TranslateFinger(const SDL_Event& event);
  void SetMinimised(bool value);
  /// `inWindow` runs from (0, 0) at the window's top left to (1, 1).
  void AddPointerEvent(InputEvent::Kind kind, Vec2 inWindow, int pointer = 0);

  Clock::time_point start = Clock::now();
  std::unique_ptr<SdlGraphics> graphics;
  /// Opened on first use, when there is a log to take its warning.
  std::optional<SdlSoundOutput> sound;
  SystemDevice device;
  IVec2 screenSize;
  bool minimised = false;
  std::vector<InputEvent> events;
  /// The system's id of the finger that holds each pointer number.
  std::vector<std::optional<std::int64_t>> fingers;
};

}  // namespace orehold
