/*
 * Starts SDL's video subsystem, then creates an OpenGL window and its renderer, either hidden on
 * the calling thread or visible on a thread of its own. The opening thread leaves behind the
 * window and renderer, or the exception that stopped it, and raises `opened` last. The accessors
 * join that thread before they read, so a caller gets finished objects or meets the exception.
 */
#include "engine/host/SdlWindow.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace orehold {
namespace {

constexpr std::string_view kNoDisplay = "there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)";
constexpr std::string_view kNoOpenGl =
    "OpenGL is missing (on Debian: the packages libgl1, libgl1-mesa-dri, libegl1 and libegl-mesa0)";
/// What a window may take of the display's height, leaving room for its title bar.
constexpr float kShareOfDisplay = 0.92f;

[[noreturn]] void Fail(std::string_view missing, std::string_view detail) {
  throw std::runtime_error(fmt::format("{}: {}", missing, detail));
}

}  // namespace

SdlWindow::Video::Video(bool offscreen) {
  // Only a window turns SIGTERM into a request to close, because only its loop listens for one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
  // Hints belong to the whole process, so the forced driver is cleared again, or a later window on
  // the display would start offscreen too.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (result != 0) Fail(offscreen ? "SDL's offscreen driver is missing" : kNoDisplay, SDL_GetError());
}

SdlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void SdlWindow::Closer::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void SdlWindow::Closer::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

// This opens on the calling thread, so `opening` never holds a thread, AwaitOpen returns at once
// and a failure is thrown straight from the constructor.
SdlWindow::SdlWindow() : video(true), size(16, 16) {
  Open("", size, SDL_WINDOW_HIDDEN, 0);
  opened = true;
}

SdlWindow::SdlWindow(const std::string& title, IVec2 size, bool shrinkToFit, IVec2 smallest) : video(false) {
  // With no display SDL falls back on these without a word.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    Fail(kNoDisplay, fmt::format("only the '{}' driver is available", driver));
  }
  if (SDL_Rect usable; shrinkToFit && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // Only the height is fitted, and the width keeps the proportion. With 800 usable rows, 540 by
    // 960 is scaled by 0.92 * 800 / 960, about 0.767, to about 414 by 736. The cap of 1 keeps a
    // tall display from enlarging the window.
    size = Vec2(size) * std::min(1.0f, kShareOfDisplay * static_cast<float>(usable.h) / static_cast<float>(size.y));
  }
  this->size = size;
  opening = std::thread([this, title, smallest] {
    // An exception that left the thread's function would end the program, so it is kept for
    // AwaitOpen to rethrow.
    try {
      Open(title, this->size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
      SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
      // The renderer takes the driver's context up again on the thread that draws.
      SDL_GL_MakeCurrent(window.get(), nullptr);
    } catch (...) {
      failure = std::current_exception();
    }
    // This is set after a failure as well. The release pairs with the acquire in IsOpen, so
    // whoever reads true also sees what this thread wrote before.
    opened.store(true, std::memory_order_release);
  });
}

// The thread writes to members through `this`, so it must end before they are destroyed.
SdlWindow::~SdlWindow() {
  if (opening.joinable()) opening.join();
}

// The first call joins, and later ones find nothing to join but rethrow the same failure each
// time.
void SdlWindow::AwaitOpen() const {
  if (opening.joinable()) opening.join();
  if (failure) std::rethrow_exception(failure);
}

void SdlWindow::Open(const std::string& title, IVec2 size, unsigned windowFlags, unsigned rendererFlags) {
  window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                windowFlags | SDL_WINDOW_OPENGL));
  if (!window) Fail(kNoOpenGl, SDL_GetError());
  renderer.reset(
      SDL_CreateRenderer(window.get(), -1, rendererFlags | SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0) Fail(kNoOpenGl, SDL_GetError());
  if (info.flags & SDL_RENDERER_SOFTWARE) Fail(kNoOpenGl, "SDL's software renderer cannot blend as the game needs");
}

IVec2 SdlWindow::SizeInPixels() const {
  IVec2 pixels;
  SDL_GL_GetDrawableSize(Window(), &pixels.x, &pixels.y);
  return pixels;
}

}  // namespace orehold
