#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "playtest/Harness.h"
#include "scenarios/SaveWith.h"
#include "support/Folders.h"

namespace orehold {

/// The real game in a data folder of its own, played as a player would. It starts on the main screen. A wait that
/// runs out throws, and the test fails if it leaves an error in the log that it has not taken.
class Playthrough : private TemporaryFolder, public Harness {
 public:
  explicit Playthrough(const SaveWith& save = SaveWith(), HarnessOptions options = {});
  ~Playthrough();

  void RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 120);
  void RunUntilShowing(std::string_view panel, double seconds = 120);
  void RunUntilGone(std::string_view panel, double seconds = 120);
  bool IsShowing(std::string_view panel) const;

  /// Closes the game, and starts it again after a time away.
  void Restart(double secondsAway = 0);

  /// A control is named by the operation that it calls, its placement key or the end of its path; `within` is a piece
  /// of its path, such as "ProduceLine_2". This finds one that a tap would work on now.
  std::optional<ScreenView::Control> FindControl(std::string_view name, std::string_view within = {}) const;
  /// Waits a little for such a control, and taps it.
  void Tap(std::string_view name, std::string_view within = {});
  using Harness::Tap;
  /// Taps a video button and runs until the video is over.
  void WatchVideo(std::string_view name, std::string_view within = {});

  /// The text in sight whose path ends so; empty when there is none.
  std::string TextAt(std::string_view pathEnd) const;
  /// Whether some text in sight contains this.
  bool Sees(std::string_view text) const;

  template <class T>
  T& Find() const {
    return *Service<Scene>().FindComponent<T>();
  }

  std::vector<std::string> TakeErrors();
  const TemporaryFolder& Folder() const { return *this; }
};

}  // namespace orehold
