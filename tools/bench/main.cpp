// Measures the game against its performance goals and prints the results as a Markdown table.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <numeric>
#include <optional>
#include <vector>

#include "app/Game.h"
#include "battle/waves/CreatureManager.h"
#include "bench/FrameAllocations.h"
#include "bench/LateGame.h"
#include "bench/WindowRun.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Screenshot.h"
#include "foundation/messages/Args.h"
#include "foundation/panels/UIManager.h"
#include "support/VirtualDisplay.h"

namespace orehold {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerSecond = HeadlessHost::kFramesPerSecond;
/// Between top-ups of the monsters.
constexpr int kTopUpFrames = 15;
/// How long the late game is measured with nothing drawn, before its drawn frames.
constexpr int kUndrawnSeconds = 120;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

template <class T>
T Median(std::vector<T> values) {
  std::ranges::sort(values);
  return values.empty() ? T{} : values[values.size() / 2];
}

template <class T>
T Percentile(std::vector<T> values, double share) {
  std::ranges::sort(values);
  return values.empty() ? T{} : values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

struct Row {
  std::string what, goal, measured;
  bool met = false;
};

std::vector<Row> rows;

void Report(std::string what, std::string goal, std::string measured, bool met) {
  fmt::print(stderr, "{}: {} ({})\n", what, measured, met ? "met" : "missed");
  rows.push_back({std::move(what), std::move(goal), std::move(measured), met});
}

/// Plays that many seconds of the late game with nothing drawn. Apart, so that a profiler can be told to watch only
/// this.
[[gnu::noinline]] void PlayUndrawn(LateGame& late, int seconds) {
  for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
    if (frame % kTopUpFrames == 0) late.TopUp();
    late.Game().Step();
  }
}

/// Game seconds run for each second of the clock on the wall, with nothing drawn.
double SpeedUndrawn(LateGame& late, int seconds) {
  const Clock::time_point start = Clock::now();
  PlayUndrawn(late, seconds);
  return seconds / SecondsSince(start);
}

/// The game's own work per frame, in milliseconds, with nothing drawn.
double MillisecondsUndrawn(Crowd crowd, int frames) {
  LateGame late(crowd);
  std::vector<double> costs;
  for (int frame = 0; frame < frames; ++frame) {
    if (frame % kTopUpFrames == 0) late.TopUp();
    const Clock::time_point start = Clock::now();
    late.Game().Step();
    costs.push_back(SecondsSince(start) * 1000);
  }
  return std::accumulate(costs.begin(), costs.end(), 0.0) / frames;
}

struct DrawnFrames {
  std::vector<double> milliseconds;
  /// Of those, building the draw list.
  std::vector<double> drawingMilliseconds;
  std::vector<int> triangles;
  std::vector<int> drawCalls;
  FrameAllocations allocations;
};

DrawnFrames RunDrawn(LateGame& late, int frames, bool topUp) {
  DrawnFrames result;
  for (int frame = 0; frame < frames; ++frame) {
    const bool spawned = topUp && frame % kTopUpFrames == 0 && late.TopUp();
    result.allocations.Begin(spawned);
    const Clock::time_point start = Clock::now();
    late.Game().Step();
    const Clock::time_point stepped = Clock::now();
    const DrawList& list = Screenshot::BuildDrawList();
    const Clock::time_point drawn = Clock::now();
    result.allocations.End();
    result.milliseconds.push_back(std::chrono::duration<double>(drawn - start).count() * 1000);
    result.drawingMilliseconds.push_back(std::chrono::duration<double>(drawn - stepped).count() * 1000);
    result.triangles.push_back(list.TriangleCount());
    result.drawCalls.push_back(list.DrawCalls());
  }
  return result;
}

void MeasureLateGame() {
  LateGame late({});
  fmt::print(stderr, "late game: {} creatures, {} monsters, {} miners\n", LateGame::Creatures(), LateGame::Monsters(),
             LateGame::Miners());
  const double speed = SpeedUndrawn(late, kUndrawnSeconds);
  Report("late game with nothing drawn", "200× real time or more", fmt::format("{:.0f}× real time", speed),
         speed >= 200);

  const DrawnFrames drawn = RunDrawn(late, 30 * kFramesPerSecond, true);
  const double median = Median(drawn.milliseconds);
  const double high = Percentile(drawn.milliseconds, 0.95);
  Report("late game, our own work for a drawn frame", "0.5 ms or less",
         fmt::format("{:.2f} ms (median; {:.2f} ms of it the draw list of {} triangles), {:.2f} ms (95th percentile)",
                     median, Median(drawn.drawingMilliseconds), Median(drawn.triangles), high),
         median <= 0.5);
  const int calls = *std::ranges::max_element(drawn.drawCalls);
  Report("draw calls in that frame", "30 or fewer",
         fmt::format("{} (most), {} (median)", calls, Median(drawn.drawCalls)), calls <= 30);

  Report("heap allocations in a frame of the fight in which nothing is spawned or changed", "none",
         drawn.allocations.Summary(), drawn.allocations.Met());

  // With the field cleared the mine works on alone, as it does through most of an idle hour.
  CreatureManager::Instance().Reborn();
  late.Game().Step(kFramesPerSecond * 3);
  const DrawnFrames idle = RunDrawn(late, 10 * kFramesPerSecond, false);
  Report("heap allocations in a quiet frame with an empty field, the mine working", "none", idle.allocations.Summary(),
         idle.allocations.Met());
}

void MeasureScaling() {
  constexpr int kFrames = 20 * kFramesPerSecond;
  const double fewMonsters = MillisecondsUndrawn({.monsters = 4}, kFrames);
  const double manyMonsters = MillisecondsUndrawn({.monsters = 40}, kFrames);
  Report("ten times the monsters (4 to 40, 6 heroes, 30 lines)", "at most 12× the cost",
         fmt::format("{:.1f}× ({:.3f} ms to {:.3f} ms a frame)", manyMonsters / fewMonsters, fewMonsters, manyMonsters),
         manyMonsters <= 12 * fewMonsters);

  int fewMiners = 0;
  int manyMiners = 0;
  double fewLines = 0;
  double manyLines = 0;
  {
    const Crowd crowd{.lines = 3, .heroes = 0, .monsters = 0};
    LateGame late(crowd);
    fewMiners = LateGame::Miners();
  }
  fewLines = MillisecondsUndrawn({.lines = 3, .heroes = 0, .monsters = 0}, kFrames);
  {
    LateGame late({.lines = 30, .heroes = 0, .monsters = 0});
    manyMiners = LateGame::Miners();
  }
  manyLines = MillisecondsUndrawn({.lines = 30, .heroes = 0, .monsters = 0}, kFrames);
  Report(fmt::format("ten times the lines ({} to {} miners, empty field)", fewMiners, manyMiners),
         "at most 12× the cost",
         fmt::format("{:.1f}× ({:.3f} ms to {:.3f} ms a frame)", manyLines / fewLines, fewLines, manyLines),
         manyLines <= 12 * fewLines);
}

/// What the game passes to the panels that are shown with arguments.
const std::map<std::string, Args> kPanelArguments = {
    {"ChestAwardPanel", {1, 1, true}},
    {"GetPanel", {1, 0}},
    {"HeroChoosePanel", {1, 1}},
    {"HeroInfoPanel", {1}},
    {"HotBallAwardPanel", {10}},
    {"RebornTipsPanel", {1, 1}},
    {"LimitedBoxPanel", {0}},
    {"RewardPanel", {1}},
    {"InterstitialAdPanel", {std::string("HUDPanel"), std::string("video_Home_Buff")}},
};

/// Shows a panel and draws the frame in which it appears. Apart, so that a profiler can be told to watch only this.
[[gnu::noinline]] void OpenFirstTime(LateGame& late, const std::string& panel) {
  const auto given = kPanelArguments.find(panel);
  if (!UIManager::Instance().Show(panel, 4, true, true, true, given == kPanelArguments.end() ? Args() : given->second))
    throw std::runtime_error("not found");
  late.Game().Step();
  Screenshot::BuildDrawList();
}

void MeasurePanels() {
  LateGame late({});
  std::vector<std::string> panels;
  for (const auto& entry : std::filesystem::directory_iterator(DefaultContentFolder() + "/UI")) {
    const std::string name = entry.path().stem().string();
    if (name.ends_with("Panel") && name != "HUDPanel" && name != "LoadingPanel") panels.push_back(name);
  }
  std::ranges::sort(panels);
  // The game draws every frame in a window, so the screen's own letters are drawn before any panel opens.
  Screenshot::BuildDrawList();
  std::string slowest;
  double slowestMs = 0;
  std::vector<std::string> late33;
  std::vector<std::string> refused;
  for (const std::string& panel : panels) {
    const Clock::time_point start = Clock::now();
    try {
      OpenFirstTime(late, panel);
    } catch (const std::exception& error) {
      refused.push_back(fmt::format("{} ({})", panel, error.what()));
      continue;
    }
    const double ms = SecondsSince(start) * 1000;
    fmt::print(stderr, "  {}: {:.1f} ms\n", panel, ms);
    if (ms > slowestMs) slowestMs = ms, slowest = panel;
    if (ms > 33) late33.push_back(fmt::format("{} {:.0f} ms", panel, ms));
    UIManager::Instance().HideAllExcept({"HUDPanel"});
    late.Game().Step(kFramesPerSecond);
  }
  Report(fmt::format("the first opening of any panel ({} panels)", panels.size()), "within one frame of 33 ms",
         late33.empty() ? fmt::format("slowest {} in {:.1f} ms", slowest, slowestMs)
                        : fmt::format("over: {}", fmt::join(late33, ", ")),
         late33.empty() && refused.empty());
  for (const std::string& panel : refused) fmt::print(stderr, "  could not open {}\n", panel);
}

void MeasureWindows(const std::string& program) {
  std::optional<VirtualDisplay> display;
  if (!std::getenv("DISPLAY")) display.emplace();
  const ScratchFolder folder;
  WriteLateSave(folder.Path(), 30);
  constexpr int kRuns = 3;
  std::vector<double> bareStart, bareMemory, gameStart, gameMemory;
  for (int run = 0; run < kRuns; ++run) {
    const WindowCost bare = MeasureWindow(program, InWindow::Bare, folder.Path().string());
    const WindowCost game = MeasureWindow(program, InWindow::Game, folder.Path().string());
    bareStart.push_back(bare.secondsToFirstFrame * 1000);
    bareMemory.push_back(bare.peakMegabytes);
    gameStart.push_back(game.secondsToFirstFrame * 1000);
    gameMemory.push_back(game.peakMegabytes);
  }
  const double bareMs = Median(bareStart), gameMs = Median(gameStart);
  // Each run is set against the bare window of that run, as the machine's load moves both alike.
  std::vector<std::string> eachRun;
  eachRun.reserve(kRuns);
  for (int run = 0; run < kRuns; ++run) eachRun.push_back(fmt::format("{:.1f}×", gameStart[run] / bareStart[run]));
  Report("start to first frame at 540×960", "within 2× a bare SDL window",
         fmt::format("{:.0f} ms, {:.1f}× the bare window's {:.0f} ms (each run: {})", gameMs, gameMs / bareMs, bareMs,
                     fmt::join(eachRun, ", ")),
         gameMs <= 2 * bareMs);
  const double bareMb = Median(bareMemory), gameMb = Median(gameMemory);
  Report("peak memory in the window at 540×960", "within 2× a bare SDL window",
         fmt::format("{:.0f} MB, {:.1f}× the bare window's {:.0f} MB", gameMb, gameMb / bareMb, bareMb),
         gameMb <= 2 * bareMb);
}

/// Pictures of the late game, to compare before and after a change to the drawing: the fight, shafts down the mine,
/// and the fight again two minutes on.
void SaveShots(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  LateGame late({});
  Screenshot::Save((folder / "fight.png").string());
  for (const int line : {1, 6, 15, 30}) {
    Harness::Call("GameWorld.ToLine", std::to_string(line));
    late.Game().Step(kFramesPerSecond);
    Screenshot::Save((folder / fmt::format("line{}.png", line)).string());
  }
  Harness::Call("GameWorld.ToLine", "1");
  for (int frame = 0; frame < 120 * kFramesPerSecond; ++frame) {
    if (frame % kTopUpFrames == 0) late.TopUp();
    late.Game().Step();
  }
  Screenshot::Save((folder / "fight-later.png").string());
}

/// Only the late game with nothing drawn, for a profiler to look at, and its speed.
void ProfileUndrawn(int seconds) {
  LateGame late({});
  const double speed = SpeedUndrawn(late, seconds);
  fmt::print("{} seconds with nothing drawn: {:.0f}× real time, {:.4f} ms a frame\n", seconds, speed,
             1000.0 / (speed * kFramesPerSecond));
}

/// Only the drawn frames of the late game, for a profiler to look at: their median costs and the list's size. The
/// game first plays undrawn for as long as the full run measures it, so that the frames are those that the full run
/// draws, with every pool and list already grown to what the late game needs.
void ProfileDrawing(int frames) {
  LateGame late({});
  SpeedUndrawn(late, kUndrawnSeconds);
  const DrawnFrames drawn = RunDrawn(late, frames, true);
  fmt::print("{} drawn frames: {:.3f} ms (median), {:.3f} ms of it the draw list of {} triangles in {} draw calls\n",
             frames, Median(drawn.milliseconds), Median(drawn.drawingMilliseconds), Median(drawn.triangles),
             Median(drawn.drawCalls));
  fmt::print("heap allocations: {}\n", drawn.allocations.Summary());
}

void PrintTable() {
  fmt::print("| what | goal | measured | |\n|---|---|---|---|\n");
  for (const Row& row : rows)
    fmt::print("| {} | {} | {} | {} |\n", row.what, row.goal, row.measured, row.met ? "met" : "**missed**");
}

int Run(int argc, char** argv) {
  std::string dataFolder;
  std::optional<InWindow> child;
  std::optional<std::string> shots;
  bool panelsOnly = false;
  bool windowsOnly = false;
  std::optional<int> drawnFrames;
  std::optional<int> undrawnSeconds;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--window" && i + 1 < argc) {
      child = std::strcmp(argv[++i], "bare") == 0 ? InWindow::Bare : InWindow::Game;
    } else if (word == "--shots" && i + 1 < argc) {
      shots = argv[++i];
    } else if (word == "--panels") {
      panelsOnly = true;
    } else if (word == "--windows") {
      windowsOnly = true;
    } else if (word == "--drawn" && i + 1 < argc) {
      drawnFrames = std::stoi(argv[++i]);
    } else if (word == "--undrawn" && i + 1 < argc) {
      undrawnSeconds = std::stoi(argv[++i]);
    } else if (word == "--data-dir" && i + 1 < argc) {
      dataFolder = argv[++i];
    } else {
      fmt::print(
          stderr,
          "usage: bench [--shots FOLDER | --panels | --windows | --drawn FRAMES | --undrawn SECONDS]\nMeasures the "
          "game against its "
          "performance goals; takes about half a minute.\n--shots writes pictures of the late game into FOLDER "
          "instead.\n--panels measures only the first opening of the panels.\n--windows measures only the start and "
          "the memory in a window.\n--drawn only plays and draws that many frames of the late game, for a "
          "profiler.\n--undrawn only plays that many game seconds of the "
          "late game with nothing drawn, for a profiler.\n");
      return 2;
    }
  }
  if (child) return ShowInWindow(*child, dataFolder);
  if (shots) {
    SaveShots(*shots);
    return 0;
  }
  if (drawnFrames) {
    ProfileDrawing(*drawnFrames);
    return 0;
  }
  if (undrawnSeconds) {
    ProfileUndrawn(*undrawnSeconds);
    return 0;
  }

  if (!panelsOnly && !windowsOnly) {
    MeasureLateGame();
    MeasureScaling();
  }
  if (!windowsOnly) MeasurePanels();
  if (!panelsOnly) MeasureWindows(std::filesystem::canonical("/proc/self/exe").string());
  PrintTable();
  return std::ranges::all_of(rows, &Row::met) ? 0 : 1;
}

}  // namespace
}  // namespace orehold

int main(int argc, char** argv) {
  try {
    return orehold::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
