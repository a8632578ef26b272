/*
 * Finds the castle's buff list through the game world and lets views walk it, add to it, search it
 * and print a time, with the missing world, castle or list handled in one place.
 */
#include "ui/buffs/CastleBuffs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/buffs/BaseBuff.h"
#include "battle/buffs/BuffControl.h"
#include "battle/castle/Battlefield.h"
#include "battle/world/GameWorld.h"

namespace orehold::CastleBuffs {
namespace {

Handle<Battlefield> Castle() {
  const Handle<GameWorld> world = GameWorld::Existing();
  return world ? world->Battlefield() : nullptr;
}

}  // namespace

void Foreach(const std::function<bool(BaseBuff&)>& visit) {
  const Handle<Battlefield> castle = Castle();
  if (castle && castle->BuffControl()) castle->BuffControl()->Foreach(visit);
}

void Add(int buffId) {
  const Handle<Battlefield> castle = Castle();
  if (castle && castle->BuffControl()) castle->BuffControl()->AddBuff(buffId, castle);
}

// Answering false ends the walk at the first match; the result points at the listed buff itself,
// not a copy.
BaseBuff* FirstOf(std::span<const int> buffIds) {
  BaseBuff* found = nullptr;
  Foreach([&](BaseBuff& buff) {
    if (std::ranges::find(buffIds, buff.ID) == buffIds.end()) return true;
    found = &buff;
    return false;
  });
  return found;
}

// 65.2 seconds left give 66 and so "01:06"; a negative rest counts as 0.
std::string TimeLeft(const BaseBuff& buff) {
  const int seconds = std::max(0, static_cast<int>(std::ceil(buff.Remain())));
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace orehold::CastleBuffs
