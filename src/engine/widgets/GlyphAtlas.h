#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/drawing/Texture.h"
#include "engine/widgets/FontLibrary.h"
#include "engine/widgets/GlyphSpread.h"

namespace orehold {

/// How a glyph is rasterised. The lengths are in the atlas's pixels.
struct GlyphStyle {
  Font font = Font::Title;
  int size = 0;
  /// How far the shape is grown on every side, in half pixels. This makes an outline.
  int halfSpread = 0;
  /// How far it is smeared downwards. This makes a shadow.
  int drop = 0;

  bool operator==(const GlyphStyle&) const = default;
};

/// The glyphs that have been drawn, in white, on textures that all text shares.
class GlyphAtlas {
 public:
  struct Glyph {
    /// Absent for a blank.
    Handle<Texture> texture;
    /// In ems from the pen on the baseline.
    Rect box;
    Rect uv;
  };

  /// The result stays where it is, and good, while Version gives what it gave when the glyph was got.
  const Glyph& Get(char32_t codepoint, const GlyphStyle& style);
  /// Changes whenever the atlas lets go of the glyphs that it has handed out, which it may do at the first call of
  /// a frame, of this or of Get.
  std::uint64_t Version();

 private:
  struct Shelf {
    Handle<Texture> page;
    IVec2 next;
    int height = 0;
  };

  /// The result is good until the next call.
  const Coverage& ShapeOf(char32_t codepoint, const GlyphStyle& style);
  Glyph Add(char32_t codepoint, const GlyphStyle& style);
  Shelf& ShelfFor(IVec2 size);
  void ForgetIfCrowded();
  /// On new pages, for when the driver has lost the old ones, which held the only copy of what was drawn on them.
  void Restart();

  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::vector<Handle<Texture>> pages;
  std::vector<Shelf> shelves;
  std::size_t pagesInUse = 0;
  int usedHeight = 0;
  std::int64_t lastFrame = 0;
  std::uint64_t version = 0;
  /// The frame in which the pages were last seen to be whole.
  std::int64_t checkedFrame = -1;
  struct KeptShape {
    std::uint64_t key = 0;
    Coverage shape;
  };

  /// The shapes of the outlined glyphs added in this frame whose plain glyphs are still to come. The list keeps its
  /// storage from frame to frame, and each shape is moved in and out of it.
  std::vector<KeptShape> kept;
  std::int64_t shapesFrame = -1;
  /// The shape of the glyph being added.
  Coverage lastShape;
  GlyphSpread spread;
  /// The working list of Add.
  std::vector<Pixel> pixels;
};

}  // namespace orehold
