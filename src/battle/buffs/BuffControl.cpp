// The least of the buff list that the world needs; the buffs' own code takes its place.
#include "battle/buffs/BuffControl.h"

namespace orehold {

void BuffControl::SerializeBuff() const {}

}  // namespace orehold
