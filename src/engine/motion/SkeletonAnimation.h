#pragma once

#include "engine/drawing/Renderer.h"
#include "engine/motion/SkeletonPlayer.h"

namespace orehold {

/// A rig in the world, standing on its node.
class SkeletonAnimation final : public Renderer, public SkeletonPlayer {
 public:
  static void Describe(TypeBuilder<SkeletonAnimation>& type);

  /// In the world. Throws for a bone that the rig lacks.
  Vec3 BonePosition(std::string_view name);

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override { DrawPose(list, 1 / kPixelsPerUnit, color); }
  void OnRead(const Data& fields) override { CheckFields(fields); }

  Color color;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
};

}  // namespace orehold
