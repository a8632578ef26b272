/*
 * Plays one random run of Tapper with the settings from the command line and exits with 0 if it
 * passed or 1 if it found a fault. The option handlers only fill locals, which the body given to
 * commandLine.Run reads by reference.
 */
#include <fmt/core.h>

#include <filesystem>
#include <iostream>

#include "app/CommandLine.h"
#include "tapper/Tapper.h"

int main(int argc, char** argv) {
  using namespace orehold;
  namespace fs = std::filesystem;

  // These defaults stand again as text in the options below, so change both together.
  long actions = 10000;
  long checkEvery = 200;
  std::string save;
  std::vector<std::string> forgiven;
  std::string shot;
  CommandLine commandLine("tapper",
                          "Taps, drags and waits at random all over the window, and after every so many actions "
                          "leaves the open\npanels to reach the main screen. Fails at the first error logged, or "
                          "when the main screen cannot be reached.");
  HarnessOptions options;
  options.AddTo(commandLine);
  // A --check-every of 0 is raised to 1, because Tapper::Run counts actions only in its inner loop
  // and would otherwise repeat its visits without ever acting.
  commandLine
      .Option("--actions", "10000", "how many taps, drags and waits",
              [&](const std::string& v) { actions = static_cast<long>(CommandLine::ParseCount(v)); })
      .Option("--check-every", "200", "actions between visits to the main screen",
              [&](const std::string& v) { checkEvery = std::max(1L, static_cast<long>(CommandLine::ParseCount(v))); })
      .Option("--save", "FILE", "starts from a copy of this save instead of what the data folder holds",
              [&](const std::string& v) { save = v; })
      .Option("--shot", "FILE", "keeps a picture of the screen where the main screen cannot be reached",
              [&](const std::string& v) { shot = v; })
      .Option("--forgive", "TEXT", "an error that contains this is told but does not fail the run",
              [&](const std::string& v) { forgiven.push_back(v); });

  return commandLine.Run(argc, argv, [&] {
    if (!save.empty()) {
      if (!fs::is_regular_file(save)) throw UsageError(fmt::format("there is no save {}", save));
      fs::create_directories(options.dataFolder);
      // Replaces any save of that name in the data folder, before the harness is built on it.
      fs::copy_file(save, fs::path(options.dataFolder) / "adult.zinth", fs::copy_options::overwrite_existing);
    }
    Harness game(options);
    Tapper tapper(game, options.runtime.seed, std::cout);
    tapper.forgiven = forgiven;
    tapper.shotOnFault = shot;
    // With 500 actions and a check every 200, the main screen is visited after 200, 400 and 500.
    const bool passed = tapper.Run(actions, checkEvery);
    fmt::print("{} after {:.0f} s of play\n", passed ? "no fault" : "a fault", game.host.RealSeconds());
    game.Quit();
    return passed ? 0 : 1;
  });
}
