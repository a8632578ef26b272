#pragma once

#include "tables/AuthoredTable.h"

namespace orehold::tables {

/// Every break of the rules that the game relies on without checking: numbering, lengths, kinds and references.
std::vector<std::string> FindFaults(const Tables& tables);

using ResourceTest = std::function<bool(const std::string& path)>;
/// One message for each resource that the tables name and that does not exist.
std::vector<std::string> FindMissingResources(const Tables& tables, const ResourceTest& isSprite,
                                              const ResourceTest& isDocument);

}  // namespace orehold::tables
