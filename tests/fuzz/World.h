#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/host/HeadlessHost.h"
#include "playtest/Harness.h"
#include "support/Folders.h"

namespace orehold::fuzz {

/// The engine with the game's packed content and a data folder of its own, for targets that read the tables.
class World {
 public:
  World();

  /// The lines logged since the last call that tell of a failure.
  std::vector<std::string> TakeErrors();

  TemporaryFolder dataFolder;
  HeadlessHost host;
  std::optional<Runtime> runtime;
};

/// For targets that play the whole game: its packed content, this data folder, and videos that never show.
HarnessOptions GameOptions(const TemporaryFolder& dataFolder);

}  // namespace orehold::fuzz
