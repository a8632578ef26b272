// The least of the castle that the world needs; the castle's own code takes its place.
#include "battle/castle/Battlefield.h"

#include "battle/buffs/BuffControl.h"

namespace orehold {

OREHOLD_TYPE(Battlefield, BaseObject);

void Battlefield::Describe(TypeBuilder<Battlefield>&) {}
void Battlefield::Init() {}
void Battlefield::Play() {}
void Battlefield::Revive() { fallen = false; }
void Battlefield::Heal(float) {}
void Battlefield::GiveBuff(int) {}
Vec3 Battlefield::AttackedPos() const { return GetNode().Position(); }
Vec3 Battlefield::GetNearestPos(Vec3 pos) const { return pos; }
void Battlefield::OnInjured(int, int) {}
void Battlefield::PlayHitAnimation() {}
void Battlefield::OnEnable() {}
void Battlefield::OnDisable() {}

}  // namespace orehold
