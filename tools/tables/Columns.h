#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "data/config/BaseConfig.h"

// What the packer knows about the tables beyond the types of their fields. A column is named "Table.field".

namespace orehold::tables {

std::span<const RecordType* const> AllRecordTypes();

using Choices = std::vector<std::pair<std::string_view, int>>;
/// The only values that a column may hold, with their names; null when any number will do.
const Choices* ChoicesOf(std::string_view column);

/// A column that holds row numbers of another table.
struct Reference {
  std::string_view column;
  std::string_view target;
  bool zeroIsNone = false;
};
std::span<const Reference> References();

/// The columns that hold resource paths.
std::span<const std::string_view> SpriteColumns();
std::span<const std::string_view> DocumentColumns();

}  // namespace orehold::tables
