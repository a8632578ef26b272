#pragma once

#include "engine/drawing/Renderer.h"
#include "engine/widgets/Text.h"

namespace orehold {

/// Draws the Text on its node in the world, with no canvas. Sizes stay in layout pixels, as a sprite's do.
class TextMesh final : public Renderer {
 public:
  /// Added to the node when it has none.
  Handle<Text> Label() { return GetNode().GetOrAddComponent<Text>(); }

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

 private:
  /// The first Text on the node. Components are added at the end, so one that is found stays the first until it goes.
  Handle<Text> Found() const;

  mutable Handle<Text> found;
};

}  // namespace orehold
