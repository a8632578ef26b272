#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace orehold {

/// A window with an accelerated renderer. Where the machine cannot give one, making it throws and says what is missing.
class SdlWindow {
 public:
  /// One that needs no display and is never seen.
  SdlWindow();
  /// One on the player's display, no smaller than `smallest`. Loading the driver takes as long as a frame or more, so
  /// the window opens on a thread of its own while the game builds its first frame; whatever asks for the window or
  /// its renderer waits until it is open, and meets there the fault that kept it from opening.
  SdlWindow(const std::string& title, IVec2 size, bool shrinkToFit, IVec2 smallest);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  SDL_Window* Window() const {
    AwaitOpen();
    return window.get();
  }
  SDL_Renderer* Renderer() const {
    AwaitOpen();
    return renderer.get();
  }
  IVec2 SizeInPixels() const;
  /// The size that it opens at, known before it is open.
  IVec2 Size() const { return size; }
  /// Whether it has opened, or failed to, without waiting for it.
  bool IsOpen() const { return opened.load(std::memory_order_acquire); }
  /// Throws what kept it from opening.
  void AwaitOpen() const;

 private:
  struct Video {
    explicit Video(bool offscreen);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  struct Closer {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
  };

  void Open(const std::string& title, IVec2 size, unsigned windowFlags, unsigned rendererFlags);

  Video video;
  IVec2 size;
  std::unique_ptr<SDL_Window, Closer> window;
  std::unique_ptr<SDL_Renderer, Closer> renderer;
  std::atomic<bool> opened = false;
  mutable std::thread opening;
  std::exception_ptr failure;
};

}  // namespace orehold
