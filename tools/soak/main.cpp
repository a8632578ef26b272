// Lets the automatic player play for hours on the virtual clock, and between stretches of play closes the game, kills
// it, sets the clock back or far forward, or lets midnight pass. Fails at any error logged, at a balance that is
// negative or not a number, when a run that ends leaves more objects behind than the first did, and when memory or the
// count of live objects reaches higher in the later stretches than in the earlier ones.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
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

struct Break {
  const char* what = "played on";
  /// The objects that outlived the run that ended; none when it went on.
  std::optional<std::size_t> leftOver;
};

/// What happens between one stretch of play and the next.
Break BetweenStretches(Harness& game, int stretch) {
  const auto end = [&](bool kill, double secondsAway, const char* what) {
    kill ? game.Kill() : game.Quit();
    const std::size_t leftOver = Object::LiveCount();
    game.Launch(secondsAway);
    return Break{what, leftOver};
  };
  switch (stretch % 5) {
    case 0:
      return end(false, 60, "closed, back a minute later");
    case 1:
      return end(true, 2, "killed, back at once");
    case 2:
      return end(false, -3 * 3600, "closed, the clock set back three hours");
    case 3:
      return end(false, 40 * 3600, "closed, back 40 hours later");
    default:
      return {};
  }
}

/// The largest of the figures from `from` on to `to`, not counting `to`.
template <class Figure>
Figure Peak(const std::vector<Figure>& figures, std::size_t from, std::size_t to) {
  return *std::max_element(figures.begin() + static_cast<std::ptrdiff_t>(from),
                           figures.begin() + static_cast<std::ptrdiff_t>(to));
}

}  // namespace

int main(int argc, char** argv) {
  long hours = 24;
  long stretch = 60;
  long stretches = 0;
  std::vector<std::string> forgiven;
  CommandLine commandLine(
      "soak",
      "Plays for hours on the virtual clock with restarts, kills and the clock set back and far\n"
      "forward between stretches of play, and tells each stretch's memory and count of live objects.");
  HarnessOptions options;
  options.ads = AdOutcome::Full;
  options.AddTo(commandLine);
  commandLine
      .Option("--hours", "24", "how long to play",
              [&](const std::string& v) { hours = std::max(1L, static_cast<long>(CommandLine::ParseCount(v))); })
      .Option("--stretch", "60", "minutes of play between one restart and the next",
              [&](const std::string& v) { stretch = std::max(1L, static_cast<long>(CommandLine::ParseCount(v))); })
      .Option("--stretches", "N", "how many stretches to play, in place of --hours",
              [&](const std::string& v) { stretches = std::max(1L, static_cast<long>(CommandLine::ParseCount(v))); })
      .Option("--forgive", "TEXT", "an error that contains this is told but does not fail the run",
              [&](const std::string& v) { forgiven.push_back(v); });

  return commandLine.Run(argc, argv, [&] {
    Harness game(options);
    std::ostringstream chatter;
    AutoPlayer player(game, chatter);
    player.skipStory = true;

    bool healthy = true;
    std::vector<double> memory;
    std::vector<std::size_t> objects;
    std::optional<std::size_t> firstLeftOver;
    std::size_t errorsTold = 0;
    if (stretches == 0) stretches = std::max(1L, hours * 60 / stretch);
    fmt::print("minute  memory MiB  live objects  gold                  what came next\n");
    for (int done = 1; done <= stretches; ++done) {
      player.Play(static_cast<double>(done * stretch));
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
      memory.push_back(ResidentMebibytes());
      objects.push_back(Object::LiveCount());
      const Break between = done < stretches ? BetweenStretches(game, done) : Break{""};
      fmt::print("{:6}  {:10.1f}  {:12}  {:<20.0f}  {}{}\n", done * stretch, memory.back(), objects.back(), gold,
                 between.what, between.leftOver ? fmt::format(", leaving {} objects", *between.leftOver) : "");
      if (between.leftOver) {
        if (!firstLeftOver) firstLeftOver = between.leftOver;
        if (*between.leftOver > *firstLeftOver) {
          fmt::print("      {} objects outlived the run, where the first run left {}\n", *between.leftOver,
                     *firstLeftOver);
          healthy = false;
        }
      }
      std::fflush(stdout);
    }

    // The world grows and shrinks with the player's progress and each reborn, so the figures rise and fall from one
    // stretch to the next; what must not happen is that the later stretches reach higher than the earlier ones. The
    // first, in which everything is made for the first time, is left out.
    const std::size_t middle = (memory.size() + 1) / 2;
    if (memory.size() >= 6) {
      const double before = Peak(memory, 1, middle), after = Peak(memory, middle, memory.size());
      if (after > before * 1.1 + 8) {
        fmt::print("memory rose from at most {:.1f} MiB in stretches 2 to {} to {:.1f} MiB later\n", before, middle,
                   after);
        healthy = false;
      }
      const std::size_t most = Peak(objects, 1, middle), later = Peak(objects, middle, objects.size());
      if (static_cast<double>(later) > static_cast<double>(most) * 1.1 + 100) {
        fmt::print("live objects rose from at most {} in stretches 2 to {} to {} later\n", most, middle, later);
        healthy = false;
      }
    }
    if (memory.size() >= 2) {
      fmt::print("memory {:.1f} MiB after the first stretch and at most {:.1f} MiB later; at most {} live objects\n",
                 memory.front(), Peak(memory, 1, memory.size()), Peak(objects, 1, objects.size()));
    }
    game.Quit();
    fmt::print("{}\n", healthy ? "no fault" : "a fault");
    return healthy ? 0 : 1;
  });
}
