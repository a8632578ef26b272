#pragma once

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/WidgetState.h"

namespace orehold {

/// A checked cast. Every widget on screen goes through several a frame, and the registry is quicker than the language.
template <class T>
T* WidgetCast(Component& component) {
  const TypeInfo& type = component.Type();
  if (!type.described) return dynamic_cast<T*>(&component);
  // The chain of bases walked here, in line, rather than asked of the registry one call at a time.
  const TypeInfo& wanted = TypeOf<T>();
  for (const TypeInfo* at = &type; at; at = at->base) {
    if (at == &wanted) return static_cast<T*>(&component);
  }
  return nullptr;
}

/// Calls `visit` with each enabled T on a node.
template <class T, class Visit>
void ForEachEnabled(const Node& node, const Visit& visit) {
  // Compared by handle, which asks nothing of the table of objects.
  const AnyHandle rect = node.GetRect();
  for (const auto& component : node.Components()) {
    if (component->Self() == rect || !component->IsEnabled()) continue;
    if (T* found = WidgetCast<T>(*component)) visit(*found);
  }
}

namespace detail {

template <class Visit>
void WalkGraphics(const Node& node, const WidgetState& state, const Visit& visit) {
  ForEachEnabled<Graphic>(node, [&](Graphic& graphic) { visit(graphic, state); });
  for (const auto& child : node.Children()) {
    if (!child->IsActive() || child->LocalScale().x == 0 || child->LocalScale().y == 0) continue;
    const AnyHandle rect = child->GetRect();
    bool leftOut = false;
    bool modified = false;
    for (const auto& component : child->Components()) {
      if (component->Self() == rect) continue;
      if (const Canvas* canvas = WidgetCast<Canvas>(*component)) {
        leftOut = canvas->overrideSorting || !canvas->IsEnabled();
      } else if (!modified && component->IsEnabled()) {
        modified = WidgetCast<WidgetModifier>(*component) != nullptr;
      }
    }
    if (leftOut) continue;
    // Most nodes change nothing of the state, and share their parent's.
    if (!modified) {
      WalkGraphics(*child, state, visit);
      continue;
    }
    WidgetState below = state;
    ForEachEnabled<WidgetModifier>(*child, [&below](const WidgetModifier& modifier) { modifier.Modify(below); });
    WalkGraphics(*child, below, visit);
  }
}

}  // namespace detail

/// Calls `visit` with each graphic that a canvas draws and its state, from the back to the front.
template <class Visit>
void WalkGraphics(const Canvas& canvas, const Visit& visit) {
  detail::WalkGraphics(canvas.GetNode(), WidgetState::Of(canvas.GetNode()), visit);
}

}  // namespace orehold
