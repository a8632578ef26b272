#pragma once

#include "engine/scene/Node.h"

namespace orehold {

/// Gives a node a rectangle that is laid out within its parent's. Anchors and pivot run from (0, 0) at the bottom left
/// to (1, 1) at the top right. Changes take effect at once.
class RectTransform final : public Component {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);

  Vec2 Size() const { return size; }
  /// The rectangle in the node's own space, in which the pivot is the origin.
  Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  /// The upright rectangle around this one in another node's space.
  Rect RectIn(const Node& space) const;

  /// What RectIn worked out last for one caller, who keeps it between asks, with all that it was worked out from.
  class Measure {
   private:
    friend class RectTransform;

    bool known = false;
    Mat4 space, world;
    Vec2 size, pivot;
    Rect rect;
  };
  /// The same as RectIn, worked out again only once the matrix of either node, or the size or pivot, differs from the
  /// last time in any bit.
  Rect RectIn(const Node& space, Measure& last) const;
  /// Sets the size outright, whatever the anchors span.
  void SetSize(Vec2 value) { SetSizeDelta(sizeDelta + value - size); }

  /// The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition() const { return Vec2(GetNode().offset); }
  void SetAnchoredPosition(Vec2 value);
  /// What is added to the span of the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);

  /// The offsets of the bottom left and top right corners from their anchors.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Stretches it exactly over its parent.
  void FillParent();

  void OnValidate() override { Refresh(); }

 private:
  friend class Node;
  friend class Scene;

  void Refresh();

  // First, near the handle that the walk over the widgets compares, as drawing reads them of every graphic.
  Vec2 pivot{0.5f};
  Vec2 size;
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 sizeDelta{100};
  Rect laidOut;
};

}  // namespace orehold
