/*
 * Ties a rig to the widget's life: enabling enters the player, disabling leaves it, and Animate
 * moves it on by Time::Delta.
 */
#include "engine/motion/SkeletonGraphic.h"

#include "engine/core/Time.h"

namespace orehold {

OREHOLD_TYPE(SkeletonGraphic, Graphic);

void SkeletonGraphic::Describe(TypeBuilder<SkeletonGraphic>& type) { DescribePlayer(type); }

void SkeletonGraphic::OnEnable() {
  Graphic::OnEnable();
  Enter();
}

void SkeletonGraphic::OnDisable() {
  Graphic::OnDisable();
  Leave();
}

void SkeletonGraphic::Animate() { Advance(Time::Delta()); }

}  // namespace orehold
