#pragma once

#include <optional>

namespace orehold {

/// What becomes of ads when nobody is at the screen.
enum class AdOutcome {
  /// Videos load, play for their few seconds and close by themselves with the reward.
  Full,
  /// Nothing ever loads.
  None,
  /// Videos load, and close by themselves before their end.
  Skip,
};

/// The run's say over the desktop's ads: `Service<AdScript>().outcome = AdOutcome::Skip`, before the first scene loads.
struct AdScript {
  /// Without one, the player decides by watching or closing.
  std::optional<AdOutcome> outcome;
};

}  // namespace orehold
