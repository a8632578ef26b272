#pragma once

#include "engine/scene/Component.h"

namespace orehold {

/// Keeps a sheet of `size` layout pixels, centred on its node, whole on a screen that is too short or too narrow for
/// it, as a window dragged wide or a tablet's screen is, by scaling down the node that holds it. On a screen with room
/// to spare it leaves that node at its own size.
///
/// It is meant for the root of a panel, whose holder belongs to that panel alone: the root's own scale is left to its
/// animations.
class ScreenFit : public Component {
 public:
  static void Describe(TypeBuilder<ScreenFit>& type);

  /// How much of its own size a sheet is drawn at in a room of that many layout pixels: at most 1.
  float FactorIn(Vec2 room) const;

  Vec2 size;
  /// The room kept free at either side of the sheet and above and below it, in layout pixels, for what stands out.
  Vec2 margin{0, 80};

 private:
  void LateUpdate() override;
};

}  // namespace orehold
