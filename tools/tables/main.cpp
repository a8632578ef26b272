/*
 * Packs the tables of one folder into another through PackTables and tells the outcome by exit
 * status: 0 when packed, 1 when an exception ended the work, 2 for wrong usage.
 */
#include <fmt/core.h>

#include <string_view>

#include "tables/PackTables.h"

int main(int argc, char** argv) {
  // The flag counts only in third place: put before the folders, it leads to the usage message.
  const bool allowMissingResources = argc == 4 && std::string_view(argv[3]) == "--allow-missing-resources";
  if (argc != 3 && !allowMissingResources) {
    fmt::print(stderr, "usage: pack-tables CONTENT_FOLDER PACKED_FOLDER [--allow-missing-resources]\n");
    return 2;
  }
  try {
    const auto report = orehold::tables::PackTables(argv[1], argv[2], allowMissingResources);
    fmt::print("{} rows in {} tables{}\n", report.rows, report.tables,
               report.missingResources ? fmt::format(", naming {} missing resources", report.missingResources) : "");
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
