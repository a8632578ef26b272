#pragma once

namespace orehold {

/// A hero's class, and the kind of a castle position: on the ground or on the wall.
enum class HeroType { Warrior = 1, Archer = 2 };

}  // namespace orehold
