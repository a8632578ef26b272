#pragma once

#include "engine/drawing/Texture.h"

namespace orehold {

/// A drawing on an atlas page, loaded as `Resources::Load<Sprite>("Icons/coin")`. It is measured in layout pixels from
/// its pivot, y up.
class Sprite : public Asset {
 public:
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  static void Describe(TypeBuilder<Sprite>& type);

  Vec2 Size() const { return box.Size(); }
  /// From (0, 0) at the bottom left of the box to (1, 1).
  Vec2 Pivot() const { return -box.Min() / box.Size(); }
  bool HasBorder() const { return border.left + border.top + border.right + border.bottom > 0; }
  /// The texture coordinates of a place in `trimmed`, given from (0, 0) at its bottom left to (1, 1).
  Vec2 UvAt(Vec2 fraction) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * fraction; }

  Handle<Texture> texture;
  /// Its whole extent, clear margins included.
  Rect box;
  /// The part of the box that is on the page.
  Rect trimmed;
  /// The parts that keep their size when it is sliced.
  Border border;
  Vec2 uvBottomLeft{0, 1};
  Vec2 uvTopRight{1, 0};
};

}  // namespace orehold
