/*
 * Scales the parent node down in each late update, so that the sheet with its margins fits the
 * parent's rectangle.
 */
#include "engine/widgets/ScreenFit.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"

namespace orehold {

OREHOLD_TYPE(ScreenFit, Component);

void ScreenFit::Describe(TypeBuilder<ScreenFit>& type) {
  type.Field("size", &ScreenFit::size).Field("margin", &ScreenFit::margin);
}

float ScreenFit::FactorIn(Vec2 room) const {
  const Vec2 needed = size + 2.0f * margin;
  if (needed.x <= 0 || needed.y <= 0 || room.x <= 0 || room.y <= 0) return 1;
  // The tighter axis decides: 1000 by 2160 needed in a room of 1080 by 1620 gives 0.75.
  return std::min({1.0f, room.x / needed.x, room.y / needed.y});
}

void ScreenFit::LateUpdate() {
  const Handle<Node> holder = GetNode().Parent();
  const Handle<RectTransform> room = holder ? holder->GetRect() : nullptr;
  if (!room) return;
  const float factor = FactorIn(room->Size());
  if (holder->LocalScale() != Vec3(factor)) holder->SetLocalScale(Vec3(factor));
}

}  // namespace orehold
