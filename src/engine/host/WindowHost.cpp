/*
 * Runs the game loop on a real window: each round steps the runtime, shows its draw list and
 * sleeps until the next frame is due. PollEvents drains SDL's queue into `events`, which hold
 * until the next poll. Mouse and finger positions both become fractions of the window first, and
 * AddPointerEvent then maps them into the centred portrait area. Once the window is open, that
 * area is measured again before the queued events are translated, so they use the current size.
 */
#include "engine/host/WindowHost.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdio>
#include <ctime>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/drawing/Screenshot.h"
#include "engine/host/SdlGraphics.h"

namespace orehold {
namespace {

using Kind = InputEvent::Kind;

constexpr IVec2 kDefaultSize{540, 960};
constexpr IVec2 kSmallestSize{135, 240};
constexpr int kDefaultFrameRate = 60;
constexpr int kMinimisedFrameMilliseconds = 250;

}  // namespace

WindowHost::WindowHost(const std::string& title, const std::optional<IVec2>& size) {
  // Each device reports for itself; otherwise a touch would arrive a second time as a click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  // Only the default size is shrunk to fit the display; a size from the caller is used as given.
  // The window may still be opening when this constructor goes on.
  graphics = std::make_unique<SdlGraphics>(title, size.value_or(kDefaultSize), !size, kSmallestSize);
  // The driver holds the pixels of what is drawn here, so the text's pages need no second copy.
  Texture::KeepGreyPixels(false);
  // Until the window is open, the first frame is laid out at the size that it opens at.
  screenSize = PortraitAreaIn(graphics->window.Size());
}

// Defined here because the unique_ptr needs the complete SdlGraphics to delete it, and the header
// only declares that class.
WindowHost::~WindowHost() = default;

// The added 8 and 4, half of each divisor, round the division to the nearest pixel. A 1920 by 1080
// window is too wide and gives 608 by 1080; a 400 by 1000 one is too tall and gives 400 by 933.
// The floor of 1 keeps a window without area from giving a size of zero.
IVec2 WindowHost::PortraitAreaIn(IVec2 windowSize) {
  const IVec2 area(std::min(windowSize.x, (windowSize.y * 9 + 8) / 16),
                   std::min(windowSize.y, (windowSize.x * 21 + 4) / 9));
  return glm::max(area, 1);
}

void WindowHost::Run() {
  Runtime& runtime = Runtime::Current();
  Clock::time_point last = Clock::now(), due = last;
  while (true) {
    const Clock::time_point now = Clock::now();
    // The exchange makes `now` the start of the next interval, so each step gets the time since
    // the one before, and the first gets almost none.
    runtime.Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    if (runtime.IsQuitting()) return;
    // The first step can run while the window is still opening. A failure to open leaves Run here
    // at the latest.
    graphics->window.AwaitOpen();
    runtime.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    if (minimised) {
      // An event ends the wait early, and the null pointer leaves it in the queue for PollEvents,
      // so being restored need not wait out the 250 milliseconds.
      SDL_WaitEventTimeout(nullptr, kMinimisedFrameMilliseconds);
      // The time away is not the game's.
      last = due = Clock::now();
      continue;
    }
    graphics->Show(Screenshot::BuildDrawList());

    // A late frame is not made up for by hurrying the next ones.
    const int rate = runtime.targetFrameRate > 0 ? runtime.targetFrameRate : kDefaultFrameRate;
    // At 60 frames a second, a frame due at 100 ms puts the next at about 117. If it is only 105
    // now, the loop sleeps until then; if it is already 130, `due` becomes 130 and later frames
    // count from there.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void WindowHost::PollEvents() {
  events.clear();
  // Until the window is open the display has nothing to say of it, so only what is queued already is heard.
  if (graphics->window.IsOpen()) {
    SDL_PumpEvents();
    screenSize = PortraitAreaIn(graphics->window.SizeInPixels());
  }
  for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) Translate(event);
}

void WindowHost::Translate(const SDL_Event& event) {
  // SDL gives the mouse in window units, which on a high-density display are not pixels. Dividing
  // by the size in the same units gives a fraction, the form in which finger positions already
  // come.
  const auto mouseAt = [this](int x, int y) {
    IVec2 size;
    SDL_GetWindowSize(graphics->window.Window(), &size.x, &size.y);
    return Vec2(x, y) / Vec2(size);
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return AddPointerEvent(Kind::PointerMove, mouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return AddPointerEvent(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                             mouseAt(event.button.x, event.button.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TranslateFinger(event);
    case SDL_TEXTINPUT:
      return events.push_back({.kind = Kind::Text, .text = event.text.text});
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) events.push_back({Kind::Backspace});
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) events.push_back({Kind::Enter});
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetMinimised(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        SetMinimised(false);
      }
      return;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return SetMinimised(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_RENDER_DEVICE_RESET:
      return graphics->ForgetTextures();
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return events.push_back({Kind::Close});
    default:
      return;
  }
}

void WindowHost::TranslateFinger(const SDL_Event& event) {
  // Fingers on a touchpad steer the mouse, and are heard of through it.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

  const std::optional<std::int64_t> id = event.tfinger.fingerId;
  // A slot's index is the pointer number, and a finger keeps it until it lifts. If fingers hold 0
  // and 1 and the first lifts, the next to touch gets 0 while the other stays 1. Slots are
  // emptied, not erased, because erasing would renumber the fingers after them.
  auto slot = std::ranges::find(fingers, id);
  if (slot == fingers.end()) {
    // A move or lift from a finger that holds no slot has no press to belong to, so it is dropped.
    if (event.type != SDL_FINGERDOWN) return;
    slot = std::ranges::find(fingers, std::optional<std::int64_t>());
    if (slot == fingers.end()) slot = fingers.emplace(slot);
  }
  *slot = event.type == SDL_FINGERUP ? std::nullopt : id;
  // The slot was updated just above, so an empty one here means that the finger has lifted.
  const Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown : *slot ? Kind::PointerMove : Kind::PointerUp;
  AddPointerEvent(kind, {event.tfinger.x, event.tfinger.y}, static_cast<int>(slot - fingers.begin()));
}

void WindowHost::SetMinimised(bool value) {
  // More than one system event can report the same state, so only a real change is queued.
  if (std::exchange(minimised, value) != value) events.push_back({value ? Kind::Minimised : Kind::Restored});
}

void WindowHost::AddPointerEvent(Kind kind, Vec2 inWindow, int pointer) {
  const IVec2 windowSize = graphics->window.SizeInPixels();
  // Takes off the black margin, then flips y to count up from the bottom. In a 1000 by 1600 window
  // the area is 900 by 1600 with 50 at each side, so (0.5, 0.25) becomes (450, 1200). Nothing is
  // clamped: a pointer over the margin gives an x below 0 or above 900.
  const Vec2 fromTop = inWindow * Vec2(windowSize) - Vec2((windowSize - screenSize) / 2);
  events.push_back({kind, {fromTop.x, static_cast<float>(screenSize.y) - fromTop.y}, pointer});
}

void WindowHost::SetTextInput(bool wanted) {
  // This may block until the window is open, and throws if it could not open.
  graphics->window.AwaitOpen();
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

// The steady clock does not jump when the system's time is changed, unlike the one behind
// LocalNow.
double WindowHost::RealSeconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

LocalTime WindowHost::LocalNow() const {
  using namespace std::chrono;
  const system_clock::time_point now = system_clock::now();
  const std::time_t wholeSeconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&wholeSeconds, &local);
  // The zone's offset, daylight saving included, is added to the time since the epoch. At two
  // hours ahead of UTC that is 7,200,000 milliseconds, so the sum read as if it were UTC shows the
  // local wall clock.
  return {duration_cast<milliseconds>(now.time_since_epoch() + seconds(local.tm_gmtoff)).count()};
}

void WindowHost::WriteLog(const LogEntry& entry) {
  // Unlike fmt::print, this does not throw when nobody is listening.
  const std::string where = entry.stackTrace.empty() ? "" : fmt::format("  {}\n", entry.stackTrace);
  std::fputs(fmt::format("[{}] {}\n{}", NameOf(entry.kind), entry.text, where).c_str(), stderr);
}

Graphics& WindowHost::GetGraphics() { return *graphics; }

SoundOutput& WindowHost::Sound() { return sound ? *sound : sound.emplace(); }

}  // namespace orehold
