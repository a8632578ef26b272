#pragma once

namespace orehold {

/// What using an item does.
enum class ItemType { Prop = 1, Buff = 2, Gold = 3, Diamond = 4, HeroDebris = 5, Chest = 6 };

}  // namespace orehold
