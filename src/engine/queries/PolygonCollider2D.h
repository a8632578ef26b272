#pragma once

#include "engine/scene/Node.h"

namespace orehold {

/// An outline in the world's x and y that follows its node. It may be concave.
class PolygonCollider2D final : public Component {
 public:
  static void Describe(TypeBuilder<PolygonCollider2D>& type);

  /// The upright rectangle around it in the world.
  Rect GetBounds() const;
  bool OverlapPoint(Vec2 world) const;
  bool Overlaps(const PolygonCollider2D& other) const;

  /// The corners in order, in the node's own space.
  std::vector<Vec2> points;
  /// Two polygons make contact when either of them is a trigger.
  bool isTrigger = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// In the world. The count wraps round.
  Vec2 Corner(std::size_t index) const;

  std::vector<Handle<PolygonCollider2D>> touching;
};

/// A component that also derives from this hears of the contacts that the polygons on its node begin.
class TriggerHandler2D {
 public:
  virtual ~TriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Handle<PolygonCollider2D> other) = 0;
};

}  // namespace orehold
