#pragma once

#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

/// Opens the tutorial's panel at every game start, and tells whether one of its chapters is under way.
class GuideManager : public MonoSingleton<GuideManager> {
 public:
  static constexpr int kLayer = 10;

  static void Describe(TypeBuilder<GuideManager>&) {}

  void CheckGuide();
  /// The chapters' trees say so through the global "guideRunning".
  static bool Running();
};

}  // namespace orehold
