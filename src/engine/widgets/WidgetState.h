#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace orehold {

/// What a widget inherits from the nodes above it.
struct WidgetState {
  /// That of a node, with the node's own modifiers applied.
  static WidgetState Of(const Node& node);

  float alpha = 1;
  bool grey = false;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool underRaycaster = false;
  /// In the world's x and y.
  std::optional<Rect> clip;
  /// Moves what is drawn, in the world, and leaves layout and touches as they are.
  std::optional<Mat4> distortion;
};

/// A component that changes the state of its node and of everything below it.
class WidgetModifier : public Component {
 public:
  virtual void Modify(WidgetState& state) const = 0;
};

/// Fades, greys or disables all the widgets below it at once.
class CanvasGroup : public WidgetModifier {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  void Modify(WidgetState& state) const override;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool grey = false;
};

/// Lets the widgets below it take touches.
class GraphicRaycaster : public WidgetModifier {
 public:
  void Modify(WidgetState& state) const override { state.underRaycaster = true; }
};

/// Clips the drawing and the touches of the widgets below it to its rectangle.
class RectMask : public WidgetModifier {
 public:
  void Modify(WidgetState& state) const override;
};

}  // namespace orehold
