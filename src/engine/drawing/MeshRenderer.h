#pragma once

#include <vector>

#include "engine/drawing/Renderer.h"

namespace orehold {

/// Draws triangles of one colour.
class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

  std::vector<Vec3> vertices;
  /// Three indices into `vertices` for each triangle.
  std::vector<int> triangles;
  Color color;
};

}  // namespace orehold
