#pragma once

#include "engine/drawing/Renderer.h"
#include "engine/drawing/Sprite.h"

namespace orehold {

/// Draws a sprite in the world, with its pivot at the node.
class SpriteRenderer : public Renderer {
 public:
  enum class DrawMode { Simple, Sliced, Tiled };

  static void Describe(TypeBuilder<SpriteRenderer>& type);

  /// The size that it is drawn at, in world units before the node's scale.
  Vec2 DrawnSize() const;

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

  Handle<Sprite> sprite;
  Color color;
  bool flipX = false;
  DrawMode drawMode = DrawMode::Simple;
  /// In world units, for the sliced and tiled modes. An axis left at zero takes the sprite's own size.
  Vec2 size;

 private:
  Rect DrawnRect() const;
};

}  // namespace orehold
