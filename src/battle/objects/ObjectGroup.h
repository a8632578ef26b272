#pragma once

namespace orehold {

/// The side that a battle object is on. Each value is also the layer of that side's colliders.
enum class ObjectGroup { Battlefiled = 9, Hero = 10, Monster = 11, MonsterSummmon = 15, HeroSummmon = 16 };

/// The layer of a collider that no query is to find.
inline constexpr int kUntouchableLayer = 0;

constexpr int LayerOf(ObjectGroup group) { return static_cast<int>(group); }
constexpr int MaskOf(ObjectGroup group) { return 1 << LayerOf(group); }

}  // namespace orehold
