// Lets the automatic player play for hours on the virtual clock, and between the hours closes the game, kills it,
// sets the clock back or far forward, or lets midnight pass. Fails at any error logged, at a balance that is negative
// or not a number, and when memory or the count of live objects grows after the first hour.

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "autoplay/Player.h"
#include "data/save/PlayerData.h"
#include "engine/core/Object.h"

namespace {

using namespace orehold;

/// The resident memory of this process, in mebibytes.
double ResidentMebibytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096 / (1 << 20);
}

/// What happens between one hour and the next.
const char* BetweenHours(Harness& game, int hour) {
  switch (hour % 5) {
    case 0:
      game.Quit();
      game.Launch(60);
      return "closed, back a minute later";
    case 1:
      game.Kill();
      game.Launch(2);
      return "killed, back at once";
    case 2:
      game.Quit();
      game.Launch(-3 * 3600);
      return "closed, the clock set back three hours";
    case 3:
      game.Quit();
      game.Launch(40 * 3600);
      return "closed, back 40 hours later";
    default:
      return "played on";
  }
}

}  // namespace

int main(int argc, char** argv) {
  long hours = 24;
  std::vector<std::string> forgiven;
  CommandLine commandLine("soak",
                          "Plays for hours on the virtual clock with restarts, kills and the clock set back and far\n"
                          "forward, and tells each hour's memory and count of live objects.");
  HarnessOptions options;
  options.ads = AdOutcome::Full;
  options.AddTo(commandLine);
  commandLine
      .Option("--hours", "24", "how long to play",
              [&](const std::string& v) { hours = std::max(1L, static_cast<long>(CommandLine::ParseCount(v))); })
      .Option("--forgive", "TEXT", "an error that contains this is told but does not fail the run",
              [&](const std::string& v) { forgiven.push_back(v); });

  return commandLine.Run(argc, argv, [&] {
    Harness game(options);
    std::ostringstream chatter;
    AutoPlayer player(game, chatter);
    player.skipStory = true;

    bool healthy = true;
    double firstMemory = 0;
    std::size_t firstObjects = 0, mostObjects = 0;
    double mostMemory = 0;
    std::size_t errorsTold = 0;
    fmt::print("hour  memory MiB  live objects  gold                  between this hour and the next\n");
    for (int hour = 1; hour <= hours; ++hour) {
      player.Play(hour * 60.0);
      for (; errorsTold < player.Errors().size(); ++errorsTold) {
        const std::string& error = player.Errors()[errorsTold];
        const bool forgive =
            std::ranges::any_of(forgiven, [&](const std::string& text) { return error.find(text) != error.npos; });
        fmt::print("      {}: {}\n", forgive ? "forgiven" : "error", error);
        healthy = healthy && forgive;
      }
      PlayerData& save = PlayerData::Instance();
      const double gold = save.GetGold2();
      if (!std::isfinite(gold) || gold < 0 || save.GetDiamond() < 0) {
        fmt::print("      the balance is {} gold and {} diamonds\n", gold, save.GetDiamond());
        healthy = false;
      }
      const double memory = ResidentMebibytes();
      const std::size_t objects = Object::LiveCount();
      if (hour == 1) {
        firstMemory = memory;
        firstObjects = objects;
      } else {
        mostMemory = std::max(mostMemory, memory);
        mostObjects = std::max(mostObjects, objects);
      }
      const char* between = hour < hours ? BetweenHours(game, hour) : "";
      fmt::print("{:4}  {:10.1f}  {:12}  {:<20.0f}  {}\n", hour, memory, objects, gold, between);
      std::fflush(stdout);
    }

    // After the first hour the game holds what it needs; a little slack is left for the pools and the allocator.
    if (hours > 1 && mostMemory > firstMemory * 1.2 + 16) {
      fmt::print("memory grew from {:.1f} MiB after the first hour to {:.1f} MiB\n", firstMemory, mostMemory);
      healthy = false;
    }
    if (hours > 1 && static_cast<double>(mostObjects) > static_cast<double>(firstObjects) * 1.15 + 100) {
      fmt::print("live objects grew from {} after the first hour to {}\n", firstObjects, mostObjects);
      healthy = false;
    }
    game.Quit();
    fmt::print("{}\n", healthy ? "no fault" : "a fault");
    return healthy ? 0 : 1;
  });
}
