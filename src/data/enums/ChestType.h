#pragma once

namespace orehold {

/// Where a reward comes from: a shop row or an item.
enum class ChestType { Shop = 0, Fight = 1 };

}  // namespace orehold
