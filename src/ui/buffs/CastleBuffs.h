#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/core/Object.h"

namespace orehold {

class BaseBuff;
class Sprite;

/// The buffs of the castle, for the views that show them. All do nothing while there is no castle.
namespace CastleBuffs {

/// Calls `visit` for each of the castle's buffs in list order for as long as it answers true.
void Foreach(const std::function<bool(BaseBuff&)>& visit);
/// Adds a buff to the castle, which is its own target.
void Add(int buffId);

/// The first of the castle's buffs, in list order, whose id is one of these; null when none runs.
BaseBuff* FirstOf(std::span<const int> buffIds);
/// "{0:D2}:{1:D2}": the minutes and seconds left, rounded up to a whole second.
std::string TimeLeft(const BaseBuff& buff);

}  // namespace CastleBuffs

}  // namespace orehold
