#pragma once

#include <string>

namespace orehold {

/// What a program in a window cost, from its start.
struct WindowCost {
  double secondsToFirstFrame = 0;
  double peakMegabytes = 0;
};

/// What a child run shows in its window.
enum class InWindow { Bare, Game };

/// Starts this program again to show `what` for a few seconds, and measures it. `dataFolder` holds the game's save.
WindowCost MeasureWindow(const std::string& program, InWindow what, const std::string& dataFolder);

/// The child's side: shows it, reports its first frame on stdout, and returns the exit code.
int ShowInWindow(InWindow what, const std::string& dataFolder);

}  // namespace orehold
