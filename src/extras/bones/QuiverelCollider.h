#pragma once

#include "engine/scene/Node.h"

namespace orehold {

/// A sphere or a capsule that keeps the points of spring-bone chains out of itself, or inside it.
class QuiverelCollider : public Component {
 public:
  enum class Direction { X, Y, Z };
  enum class Bound { Outside, Inside };

  static void Describe(TypeBuilder<QuiverelCollider>& type);

  /// Moves one point of a chain, in the world, so that it keeps to the right side of the shape.
  void Collide(Vec3& position, float particleRadius) const;
  /// Once a point has been put back at its bone's length from `anchor`, that pull may have carried it to the wrong
  /// side again. This moves it to the nearest place that is both at that length and on the shape's surface. A point
  /// whose anchor is itself on the wrong side stays where it is, for no such place may exist.
  void KeepOutAtLength(Vec3& position, float particleRadius, Vec3 anchor, float length) const;

  static void OutsideSphere(Vec3& position, float particleRadius, Vec3 center, float radius);
  static void InsideSphere(Vec3& position, float particleRadius, Vec3 center, float radius);
  static void OutsideCapsule(Vec3& position, float particleRadius, Vec3 end0, Vec3 end1, float radius);
  static void InsideCapsule(Vec3& position, float particleRadius, Vec3 end0, Vec3 end1, float radius);

  void OnDrawGuides(Guides& guides) override;

  /// In the node's own space.
  Vec3 center;
  float colliderRadius = 0.5f;
  /// From end to end, caps included. A capsule no longer than its width is a sphere.
  float height = 0;
  Direction direction = Direction::X;
  Bound bound = Bound::Outside;

 private:
  void OnValidate() override;
  /// The ends of the capsule in the world, equal for a sphere, and the radius in the world.
  void Shape(Vec3& end0, Vec3& end1, float& radius) const;
};

}  // namespace orehold
