/*
 * Works out what a node inherits by applying the enabled modifiers on the path from the topmost
 * node down to it. WidgetState::Of recurses to the parent first, so each Modify works on what the
 * nodes above have left.
 */
#include "engine/widgets/WidgetState.h"

#include "engine/widgets/WidgetWalk.h"

namespace orehold {

OREHOLD_TYPE(WidgetModifier, Component);
OREHOLD_TYPE(CanvasGroup, WidgetModifier);
OREHOLD_TYPE(GraphicRaycaster, WidgetModifier);
OREHOLD_TYPE(RectMask, WidgetModifier);

WidgetState WidgetState::Of(const Node& node) {
  WidgetState state = node.Parent() ? Of(*node.Parent()) : WidgetState();
  ForEachEnabled<WidgetModifier>(node, [&state](const WidgetModifier& modifier) { modifier.Modify(state); });
  return state;
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("grey", &CanvasGroup::grey);
}

void CanvasGroup::Modify(WidgetState& state) const {
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25. The flags only accumulate, so an inner
  // group cannot undo an outer one.
  state.alpha *= Clamp01(alpha);
  state.interactable &= interactable;
  state.blocksRaycasts &= blocksRaycasts;
  state.grey |= grey;
}

void RectMask::Modify(WidgetState& state) const {
  const Handle<RectTransform> rect = GetNode().GetRect();
  if (!rect) return;
  const Bounds local{Vec3(rect->LocalRect().Center(), 0), Vec3(rect->Size() / 2.0f, 0)};
  // The clip has upright sides, so a turned rectangle clips to the box round its corners.
  const Bounds world = local.Transformed(GetNode().LocalToWorld());
  const Rect own = Rect::FromCorners(Vec2(world.Min()), Vec2(world.Max()));
  state.clip = state.clip ? state.clip->Intersection(own) : own;
}

}  // namespace orehold
