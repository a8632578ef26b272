#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/host/HeadlessHost.h"
#include "engine/storage/DataFolder.h"
#include "engine/types/Data.h"
#include "platform/ads/AdOutcome.h"
#include "playtest/ScreenView.h"

namespace orehold {

class CommandLine;

struct HarnessOptions {
  /// Teaches a command line the options that fill these in.
  void AddTo(CommandLine& commandLine);

  std::string dataFolder;
  std::string contentFolder;
  RuntimeOptions runtime;
  std::optional<LocalTime> clock;
  IVec2 size{540, 960};
  /// Without one, a video runs to its end unless its close button is tapped.
  std::optional<AdOutcome> ads;
};

/// The whole game on a virtual clock, worked from outside. Positions are pixels from the top left.
class Harness {
 public:
  explicit Harness(HarnessOptions options);

  void Step(int frames = 1);
  void Wait(double seconds);
  void Tap(Vec2 point);
  /// With equal points it is a long press.
  void Drag(Vec2 from, Vec2 to, double seconds);

  /// Pauses the application and resumes it.
  void Pause();
  /// As closing the window: the game pauses, and so saves, and the run ends.
  void Quit();
  /// The run ends with no warning.
  void Kill() { runtime.reset(); }
  /// Starts the game again on the same data folder.
  void Launch(double secondsAway = 0);

  /// `member` is CLASS.FIELD or CLASS.METHOD, of the first such component; an active one is preferred.
  static Data Get(std::string_view member);
  static void Set(std::string_view member, std::string_view value);
  static void Call(std::string_view member, std::string_view argument = {});

  HarnessOptions options;
  HeadlessHost host;

 private:
  void Touch(InputEvent::Kind kind, Vec2 point);

  DataFolderLock lock;
  std::optional<Runtime> runtime;
};

}  // namespace orehold
