#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/drawing/DrawList.h"
#include "engine/drawing/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace orehold {

/// A sprite that fills its rectangle, or a solid colour when it has none.
class Image : public Graphic {
 public:
  /// Auto slices a sprite that has a border, and stretches any other.
  enum class Kind { Auto, Simple, Sliced, Tiled, Filled };
  /// From the left, from the bottom, or round from the top.
  enum class FillMethod { Horizontal, Vertical, Radial };

  static void Describe(TypeBuilder<Image>& type);

  void Draw(DrawList& list) override;
  /// Gives the rectangle the sprite's size.
  void SetNativeSize();

  Handle<Sprite> sprite;
  Kind type = Kind::Auto;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// A filled image is cut off here. Any other is drawn shorter, so that a sliced bar keeps its round end.
  float fillAmount = 1;
  /// Without it, a fill runs the other way: from the right, from the top or counter-clockwise.
  bool clockwise = true;
  bool preserveAspect = false;
  /// Scales the border of a sliced sprite and the tiles of a tiled one.
  float borderScale = 1;
  bool additive = false;

 private:
  /// All that the parts of the sprite depend on. The numbers are compared to the bit, in one sweep: numbers that
  /// differ by value differ in their bits, and the same bits give the same parts.
  struct Shape {
    /// The sprite's box, trimmed part, border and texture corners; the rectangle; the fill amount and the border
    /// scale.
    std::array<float, 22> numbers{};
    Kind type = Kind::Auto;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool clockwise = false, preserveAspect = false;

    bool operator==(const Shape& other) const {
      return SameBits(numbers, other.numbers) && type == other.type && fillMethod == other.fillMethod &&
             clockwise == other.clockwise && preserveAspect == other.preserveAspect;
    }
  };

  /// The parts as they were last drawn, which are drawn again as they are while their shape is the same. A sweep is
  /// no parts, and is drawn afresh each time. What is read each time it is drawn comes first.
  struct Kept {
    Shape shape;
    bool sweep = false;
    Handle<Texture> texture;
    Color color;
    /// The parts as the list last placed and shaded them, from this texture in this colour.
    DrawList::Quads quads;
    std::vector<DrawList::Part> parts;
  };

  Shape ShapeOf(const Rect& rect) const;
  /// Returns false for a sweep.
  bool FindParts(Rect rect, std::vector<DrawList::Part>& parts) const;

  /// Made when the image is first drawn, as most images are not drawn at all.
  std::unique_ptr<Kept> kept;
};

/// A whole texture, such as the picture that a camera renders, stretched over its rectangle.
class RawImage : public Graphic {
 public:
  static void Describe(TypeBuilder<RawImage>& type);

  void Draw(DrawList& list) override;

  Handle<Texture> texture;
};

}  // namespace orehold
