#pragma once

#include "engine/drawing/Material.h"
#include "engine/scene/RectTransform.h"

namespace orehold {

class Camera;
class Canvas;
class DrawList;

/// Something that a canvas draws, and that a touch may land on.
class Graphic : public Component {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  /// The list is set to the node's own space, and its look has `material` and the groups above, but not `color`.
  virtual void Draw(DrawList& list) = 0;
  /// Asked about a touch inside the rectangle: false lets it through to what lies below.
  virtual bool IsRaycastLocationValid(Vec2 /*screenPoint*/, Handle<Camera> /*camera*/) const { return true; }

  /// True with `raycastTarget`, and when a control or a pointer handler sits on its node.
  bool IsRaycastTarget() const;
  /// Empty for a node that is no rectangle.
  Rect LocalRect() const;
  /// Absent outside any canvas.
  Handle<Canvas> RootCanvas() const;

  Color color;
  bool raycastTarget = false;
  Handle<Material> material;
};

/// An invisible rectangle that takes touches.
class TouchArea : public Graphic {
 public:
  TouchArea() { raycastTarget = true; }

  /// Adds one to a node that has no graphic for a touch to land on.
  static void Ensure(Node& node);

  void Draw(DrawList&) override {}
};

}  // namespace orehold
