#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/core/LocalTime.h"
#include "engine/core/Math.h"

namespace orehold {

class Device;

class Graphics;
class SoundOutput;

/// Something that the player or the window did.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Text, Backspace, Enter, Minimised, Restored, Close };

  Kind kind = Kind::PointerMove;
  /// Screen pixels from the bottom left.
  Vec2 position;
  /// 0 for the mouse and for the first finger.
  int pointer = 0;
  std::string text;
};

/// All that the engine knows of the machine that it runs on.
class Host {
 public:
  virtual ~Host() = default;

  /// The size in pixels of the area that the game is drawn in.
  virtual IVec2 ScreenSize() const = 0;

  /// Gathers what has happened since the last call; Events gives it for the rest of the frame.
  virtual void PollEvents() = 0;
  virtual std::span<const InputEvent> Events() const = 0;
  /// Whether a field is taking text, which on a phone brings up the keyboard.
  virtual void SetTextInput(bool /*wanted*/) {}

  virtual double RealSeconds() const = 0;
  virtual LocalTime LocalNow() const = 0;

  virtual void WriteLog(const LogEntry& entry) = 0;

  /// Links, sharing and vibration. A host with a window gives a SystemDevice.
  virtual Device& GetDevice() = 0;

  virtual Graphics& GetGraphics() = 0;
  virtual SoundOutput& Sound() = 0;

  /// Where the save and the other files of this player go.
  std::string dataFolder;
  /// Whether a save waits for the device, so that it survives a power cut as well as a kill.
  bool flushesWrites = true;
  /// Where resources are looked for, in order.
  std::vector<std::string> contentFolders;
};

}  // namespace orehold
