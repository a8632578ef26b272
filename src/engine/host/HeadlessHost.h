#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/host/Device.h"
#include "engine/host/Graphics.h"
#include "engine/host/HeadlessSoundOutput.h"
#include "engine/host/Host.h"

namespace orehold {

/// A host with no window, whose clocks move only when they are told to.
class HeadlessHost : public Host {
 public:
  static constexpr int kFramesPerSecond = 30;

  HeadlessHost() { flushesWrites = false; }

  IVec2 ScreenSize() const override { return screenSize; }
  void PollEvents() override;
  std::span<const InputEvent> Events() const override { return events; }
  double RealSeconds() const override { return static_cast<double>(frames) / kFramesPerSecond; }
  LocalTime LocalNow() const override { return clockAtStart.PlusSeconds(RealSeconds()); }
  void WriteLog(const LogEntry& entry) override { log.push_back(entry); }
  Device& GetDevice() override { return device; }
  /// Starts the offscreen driver on first use, so that a run that takes no picture pays nothing for it.
  Graphics& GetGraphics() override;
  SoundOutput& Sound() override { return sound; }

  /// Moves the clocks on by one frame and runs it.
  void StepFrame();
  /// Queues an event for the next frame.
  void Send(InputEvent event) { queued.push_back(std::move(event)); }
  void SetLocalTime(LocalTime time) { clockAtStart = time.PlusSeconds(-RealSeconds()); }
  /// The lines logged since the last call.
  std::vector<LogEntry> TakeLog() { return std::exchange(log, {}); }

  IVec2 screenSize{540, 960};
  RecordingDevice device;
  HeadlessSoundOutput sound;

 private:
  LocalTime clockAtStart = LocalTime::From({2027, 1, 4, 9});
  std::int64_t frames = 0;
  std::vector<InputEvent> queued;
  std::vector<InputEvent> events;
  std::vector<LogEntry> log;
  std::unique_ptr<Graphics> graphics;
};

}  // namespace orehold
