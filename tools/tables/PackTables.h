#pragma once

#include <filesystem>

namespace orehold::tables {

struct PackReport {
  int tables = 0;
  int rows = 0;
  int missingResources = 0;
};

/// Turns `content`/tables into `packed`/Configs. Resource paths are looked for among the documents of `content` and in
/// the atlas of `packed`. Throws a ContentError that names file, row and column of each fault, and then writes nothing.
PackReport PackTables(const std::filesystem::path& content, const std::filesystem::path& packed,
                      bool allowMissingResources);

}  // namespace orehold::tables
