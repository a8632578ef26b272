/*
 * Compares the game clock with the saved second; hit points play no part.
 */
#include "data/save/HeroData.h"

#include "foundation/utilities/Util.h"

namespace orehold {

bool HeroData::IsDead() const { return reviveTime >= Util::CurrentTimeToSeconds(); }

}  // namespace orehold
