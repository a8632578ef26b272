// The least of a battle object that the world needs; the battle's own code takes its place.
#include "battle/objects/BaseObject.h"

namespace orehold {

OREHOLD_TYPE(BaseObject, Component);

void BaseObject::Describe(TypeBuilder<BaseObject>&) {}
void BaseObject::Init() {}
int BaseObject::MaxHP() const { return 0; }
Vec3 BaseObject::GetNearestPos(Vec3 pos) const { return pos; }

}  // namespace orehold
