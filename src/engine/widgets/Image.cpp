#include "engine/widgets/Image.h"

#include "engine/drawing/DrawList.h"

namespace orehold {
namespace {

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
  size[axis] = std::min(size[axis], std::max(size[axis] * image.fillAmount, least[axis]));
  return image.clockwise ? Rect::FromCorners(rect.Min(), rect.Min() + size)
                         : Rect::FromCorners(rect.Max() - size, rect.Max());
}

void DrawSliced(DrawList& list, const Image& image, const Rect& rect) {
  const Sprite::Border& border = image.sprite->border;
  const Vec2 borders(border.left + border.right, border.top + border.bottom);
  // Both axes give way together where there is too little room, so that round corners stay round.
  const Vec2 room = rect.Size() / glm::max(borders, Vec2(1e-3f));
  const float scale = std::min({image.borderScale, room.x, room.y});
  list.AddSliced(*image.sprite, Shortened(rect, image, borders * scale), image.color, scale);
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
  Rect rect = LocalRect();
  if (rect.IsEmpty() || !(fillAmount > 0) || !list.IsInView(rect)) return;
  list.look.additive |= additive;
  if (!sprite) return list.AddSolid(Shortened(rect, *this), color);

  if (preserveAspect) rect = FitAspect(rect, sprite->Size());
  if (type == Kind::Filled) {
    list.AddFilled(*sprite, rect, color, FillOf(*this));
  } else if (type == Kind::Tiled) {
    list.AddTiled(*sprite, Shortened(rect, *this), color, borderScale);
  } else if (type != Kind::Simple && sprite->HasBorder()) {
    DrawSliced(list, *this, rect);
  } else {
    list.AddSprite(*sprite, Shortened(rect, *this), color);
  }
}

void Image::SetNativeSize() {
  if (sprite) GetNode().GetOrAddComponent<RectTransform>()->SetSize(sprite->Size());
}

void RawImage::Describe(TypeBuilder<RawImage>& type) { type.Field("texture", &RawImage::texture); }

void RawImage::Draw(DrawList& list) {
  if (texture) list.AddRect(texture, LocalRect(), {0, 0, 1, 1}, color);
}

}  // namespace orehold
