/*
 * Measures how long a program takes to its first frame in a window, and its peak memory, by
 * running it as a child process. MeasureWindow starts the program with --window and listens on a
 * pipe tied to the child's stdout; in the child, ShowInWindow draws either a bare SDL window or
 * the game and prints one clock reading after its first frame. The parent subtracts its own
 * reading from that and takes the memory from the child's resource usage.
 */
#include "bench/WindowRun.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "app/Game.h"
#include "engine/core/Runtime.h"
#include "engine/drawing/Screenshot.h"
#include "engine/host/Graphics.h"
#include "engine/host/WindowHost.h"
#include "engine/resources/DocumentsAhead.h"
#include "foundation/panels/UIManager.h"

// Passed on to posix_spawn, so that the child sees the same DISPLAY as this process.
extern char** environ;

namespace orehold {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// The bare window's run, and the game's once its main screen is up: long enough for that to fill and the mine to
/// start working.
constexpr int kFramesShown = 180;
/// The longest that the game may take to reach its main screen, behind the loading bar.
constexpr int kFramesToStart = 30 * 60;

// On Linux the steady clock is shared by all processes, which lets the parent compare the child's
// reading with its own.
std::int64_t MonotonicNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Sends the time itself, so it does not matter that the parent reads it later.
void ReportFirstFrame() {
  std::printf("%lld\n", static_cast<long long>(MonotonicNanoseconds()));
  std::fflush(stdout);
}

int ShowBare() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  // A missing window leaves the renderer null too, so one check covers both failures.
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) throw std::runtime_error(SDL_GetError());
  for (int frame = 0; frame < kFramesShown; ++frame) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (frame == 0) ReportFirstFrame();
    SDL_Delay(1000 / 60);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

int ShowGame(const std::string& dataFolder) {
  CheckInstallation(DefaultContentFolder());
  // The runtime gets a pointer to this, so it is declared earlier and thus destroyed later.
  DocumentsAhead ahead(DefaultContentFolder(), FirstFrameDocuments(), FirstFrameSprites());
  WindowHost host("矿堡守卫", IVec2(kWidth, kHeight));
  host.dataFolder = dataFolder;
  host.contentFolders = {DefaultContentFolder()};
  Runtime runtime(host, {.documentsAhead = &ahead});
  StartGame();
  for (int frame = 0, onMainScreen = 0; onMainScreen < kFramesShown; ++frame) {
    if (frame == kFramesToStart) throw std::runtime_error("the game did not reach its main screen");
    runtime.Step(1.0 / 60);
    host.GetGraphics().Show(Screenshot::BuildDrawList());
    // Reported on frame 0, whatever it shows, without waiting for the main screen.
    if (frame == 0) ReportFirstFrame();
    // Once the panel has been found the count goes on without looking for it again.
    if (onMainScreen > 0 || UIManager::Instance().FindUI("HUDPanel")) ++onMainScreen;
    SDL_Delay(1000 / 60);
  }
  return 0;
}

}  // namespace

int ShowInWindow(InWindow what, const std::string& dataFolder) {
  return what == InWindow::Bare ? ShowBare() : ShowGame(dataFolder);
}

WindowCost MeasureWindow(const std::string& program, InWindow what, const std::string& dataFolder) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe to hear the child");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  // The game says on it that the machine has no sound card.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> words = {program, "--window", what == InWindow::Bare ? "bare" : "game", "--data-dir",
                                    dataFolder};
  // These pointers lead into the strings of words, which must stay unchanged until the spawn; the
  // list ends with a null.
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // Taken just before the spawn, so that creating the process and loading the program count as
  // well.
  const std::int64_t started = MonotonicNanoseconds();
  pid_t child = 0;
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this end open, the read loop below would never come to the end of the
  // pipe.
  close(ends[1]);
  if (failed != 0) {
    close(ends[0]);
    throw std::runtime_error("could not start the window run");
  }

  std::string heard;
  char buffer[64];
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) heard.append(buffer, static_cast<size_t>(got));
  close(ends[0]);
  int status = 0;
  rusage usage{};
  // wait4 gives the usage of this one child, where getrusage would lump together all children
  // waited for.
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || heard.empty()) {
    throw std::runtime_error("the window run failed; is there a display?");
  }
  // A start at 5,000,000,000 ns and a report of 5,300,000,000 ns give 0.3 s. Linux counts
  // ru_maxrss in kilobytes, so 204800 becomes 200 MB.
  return {static_cast<double>(std::stoll(heard) - started) / 1e9, static_cast<double>(usage.ru_maxrss) / 1024};
}

}  // namespace orehold
