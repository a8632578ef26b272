/*
 * Draws a sprite around its node and reports the box it fills. DrawnSize feeds DrawnRect, which
 * serves the bounds and the sliced and tiled modes alike; the simple mode passes on only the scale
 * from layout pixels to world units.
 */
#include "engine/drawing/SpriteRenderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/drawing/DrawList.h"

namespace orehold {

OREHOLD_TYPE(SpriteRenderer, Renderer);
OREHOLD_ENUM(SpriteRenderer::DrawMode, Simple, Sliced, Tiled);

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  type.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size);
}

Vec2 SpriteRenderer::DrawnSize() const {
  const Vec2 own = sprite ? sprite->Size() / kPixelsPerUnit : Vec2();
  if (drawMode == DrawMode::Simple) return own;
  return {size.x != 0 ? size.x : own.x, size.y != 0 ? size.y : own.y};
}

Rect SpriteRenderer::DrawnRect() const {
  if (!sprite) return {};
  // A pivot of (0.5, 0) and a size of 2 by 3 give corners at (-1, 0) and (1, 3).
  const Vec2 drawn = DrawnSize(), corner = -sprite->Pivot() * drawn;
  return Rect::FromCorners(corner, corner + drawn);
}

Bounds SpriteRenderer::LocalBounds() const {
  const Rect rect = DrawnRect();
  // The flip mirrors the centre about the pivot, as Draw does. A negative size still gives a
  // positive half extent.
  return {Vec3(rect.Center() * Vec2(flipX ? -1 : 1, 1), 0), Vec3(glm::abs(rect.Size()) / 2.0f, 0)};
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  // The mirrored transform has to be set before the sprite is added to the list.
  if (flipX) list.SetTransform(glm::scale(GetNode().LocalToWorld(), Vec3(-1, 1, 1)));
  constexpr float kScale = 1 / kPixelsPerUnit;
  switch (drawMode) {
    case DrawMode::Simple:
      return list.AddSprite(*sprite, Affine(kScale), color);
    case DrawMode::Sliced:
      return list.AddSliced(*sprite, DrawnRect(), color, kScale);
    case DrawMode::Tiled:
      return list.AddTiled(*sprite, DrawnRect(), color, kScale);
  }
}

}  // namespace orehold
