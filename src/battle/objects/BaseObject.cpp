/*
 * Gathers the components that a battle object relies on and reads its figures through its buffs.
 * Init must run before the figures are read, as they go through both components.
 */
#include "battle/objects/BaseObject.h"

#include "battle/buffs/BuffControl.h"

namespace orehold {

OREHOLD_TYPE(BaseObject, Component);

void BaseObject::Describe(TypeBuilder<BaseObject>& type) { type.Field("collider", &BaseObject::collider); }

void BaseObject::Init() {
  objProperty = GetNode().GetOrAddComponent<GameProperty>();
  buffControl = GetNode().GetOrAddComponent<orehold::BuffControl>();
  if (!collider) collider = GetNode().GetComponentInChildren<orehold::Collider>(Include::Inactive);
}

int BaseObject::MaxHP() const { return buffControl->GetMaxHP(objProperty->MaxHp()); }

int BaseObject::Defend() const { return buffControl->GetDefend(objProperty->Defend()); }

float BaseObject::Speed() const { return buffControl->GetMoveSpeed(objProperty->MoveSpeed()); }

// The height is taken from `pos`, so the result differs from it only along the ground.
Vec3 BaseObject::GetNearestPos(Vec3 pos) const {
  Vec3 nearest = collider->GetBounds().ClosestPoint(pos);
  nearest.y = pos.y;
  return nearest;
}

}  // namespace orehold
