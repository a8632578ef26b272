/*
 * Adds the group to the run's Stage when it is enabled, removes it when it is disabled, and
 * describes its two box fields.
 */
#include "engine/drawing/BoundsGroup.h"

#include "engine/core/Runtime.h"
#include "engine/drawing/Stage.h"

namespace orehold {

OREHOLD_TYPE(BoundsGroup, Component);

void BoundsGroup::Describe(TypeBuilder<BoundsGroup>& type) {
  type.Field("center", &BoundsGroup::center).Field("size", &BoundsGroup::size);
}

void BoundsGroup::OnEnable() { Service<Stage>().AddGroup(*this); }

void BoundsGroup::OnDisable() { Service<Stage>().RemoveGroup(*this); }

}  // namespace orehold
