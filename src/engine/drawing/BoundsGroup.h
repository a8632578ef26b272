#pragma once

#include "engine/scene/Node.h"

namespace orehold {

/// A box in its node's space around all that is drawn on its node and below it. While no camera sees the box, the
/// renderers there are passed over together, without their own boxes being asked for. What moves about below it, or
/// flies out from it, must stay inside: a box that is too large costs only a few renderers tested in vain, one that is
/// too small loses what pokes out of it.
class BoundsGroup : public Component {
 public:
  static void Describe(TypeBuilder<BoundsGroup>& type);

  Bounds LocalBounds() const { return {center, glm::abs(size) / 2.0f}; }
  Bounds WorldBounds() const { return LocalBounds().Transformed(GetNode().LocalToWorld()); }

  Vec3 center;
  Vec3 size{1};

 private:
  friend class FrameDrawer;

  void OnEnable() override;
  void OnDisable() override;

  /// Whether some camera saw the box in the frame being drawn.
  bool seen = true;
};

}  // namespace orehold
