/*
 * Stands a skeleton player on a node in the world: enabling enters it, each Animate advances it by
 * the frame's delta, and disabling leaves it. The rig is measured in pixels, so positions and
 * bounds are divided by kPixelsPerUnit.
 */
#include "engine/motion/SkeletonAnimation.h"

#include "engine/core/Time.h"

namespace orehold {

OREHOLD_TYPE(SkeletonAnimation, Renderer);

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& type) {
  DescribePlayer(type);
  type.Field("color", &SkeletonAnimation::color);
}

Vec3 SkeletonAnimation::BonePosition(std::string_view name) {
  return GetNode().TransformPoint(Vec3(PosedBone(name) / kPixelsPerUnit, 0));
}

Bounds SkeletonAnimation::LocalBounds() const {
  const Rect extent = Skeleton() ? Skeleton()->extent : Rect();
  // The second part is half the size, hence the 2.
  return {Vec3(extent.Center(), 0) / kPixelsPerUnit, Vec3(extent.Size(), 0) / (2 * kPixelsPerUnit)};
}

void SkeletonAnimation::OnEnable() {
  Renderer::OnEnable();
  Enter();
}

void SkeletonAnimation::OnDisable() {
  Renderer::OnDisable();
  Leave();
}

void SkeletonAnimation::Animate() { Advance(Time::Delta()); }

}  // namespace orehold
