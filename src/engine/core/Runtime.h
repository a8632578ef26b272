#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace orehold {

class DocumentsAhead;
class Host;

/// The steps of a frame, in order. While the application is paused only Input, Layout and Visibility run.
enum class Phase { Input, Start, Update, Sequences, Tweens, Animate, LateUpdate, Destruction, Layout, Visibility };

struct RuntimeOptions {
  /// A value for one field of every component of a class, set just before the component is created.
  struct Override {
    std::string className, field, value;
  };

  std::uint64_t seed = 1;
  std::vector<Override> overrides;
  /// Documents parsed ahead of the run, which outlive it.
  DocumentsAhead* documentsAhead = nullptr;
};

/// One run of the game. It owns everything that lives as long as the process, so making another is a restart.
class Runtime {
 public:
  struct Clock {
    double now = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
  };

  explicit Runtime(Host& host, RuntimeOptions options = {});
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static bool Exists() { return current != nullptr; }
  static Runtime& Current() {
    if (!current) ThrowNotRunning();
    return *current;
  }

  /// The one T of this run, made on first use. Services are destroyed after the scene, youngest first.
  template <class T>
  T& Get() {
    static const std::size_t index = NextServiceIndex();
    if (index >= services.size() || !services[index]) Adopt(index, new T, [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(services[index]);
  }

  /// Runs one frame, `seconds` after the last. Drawing it is up to the caller.
  void Step(double seconds);
  /// Where a service hangs its share of the frame.
  Signal<>& On(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }

  /// Pauses nest: the application runs again when each has been resumed.
  void Pause();
  void Resume();
  bool IsPaused() const { return pauses > 0; }
  bool IsMinimised() const { return minimised; }

  /// Pauses, and asks the main loop to end.
  void Quit();
  bool IsQuitting() const { return quitting; }
  /// True while the scene is being taken down at the end of the run.
  bool IsShuttingDown() const { return shuttingDown; }

  void Report(const LogEntry& entry);

  Host& host;
  const RuntimeOptions options;
  Clock clock;
  int targetFrameRate = 60;
  bool keepScreenAwake = false;

  /// Raised for every line of the engine's log.
  Signal<const LogEntry&> logged;
  /// Raised with true when the application pauses and false when it resumes, after the components have heard.
  Signal<bool> pauseChanged;

 private:
  struct Owned {
    std::size_t index;
    void (*destroy)(void*);
  };

  [[noreturn]] static void ThrowNotRunning();
  static std::size_t NextServiceIndex();
  void Adopt(std::size_t index, void* service, void (*destroy)(void*));
  void AnnouncePause(bool paused);
  void FollowWindow();

  static inline Runtime* current = nullptr;

  std::vector<void*> services;
  std::vector<Owned> owned;
  std::array<Signal<>, static_cast<std::size_t>(Phase::Visibility) + 1> phases;
  int pauses = 0;
  bool minimised = false;
  bool quitting = false;
  bool shuttingDown = false;
  bool reporting = false;
};

template <class T>
T& Service() {
  return Runtime::Current().Get<T>();
}

}  // namespace orehold
