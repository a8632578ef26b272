/*
 * Answers what the drawing and the touch code ask of a graphic, each answer looked up afresh from
 * the node it sits on.
 */
#include "engine/widgets/Graphic.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/PointerHandlers.h"

namespace orehold {

OREHOLD_TYPE(Graphic, Component);
OREHOLD_TYPE(TouchArea, Graphic);

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("material", &Graphic::material);
}

bool Graphic::IsRaycastTarget() const { return raycastTarget || HasListening<PointerHandler>(GetNode()); }

Rect Graphic::LocalRect() const {
  const RectTransform* rect = GetNode().GetRect().Get();
  return rect ? rect->LocalRect() : Rect();
}

Handle<Canvas> Graphic::RootCanvas() const { return Canvas::RootOf(GetNode()); }

void TouchArea::Ensure(Node& node) {
  // The search is for any `Graphic`, so a node that already has one gets no touch area, even if
  // that one's `raycastTarget` is off.
  if (!node.GetComponent<Graphic>()) node.AddComponent<TouchArea>();
}

}  // namespace orehold
