/*
 * Fills plain locals from the command line, then plays one harness game with an AutoPlayer and
 * prints what the player gathered on the way. The callbacks of the options only store values; the
 * body handed to commandLine.Run copies them into the player before Play, which does all the
 * playing. The exit code depends on the logged errors alone, so a moment that was not reached is
 * printed but does not fail the run.
 */
#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "autoplay/Player.h"

int main(int argc, char** argv) {
  using namespace orehold;

  double minutes = 60;
  std::string tracePath;
  std::string shotFolder;
  bool verbose = false;
  bool putDown = false;
  bool skipStory = false;
  std::vector<std::string> forgiven;
  CommandLine commandLine(
      "autoplay",
      "Plays the game from an empty data folder as a sensible player would, seeing and tapping only "
      "what the screen\nshows, and prints the minutes of play at which each moment of the road "
      "came.");
  HarnessOptions options;
  // Set before the options are registered and read, so None holds unless the command line chooses
  // another outcome.
  options.ads = AdOutcome::None;
  options.AddTo(commandLine);
  commandLine
      .Option("--minutes", "60", "how long to play",
              [&](const std::string& v) { minutes = static_cast<double>(CommandLine::ParseCount(v)); })
      .Option("--trace", "FILE", "writes a row of progress each minute: minute, level, deepest shaft, gold",
              [&](const std::string& v) { tracePath = v; })
      .Option("--shots", "DIR", "keeps a picture of the screen every five minutes of play",
              [&](const std::string& v) { shotFolder = v; })
      .Option("--put-down", "", "buys the first shaft and then leaves the game alone",
              [&](const std::string&) { putDown = true; })
      .Option("--skip-story", "", "skips the story instead of watching it",
              [&](const std::string&) { skipStory = true; })
      .Option("--verbose", "", "tells of every tap", [&](const std::string&) { verbose = true; })
      .Option("--forgive", "TEXT", "an error that contains this is reported but does not fail the run",
              [&](const std::string& v) { forgiven.push_back(v); });

  return commandLine.Run(argc, argv, [&] {
    Harness game(options);
    AutoPlayer player(game, std::cout);
    // Declared outside the if because the player keeps only a pointer to it, which has to stay
    // valid through Play.
    std::ofstream trace;
    if (!tracePath.empty()) {
      trace.open(tracePath);
      if (!trace) throw UsageError(fmt::format("cannot write {}", tracePath));
      player.trace = &trace;
    }
    player.shots = shotFolder;
    player.verbose = verbose;
    player.skipStory = skipStory;
    player.watchVideos = options.ads == AdOutcome::Full;
    player.putDownAfterFirstShaft = putDown;
    player.Play(minutes);

    for (const Moment& moment : player.Moments()) {
      if (!moment.reachedAt) fmt::print("  not reached in {} min: {}\n", minutes, moment.name);
    }
    if (const auto after = player.AfterReborn()) {
      // With 30 minutes on the first road and 12 on the second this prints 100 * (1 - 12 / 30) =
      // 60 % sooner; a slower second road gives a negative figure.
      fmt::print("{:6.2f} min  shaft {} after the reborn, against {:.2f} min before ({:.0f} % sooner)\n",
                 after->secondMinutes, after->shaft, after->firstMinutes,
                 100 * (1 - after->secondMinutes / after->firstMinutes));
    }
    fmt::print("{:6.2f} min  longest wait with nothing bought in the first hour\n", player.LongestWaitInFirstHour());
    int failures = 0;
    for (const std::string& error : player.Errors()) {
      // One matching text is enough to forgive an error, and the match is case-sensitive; without
      // --forgive each error counts.
      if (std::ranges::none_of(forgiven, [&](const std::string& text) { return error.find(text) != error.npos; }))
        ++failures;
    }
    game.Quit();
    return failures == 0 ? 0 : 1;
  });
}
