#pragma once

#include "engine/queries/Collider.h"

namespace orehold {

/// A box that moves, turns and scales with its node.
class BoxCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  /// Both are in the node's own space.
  Vec3 Center() const { return center; }
  Vec3 Size() const { return size; }
  void SetBox(Vec3 newCenter, Vec3 newSize);

  Vec3 ClosestPoint(Vec3 point) const override;
  void OnDrawGuides(Guides& guides) override;

 private:
  Bounds LocalBounds() const override { return {center, glm::abs(size) / 2.0f}; }
  std::optional<float> Entry(const Ray& local) const override;

  Vec3 center;
  Vec3 size{1};
};

}  // namespace orehold
