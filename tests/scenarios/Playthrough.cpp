/*
 * Drives the game from outside: steps frames until a condition holds, reads the screen through
 * fresh captures, and taps what it finds there. The waits, taps and videos all rest on RunUntil,
 * which throws with the open panels and logged errors when time runs out. Control lookups go
 * through FindControl, which leaves out what a tap could not reach.
 */
#include "scenarios/Playthrough.h"

#include <fmt/format.h>

#include "foundation/panels/UIManager.h"
#include "support/Errors.h"

namespace orehold {
namespace {

// Runs while the bases are being built: TemporaryFolder comes first in the base list, so the
// folder exists before Harness gets its options. An empty JSON writes no file, and the game starts
// without a save.
HarnessOptions Prepare(const TemporaryFolder& folder, const SaveWith& save, HarnessOptions options) {
  if (const std::string json = save.ToJson(); !json.empty()) folder.Write("adult.zinth", json);
  options.dataFolder = folder.Path();
  options.contentFolder = BuildFolder() + "/content";
  return options;
}

// The slash ties the match to a whole path part: "Pack4" fits ".../Pack4" but not ".../BigPack4".
bool PathEndsWith(const std::string& path, std::string_view end) { return path.ends_with(fmt::format("/{}", end)); }

}  // namespace

Playthrough::Playthrough(const SaveWith& save, HarnessOptions options)
    : Harness(Prepare(*this, save, std::move(options))) {
  RunUntilShowing("HUDPanel");
}

// The game is killed first, so errors logged up to its end are still counted.
Playthrough::~Playthrough() {
  Kill();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void Playthrough::RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  // The condition is tested before the first step, so one that already holds costs no frame.
  for (const double end = host.RealSeconds() + seconds; !condition(); Step()) {
    if (host.RealSeconds() <= end) continue;
    throw std::runtime_error(fmt::format("waited {} s in vain for {}; showing: {}; errors: {}", seconds, what,
                                         fmt::join(ScreenView::Capture().panels, ", "), fmt::join(TakeErrors(), "; ")));
  }
}

void Playthrough::RunUntilShowing(std::string_view panel, double seconds) {
  RunUntil([&] { return IsShowing(panel); }, panel, seconds);
}

void Playthrough::RunUntilGone(std::string_view panel, double seconds) {
  RunUntil([&] { return !IsShowing(panel); }, fmt::format("{} to go", panel), seconds);
}

bool Playthrough::IsShowing(std::string_view panel) const {
  return static_cast<bool>(UIManager::Instance().FindUI(panel));
}

void Playthrough::Restart(double secondsAway) {
  Quit();
  Launch(secondsAway);
  RunUntilShowing("HUDPanel");
}

std::optional<ScreenView::Control> Playthrough::FindControl(std::string_view name, std::string_view within) const {
  for (const ScreenView::Control& control : ScreenView::Capture().controls) {
    const bool named = control.calls == name || control.ad == name || PathEndsWith(control.path, name);
    // Slashes on both sides keep "ProduceLine_1" from matching "ProduceLine_10"; the control must
    // also lie below that part, not be it.
    const bool inside = within.empty() || control.path.find(fmt::format("/{}/", within)) != std::string::npos;
    if (named && inside && control.interactable && control.reachable) return control;
  }
  return std::nullopt;
}

void Playthrough::Tap(std::string_view name, std::string_view within) {
  // A control that is still sliding in would be gone from under the finger.
  std::optional<ScreenView::Control> control;
  RunUntil(
      [&] {
        // Keeps the new sighting and hands back the previous one, so a tap needs two sightings in
        // a row less than 2 apart. The first look can never pass, and a control that vanishes
        // starts the count again.
        const auto before = std::exchange(control, FindControl(name, within));
        return before && control && glm::distance(before->rect.Center(), control->rect.Center()) < 2;
      },
      fmt::format("the control {}", name), 10);
  Tap(control->rect.Center());
}

void Playthrough::WatchVideo(std::string_view name, std::string_view within) {
  Tap(name, within);
  // The game is paused while a video plays. Without waiting for the pause first, the next wait
  // would hold at once.
  RunUntil([] { return Runtime::Current().IsPaused(); }, "the video to start", 2);
  RunUntil([] { return !Runtime::Current().IsPaused(); }, "the video to end", 30);
  Step(2);
}

std::string Playthrough::TextAt(std::string_view pathEnd) const {
  for (const ScreenView::Label& label : ScreenView::Capture().texts) {
    if (PathEndsWith(label.path, pathEnd)) return label.text;
  }
  return {};
}

bool Playthrough::Sees(std::string_view text) const {
  return std::ranges::any_of(ScreenView::Capture().texts,
                             [&](const auto& label) { return label.text.find(text) != std::string::npos; });
}

std::vector<std::string> Playthrough::TakeErrors() { return ErrorsIn(host.TakeLog()); }

}  // namespace orehold
