/*
 * Draws a sprite or a solid colour, cut or shortened to its fill amount, and redoes as little of
 * the work as it can. `Draw` gathers what the geometry depends on into a `Shape`, and `FindParts`
 * runs again only when that differs from the kept one. The placed quads are a second layer over
 * those parts, made again when the list, the texture or the colour no longer match. A fill that
 * cannot be kept as parts goes to the list afresh each time.
 */
#include "engine/widgets/Image.h"

#include "engine/drawing/DrawList.h"

namespace orehold {
namespace {

// The largest rectangle of the proportions of `shape` that fits in `rect`, about the same centre:
// a 50 by 50 sprite in 200 by 100 is scaled by min(4, 2) = 2, to 100 by 100.
Rect FitAspect(const Rect& rect, Vec2 shape) {
  const Vec2 half = shape * std::min(rect.width / shape.x, rect.height / shape.y) / 2.0f;
  return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

Fill FillOf(const Image& image) {
  using enum Fill::Origin;
  const float amount = Clamp01(image.fillAmount);
  if (image.fillMethod == Image::FillMethod::Radial) return {Fill::Method::Radial, Top, amount, image.clockwise};
  if (image.fillMethod == Image::FillMethod::Vertical) {
    return {Fill::Method::Vertical, image.clockwise ? Bottom : Top, amount};
  }
  return {Fill::Method::Horizontal, image.clockwise ? Left : Right, amount};
}

/// The part of `rect` that the fill reaches, but no less than `least` long.
Rect Shortened(const Rect& rect, const Image& image, Vec2 least = {}) {
  const int axis = image.fillMethod == Image::FillMethod::Vertical ? 1 : 0;
  Vec2 size = rect.Size();
  // With a width of 100, a fill of 0.1 and a least of 24, this gives 24; a width of 20 stays 20.
  // The outer `min` also holds a fill amount above 1 to the full length.
  size[axis] = std::min(size[axis], std::max(size[axis] * image.fillAmount, least[axis]));
  return image.clockwise ? Rect::FromCorners(rect.Min(), rect.Min() + size)
                         : Rect::FromCorners(rect.Max() - size, rect.Max());
}

/// The scale of a sliced sprite's borders: both axes give way together where there is too little room, so that round
/// corners stay round.
float BorderScaleOf(const Image& image, const Rect& rect, Vec2 borders) {
  // The floor avoids a division by zero, and leaves an axis without borders with so much room that
  // it hardly ever decides. Borders of 40 by 40 in a rectangle of 100 by 20 have room for 2.5 and
  // 0.5, so both axes scale by 0.5 at most.
  const Vec2 room = rect.Size() / glm::max(borders, Vec2(1e-3f));
  return std::min({image.borderScale, room.x, room.y});
}

}  // namespace

OREHOLD_TYPE(Image, Graphic);
OREHOLD_TYPE(RawImage, Graphic);
OREHOLD_ENUM(Image::Kind, Auto, Simple, Sliced, Tiled, Filled);
OREHOLD_ENUM(Image::FillMethod, Horizontal, Vertical, Radial);

void Image::Describe(TypeBuilder<Image>& type) {
  type.Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("clockwise", &Image::clockwise)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("borderScale", &Image::borderScale)
      .Field("additive", &Image::additive);
}

void Image::Draw(DrawList& list) {
  // Written this way round so that a fill amount that is not a number draws nothing either.
  if (!(fillAmount > 0)) return;
  const Rect rect = LocalRect();
  if (rect.IsEmpty() || !list.IsInView(rect)) return;
  list.look.additive |= additive;
  if (!sprite) return list.AddSolid(Shortened(rect, *this), color);

  const Shape now = ShapeOf(rect);
  if (!kept || now != kept->shape) {
    if (!kept) kept = std::make_unique<Kept>();
    kept->shape = now;
    kept->sweep = !FindParts(rect, kept->parts);
    // The quads were placed from the old parts, so they may not outlive them.
    kept->quads.Forget();
  }
  if (!kept->sweep) {
    const Handle<Texture> texture = sprite->texture;
    // Texture and colour are not in the `Shape`: a change of either remakes the quads but leaves
    // the parts as they are.
    if (!kept->quads.MadeUnder(list) || texture != kept->texture || !SameBits(color, kept->color)) {
      kept->quads.Begin(list, kept->parts.size());
      kept->texture = texture;
      kept->color = color;
      const Pixel shade = list.Shade(color);
      for (const DrawList::Part& part : kept->parts) kept->quads.Add(list, texture, part.rect, part.uv, shade);
    }
    return list.AddQuads(kept->quads);
  }
  // `FindParts` fitted only its own copy of the rectangle, so the fit is made again here.
  list.AddFilled(*sprite, preserveAspect ? FitAspect(rect, sprite->Size()) : rect, color, FillOf(*this));
}

// Needs a sprite. Whatever else `FindParts` comes to read must be added here too, or the image
// goes on drawing stale parts.
Image::Shape Image::ShapeOf(const Rect& rect) const {
  const Sprite& drawn = *sprite;
  const Rect& box = drawn.box;
  const Rect& trimmed = drawn.trimmed;
  const Sprite::Border& border = drawn.border;
  return {{box.x,
           box.y,
           box.width,
           box.height,
           trimmed.x,
           trimmed.y,
           trimmed.width,
           trimmed.height,
           border.left,
           border.top,
           border.right,
           border.bottom,
           drawn.uvBottomLeft.x,
           drawn.uvBottomLeft.y,
           drawn.uvTopRight.x,
           drawn.uvTopRight.y,
           rect.x,
           rect.y,
           rect.width,
           rect.height,
           fillAmount,
           borderScale},
          type,
          fillMethod,
          clockwise,
          preserveAspect};
}

bool Image::FindParts(Rect rect, std::vector<DrawList::Part>& parts) const {
  if (preserveAspect) rect = FitAspect(rect, sprite->Size());
  if (type == Kind::Filled) return DrawList::FilledParts(*sprite, rect, FillOf(*this), parts);
  if (type == Kind::Tiled) {
    DrawList::TiledParts(*sprite, Shortened(rect, *this), borderScale, parts);
  } else if (type != Kind::Simple && sprite->HasBorder()) {
    const Sprite::Border& border = sprite->border;
    const Vec2 borders(border.left + border.right, border.top + border.bottom);
    const float scale = BorderScaleOf(*this, rect, borders);
    // The scaled borders are the least length, so a nearly empty bar still shows both its ends
    // whole.
    DrawList::SlicedParts(*sprite, Shortened(rect, *this, borders * scale), scale, parts);
  } else {
    DrawList::StretchedParts(*sprite, Shortened(rect, *this), parts);
  }
  return true;
}

void Image::SetNativeSize() {
  // A node without a `RectTransform` is given one; without a sprite nothing changes.
  if (sprite) GetNode().GetOrAddComponent<RectTransform>()->SetSize(sprite->Size());
}

void RawImage::Describe(TypeBuilder<RawImage>& type) { type.Field("texture", &RawImage::texture); }

void RawImage::Draw(DrawList& list) {
  if (texture) list.AddRect(texture, LocalRect(), {0, 0, 1, 1}, color);
}

}  // namespace orehold
