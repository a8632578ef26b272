#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace orehold {

/// A window with an accelerated renderer. Where the machine cannot give one, making it throws and says what is missing.
class SdlWindow {
 public:
  /// One that needs no display and is never seen.
  SdlWindow();
  /// One on the player's display.
  SdlWindow(const std::string& title, IVec2 size, bool shrinkToFit);

  SDL_Window* Window() const { return window.get(); }
  SDL_Renderer* Renderer() const { return renderer.get(); }
  IVec2 SizeInPixels() const;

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
  std::unique_ptr<SDL_Window, Closer> window;
  std::unique_ptr<SDL_Renderer, Closer> renderer;
};

}  // namespace orehold
