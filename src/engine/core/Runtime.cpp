#include "engine/core/Runtime.h"

#include <stdexcept>

#include "engine/host/Host.h"
#include "engine/scene/Scene.h"

namespace orehold {
namespace {

// After a stall the game steps on from where it was, so nothing leaps through a wall.
constexpr double kLongestFrame = 1.0 / 3;

// The table of services never moves, so another thread may reach one that exists while the main thread adds more.
constexpr std::size_t kServiceRoom = 1024;

bool RunsWhilePaused(Phase phase) { return phase == Phase::Input || phase >= Phase::Layout; }

}  // namespace

Runtime::Runtime(Host& host, RuntimeOptions options) : host(host), options(std::move(options)) {
  if (current) throw std::logic_error("only one game can run at a time");
  current = this;
  services.resize(kServiceRoom);
  Get<Scene>();
}

Runtime::~Runtime() {
  shuttingDown = true;
  Get<Scene>().DestroyEverything();
  for (Signal<>& phase : phases) phase.Clear();
  logged.Clear();
  pauseChanged.Clear();
  while (!owned.empty()) {
    const Owned youngest = owned.back();
    owned.pop_back();
    youngest.destroy(services[youngest.index]);
    services[youngest.index] = nullptr;
  }
  current = nullptr;
}

void Runtime::Step(double seconds) {
  host.PollEvents();
  FollowWindow();

  seconds = std::min(seconds, kLongestFrame);
  const double gameSeconds = IsPaused() ? 0 : seconds * clock.scale;
  ++clock.frame;
  clock.now += gameSeconds;
  clock.delta = static_cast<float>(gameSeconds);
  clock.unscaledDelta = static_cast<float>(seconds);

  // A frame that began paused has no time to give out, and one that pauses midway is still finished.
  const bool paused = IsPaused();
  for (std::size_t i = 0; i < phases.size(); ++i) {
    if (!paused || RunsWhilePaused(static_cast<Phase>(i))) phases[i]();
  }
}

void Runtime::FollowWindow() {
  for (const InputEvent& event : host.Events()) {
    if (event.kind == InputEvent::Kind::Close) Quit();
    if (event.kind == InputEvent::Kind::Minimised && !std::exchange(minimised, true)) Pause();
    if (event.kind == InputEvent::Kind::Restored && std::exchange(minimised, false)) Resume();
  }
}

void Runtime::Pause() {
  if (pauses++ == 0) AnnouncePause(true);
}

void Runtime::Resume() {
  if (pauses > 0 && --pauses == 0) AnnouncePause(false);
}

void Runtime::AnnouncePause(bool paused) {
  Get<Scene>().AnnouncePause(paused);
  pauseChanged(paused);
}

void Runtime::Quit() {
  if (!std::exchange(quitting, true)) Pause();
}

void Runtime::Report(const LogEntry& entry) {
  host.WriteLog(entry);
  // A listener that logs must not hear itself.
  if (std::exchange(reporting, true)) return;
  logged(entry);
  reporting = false;
}

void Runtime::ThrowNotRunning() { throw std::logic_error("no game is running"); }

std::size_t Runtime::NextServiceIndex() {
  static std::size_t count = 0;
  return count++;
}

void Runtime::Adopt(std::size_t index, void* service, void (*destroy)(void*)) {
  if (index >= services.size()) services.resize(index + 1);
  services[index] = service;
  owned.push_back({index, destroy});
}

}  // namespace orehold
