#pragma once

#include "engine/motion/SkeletonPlayer.h"
#include "engine/widgets/Graphic.h"

namespace orehold {

/// A rig in the interface, standing on its node's pivot at its own size.
class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
 public:
  static void Describe(TypeBuilder<SkeletonGraphic>& type);

  /// In the world. Throws for a bone that the rig lacks.
  Vec3 BonePosition(std::string_view name) { return GetNode().TransformPoint(Vec3(PosedBone(name), 0)); }

  void Draw(DrawList& list) override { DrawPose(list, 1, color); }
  void OnRead(const Data& fields) override { CheckFields(fields); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
};

}  // namespace orehold
