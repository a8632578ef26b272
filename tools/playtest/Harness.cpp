/*
 * Runs the game on a HeadlessHost and turns outside requests into input events, frames and
 * reflected access to components. Touches and waits come down to Step, so game time passes only as
 * frames are stepped. The host outlives each run: Launch replaces the Runtime while the clock and
 * the folders stay. Get, Set and Call find their component through the running Scene, so they need
 * a launched game.
 */
#include "playtest/Harness.h"

#include <fmt/core.h>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/drawing/Screen.h"
#include "engine/scene/Scene.h"

namespace orehold {
namespace {

int FramesIn(double seconds) {
  constexpr double kLongestWait = 30 * 24 * 3600;
  // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
  // upper limit of 2,592,000 seconds also keeps the frame count within an int at up to 828 frames
  // a second.
  if (!(seconds >= 0 && seconds <= kLongestWait)) throw std::invalid_argument("expected from 0 seconds to 30 days");
  return static_cast<int>(std::lround(seconds * HeadlessHost::kFramesPerSecond));
}

struct Member {
  explicit Member(std::string_view text) {
    // Splits at the last dot, so the class part may have dots itself: A.B.hp is the member hp of
    // A.B. Only the class is looked up here, not the member.
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) throw std::invalid_argument(fmt::format("expected CLASS.NAME, not '{}'", text));
    name = text.substr(dot + 1);
    type = Types::Find(text.substr(0, dot));
    if (!type) throw std::invalid_argument(fmt::format("there is no class '{}'", text.substr(0, dot)));
  }

  Component& FindComponent() const {
    // Inactive components are searched only when no active one is found.
    for (const Include include : {Include::ActiveOnly, Include::Inactive}) {
      if (const auto found = Service<Scene>().Root().GetComponentInChildren(*type, include)) return *found;
    }
    throw std::invalid_argument(fmt::format("there is no {} in the scene", type->name));
  }

  const TypeInfo* type;
  std::string name;
};

RuntimeOptions::Override ParseOverride(const std::string& text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) throw UsageError(fmt::format("expected CLASS.FIELD=VALUE, not '{}'", text));
  // Only the part before the first equals sign is split at a dot, so in Creature.speed=1.5 the
  // value keeps its dot, and a value may also contain further equals signs.
  const Member member(std::string_view(text).substr(0, equals));
  if (!member.type->FindField(member.name)) {
    throw UsageError(fmt::format("{} has no field '{}'", member.type->name, member.name));
  }
  return {member.type->fullName, member.name, text.substr(equals + 1)};
}

AdOutcome ParseAds(const std::string& text) {
  if (text == "full") return AdOutcome::Full;
  if (text == "none") return AdOutcome::None;
  if (text == "skip") return AdOutcome::Skip;
  throw UsageError(fmt::format("expected full, none or skip, not '{}'", text));
}

const std::string& Required(const std::string& dataFolder) {
  if (dataFolder.empty()) throw UsageError("--data-dir is needed");
  return dataFolder;
}

}  // namespace

void HarnessOptions::AddTo(CommandLine& commandLine) {
  using Value = const std::string&;
  // The callbacks keep a pointer to this object, so it must stay in place until the command line
  // has been parsed.
  commandLine.Option("--data-dir", "DIR", "the folder of the save", [this](Value v) { dataFolder = v; })
      .Option("--content", "DIR", "the packed content", [this](Value v) { contentFolder = v; })
      .Option("--seed", "N", "the seed of all chance", [this](Value v) { runtime.seed = CommandLine::ParseCount(v); })
      .Option("--clock", "2027-01-04T09:00:00", "the local time at the start",
              [this](Value v) {
                clock = LocalTime::Parse(v);
                if (!clock) throw UsageError(fmt::format("expected a time such as 2027-01-04T09:00:00, not '{}'", v));
              })
      .Option("--size", "540x960", "the screen in pixels", [this](Value v) { size = CommandLine::ParseSize(v); })
      .Option("--ads", "full|none|skip", "videos are watched to the end, never load, or are closed early",
              [this](Value v) { ads = ParseAds(v); })
      .Option("--set", "CLASS.FIELD=VALUE", "overrides a field of every component of a class",
              [this](Value v) { runtime.overrides.push_back(ParseOverride(v)); });
}

// Members are built in the order of their declaration: options comes before lock, so the folder
// can be read from it, and an empty one throws before any lock is taken. As runtime is declared
// last, it is destroyed first, while the host and the lock still exist.
Harness::Harness(HarnessOptions given) : options(std::move(given)), lock(Required(options.dataFolder)) {
  if (options.contentFolder.empty()) options.contentFolder = DefaultContentFolder();
  CheckInstallation(options.contentFolder);
  host.dataFolder = options.dataFolder;
  host.contentFolders = {options.contentFolder};
  host.screenSize = options.size;
  if (options.clock) host.SetLocalTime(*options.clock);
  Launch();
}

void Harness::Launch(double secondsAway) {
  // The old run ends, as by Kill, before the clock moves, so it never sees the time away.
  runtime.reset();
  host.SetLocalTime(host.LocalNow().PlusSeconds(secondsAway));
  runtime.emplace(host, options.runtime);
  // Has to wait for the new runtime, whose service it sets, and comes before the game starts.
  Service<AdScript>().outcome = options.ads;
  StartGame();
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) host.StepFrame();
}

void Harness::Wait(double seconds) { Step(FramesIn(seconds)); }

void Harness::Touch(InputEvent::Kind kind, Vec2 point) {
  host.Send({kind, Screen::FlipY(point)});
  // Each event gets a frame of its own, so a tap takes two frames and its press and release never
  // share one.
  Step();
}

void Harness::Tap(Vec2 point) {
  Touch(InputEvent::Kind::PointerDown, point);
  Touch(InputEvent::Kind::PointerUp, point);
}

void Harness::Drag(Vec2 from, Vec2 to, double seconds) {
  // At least one move is sent, so even a drag of 0 seconds reaches its end point before the
  // release. With 4 frames the moves go to 1/4, 1/2, 3/4 and the whole of the way.
  const int frames = std::max(FramesIn(seconds), 1);
  Touch(InputEvent::Kind::PointerDown, from);
  for (int i = 1; i <= frames; ++i) {
    Touch(InputEvent::Kind::PointerMove, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
  Touch(InputEvent::Kind::PointerUp, to);
}

void Harness::Pause() {
  // No frame is stepped between the two calls. A run must be alive, so not after Quit or Kill
  // without a new Launch.
  runtime->Pause();
  runtime->Resume();
}

void Harness::Quit() {
  runtime->Quit();
  runtime.reset();
}

Data Harness::Get(std::string_view text) {
  const Member member(text);
  return Reflected(member.FindComponent()).Get(member.name);
}

void Harness::Set(std::string_view text, std::string_view value) {
  const Member member(text);
  Component& component = member.FindComponent();
  Reflected(component).Set(member.name, Data::Parse(value, "set"), {&component.GetNode()});
  // The value was written through reflection, so the enabled state is applied anew and OnValidate
  // is called for the component to take the change in.
  component.SetEnabled(component.IsEnabled());
  component.OnValidate();
}

void Harness::Call(std::string_view text, std::string_view argument) {
  const Member member(text);
  Reflected(member.FindComponent()).Call(member.name, Data::Parse(argument, "call"));
}

}  // namespace orehold
