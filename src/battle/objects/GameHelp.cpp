// The least of the ground that the world needs; the battle's own code takes its place.
#include "battle/objects/GameHelp.h"

namespace orehold {

void GameHelp::SetGround(Vec3, float) {}

}  // namespace orehold
