/*
 * Prepares the engine or the whole game for a fuzz target, each with a given data folder.
 */
#include "fuzz/World.h"

#include "support/Errors.h"

namespace orehold::fuzz {

World::World() {
  host.dataFolder = dataFolder.Path();
  host.contentFolders = {BuildFolder() + "/content"};
  // The runtime comes last, when the host already knows its folders.
  runtime.emplace(host);
}

std::vector<std::string> World::TakeErrors() { return ErrorsIn(host.TakeLog()); }

HarnessOptions GameOptions(const TemporaryFolder& dataFolder) {
  HarnessOptions options;
  options.dataFolder = dataFolder.Path();
  options.contentFolder = BuildFolder() + "/content";
  options.ads = AdOutcome::None;
  return options;
}

}  // namespace orehold::fuzz
