#pragma once

#include "engine/queries/PolygonCollider2D.h"

namespace orehold {

/// Gives random points inside a polygon, from a grid that is worked out once.
class PolygonPoint : public Component {
 public:
  static void Describe(TypeBuilder<PolygonPoint>& type);

  void Fill();
  /// In the world. Fills the grid when it is empty, and throws when the polygon is too small to hold a point.
  Vec2 RandomPoint();

 private:
  /// Grid points along one world unit.
  int density = 100;
  Handle<PolygonCollider2D> polygon;
  /// In the node's own space.
  std::vector<float> px, py;
};

}  // namespace orehold
