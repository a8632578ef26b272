#pragma once

#include <cstdint>

namespace orehold {

/// Running counts of what the game brings in or changes that may need memory: nodes made, pooled copies handed out,
/// texts rewritten, glyphs drawn for the first time and saves written. The game never reads them; measurements do,
/// to tell a frame in which something happened from a quiet one. Reached as `Service<Churn>()`.
struct Churn {
  std::uint64_t nodesMade = 0;
  std::uint64_t copiesHandedOut = 0;
  std::uint64_t textsChanged = 0;
  std::uint64_t glyphsAdded = 0;
  std::uint64_t savesWritten = 0;
};

}  // namespace orehold
