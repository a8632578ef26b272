#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace orehold {

/// Thin lines in the world, drawn over a picture to show hit boxes, ranges and bone chains.
class Guides {
 public:
  struct Line {
    Vec3 from, to;
    Color color;
    /// The layer of the node that drew it, which decides the cameras that show it.
    int layer = 0;
  };

  void DrawLine(Vec3 from, Vec3 to);
  void DrawWireBox(Vec3 center, Vec3 size);
  void DrawWireSphere(Vec3 center, float radius);

  const std::vector<Line>& Lines() const { return lines; }

  /// For what is drawn next. Each component starts with white and the identity.
  Color color;
  Mat4 matrix;

 private:
  friend class FrameDrawer;

  std::vector<Line> lines;
  int layer = 0;
};

}  // namespace orehold
