#pragma once

#include "foundation/singletons/Singleton.h"

namespace orehold {

/// Opens the opening story at a game start, until a save has seen it to the end.
class StoryManager : public Singleton<StoryManager> {
 public:
  static constexpr int kLayer = 10;

  void CheckStory();
};

}  // namespace orehold
