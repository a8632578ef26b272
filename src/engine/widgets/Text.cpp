/*
 * Lays out a label, shrinks it to its rectangle and draws it from atlas glyphs. Setters only mark
 * the letters stale; the size queries and Draw call LayOut, which does nothing while text and
 * shape are unchanged. Each new layout raises a counter that is part of the key of the placed
 * letters, so these are placed again only when something they depend on changes. Draw has to get
 * its rectangle first, since that settles the drawn font size which the raster size and the
 * placing read.
 */
#include "engine/widgets/Text.h"

#include <limits>

#include "engine/core/Churn.h"
#include "engine/core/Runtime.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Screen.h"
#include "engine/widgets/GlyphAtlas.h"

namespace orehold {
namespace {

// In ems: the step from line to line, and how far below the top of the characters their baseline lies.
constexpr float kLineHeight = 1.3f;
constexpr float kBaseline = 0.86f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Keeps a text that was given exactly its preferred width from wrapping or shrinking over a rounding error.
constexpr float kSlack = 0.01f;

/// Glyphs are rasterised larger than they show, which keeps them crisp between pixels, and at few sizes, so that
/// neither shrinking nor a scale animation fills the atlas.
int RasterSizeOf(float fontSize, float pixelsPerUnit, float screen) {
  const float zoom = pixelsPerUnit / screen;
  const float wanted = fontSize * std::min(2 * screen, screen + 0.5f) * (zoom > 1.5f ? 2 : zoom < 0.6f ? 0.5f : 1);
  constexpr float kSizesPerOctave = 4;
  // Rounds to quarter steps of an octave. Font size 36 with both scales at 1 wants 54; log2 gives
  // 5.75, times 4 rounds to 23, and 2^(23/4) is 54 again. A wanted size of 52 lands on the same
  // 54, so close sizes share their glyphs.
  const float step = std::round(std::log2(std::clamp(wanted, 8.0f, 215.0f)) * kSizesPerOctave);
  return static_cast<int>(std::lround(std::exp2(step / kSizesPerOctave)));
}

template <class Alignment>
float ShareBefore(Alignment alignment) {
  // Gives 0, 0.5 or 1 of the spare room, so it relies on the order of the enumerators.
  return static_cast<float>(alignment) / 2;
}

}  // namespace

OREHOLD_TYPE(Text, Graphic);
OREHOLD_ENUM(Align, Left, Center, Right);
OREHOLD_ENUM(VerticalAlign, Top, Middle, Bottom);

void Text::Describe(TypeBuilder<Text>& type) {
  type.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("align", &Text::align)
      .Field("verticalAlign", &Text::verticalAlign)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor)
      .Field("shadow", &Text::shadow)
      .Field("wrap", &Text::wrap)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("shrink", &Text::shrink)
      .Field("fitWidth", &Text::fitWidth)
      .Method("SetText", &Text::SetText);
}

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  ++Service<Churn>().textsChanged;
  lettersStale = true;
}

Vec2 Text::PreferredSize() {
  LayOut();
  return preferredSize;
}

float Text::DrawnFontSize() {
  LayOut();
  return drawnFontSize;
}

Rect Text::DrawnRect() {
  const Rect rect = LocalRect();
  LayOut(rect);
  // The y axis points up, so the vertical share is turned round: Top puts all the spare height
  // below the letters.
  const Vec2 min = rect.Min() + (rect.Size() - drawnSize) * Vec2(ShareBefore(align), 1 - ShareBefore(verticalAlign));
  return Rect::FromCorners(min, min + drawnSize);
}

Vec2 Text::Measure(float size) {
  // The outline shrinks with the letters and counts on both sides: 2 at font size 40 takes 2 * 2 *
  // 20 / 40 = 2 units of width when measured at size 20. LayOut calls this only with a font size
  // above 0, which the division needs.
  const float border = 2 * outline * size / fontSize;
  layout.Break(wrap && shape.room.x > 0 ? (shape.room.x - border + kSlack) / size : kUnlimited);
  return layout.lines.empty() ? Vec2() : layout.Size(kLineHeight * lineSpacing) * size + Vec2(border, 0);
}

void Text::LayOut(const Rect& rect) {
  const Shape now{font, rect.Size(), fontSize, outline, lineSpacing, wrap, shrink};
  if (!lettersStale && now == shape) return;
  // Only new text or another font needs the letters read again. A change of room or size just
  // breaks the same letters anew, as their advances are in ems.
  if (lettersStale || font != shape.font) layout.Read(text, font);
  lettersStale = false;
  shape = now;
  ++laidOut;

  drawnFontSize = fontSize;
  // The preferred size is taken here at the full font size, and the shrinking below leaves it
  // alone.
  drawnSize = preferredSize = fontSize > 0 ? Measure(fontSize) : Vec2();
  while (shrink) {
    float ratio = 1;
    for (int axis = 0; axis < 2; ++axis) {
      const float room = shape.room[axis];
      // The tighter axis decides. Without wrapping, a text 300 wide in a room of 200 gets a ratio
      // of 2/3, so size 36 becomes 24. The cap of 0.9999 further down makes each pass smaller even
      // when rounding leaves the ratio close to 1.
      if (room > 0 && drawnSize[axis] > room + kSlack) ratio = std::min(ratio, room / drawnSize[axis]);
    }
    if (ratio == 1) break;
    // Smaller letters wrap into fewer lines, so a wrapping text feels its way down.
    drawnFontSize *= wrap ? 0.96f : std::min(ratio, 0.9999f);
    drawnSize = Measure(drawnFontSize);
  }
}

void Text::Draw(DrawList& list) {
  if (text.empty() || fontSize <= 0) return;
  const Rect drawn = DrawnRect();
  // Strokes can reach outside the laid out box, so the visibility test adds the outline, the
  // shadow and a quarter of an em.
  const Vec2 overhang(outline + shadow + drawnFontSize / 4);
  if (!list.IsInView(Rect::FromCorners(drawn.Min() - overhang, drawn.Max() + overhang))) return;

  const GlyphStyle style{font, RasterSize(list.PixelsPerUnit())};
  if (outline > 0 || shadow > 0) {
    const auto inAtlas = [&](float length) {
      // Lengths are taken relative to the full font size, so they scale with the glyph: 4 units at
      // font size 40 are 0.1 em, or 6 pixels in a glyph rasterised at 60. More than one em is cut
      // to one.
      return static_cast<int>(std::lround(Clamp01(length / fontSize) * static_cast<float>(style.size)));
    };
    const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a);
    // Drawn before the plain letters, which then lie on top.
    DrawLetters(list, drawn, {font, style.size, inAtlas(2 * outline), inAtlas(shadow)}, outlined, &ink);
  }
  DrawLetters(list, drawn, style, plain, nullptr);
}

int Text::RasterSize(float pixelsPerUnit) {
  const float screen = Screen::Scale();
  if (lastRaster.fontSize != drawnFontSize || lastRaster.pixelsPerUnit != pixelsPerUnit ||
      lastRaster.screen != screen) {
    lastRaster = {drawnFontSize, pixelsPerUnit, screen, RasterSizeOf(drawnFontSize, pixelsPerUnit, screen)};
  }
  return lastRaster.size;
}

void Text::DrawLetters(DrawList& list, const Rect& drawn, const GlyphStyle& style, Placed& placed, const Color* ink) {
  // The key is taken before Place runs. If placing moves the atlas version on, the next draw finds
  // another key and fetches the glyphs again.
  const Placed::Key key{laidOut, Service<GlyphAtlas>().Version(), drawn, style, align};
  if (key != placed.key) {
    Place(drawn, style, placed);
    placed.key = key;
    placed.quads.Forget();
  }
  const Color base = ink ? *ink : color;
  const bool sameColor = SameBits(base, placed.color);
  // The base colour is enough to compare, although tagged letters have their own: their alpha is
  // scaled by that of the text, and a changed tag means a new layout and so a new key.
  if (placed.quads.MadeUnder(list) && sameColor) return list.AddQuads(placed.quads);
  placed.color = base;
  // Letters that moved or changed colour since they were last drawn are added one by one, as making them again would
  // cost more than that; they are kept once they stand still. Both give the same points.
  const bool moved = !sameColor || !placed.quads.StayedUnder(list);
  if (moved) {
    placed.quads.PassOver(list, placed.letters.size(), placed.runs);
  } else {
    placed.quads.Begin(list, placed.letters.size());
  }
  // Each run of letters in one colour is shaded once.
  Color shaded = base;
  Pixel shade = list.Shade(shaded);
  for (const Placed::Letter& letter : placed.letters) {
    if (!ink) {
      const std::optional<Color>& own = layout.letters[letter.index].color;
      const Color wanted = own ? own->WithAlpha(own->a * color.a) : color;
      if (wanted != shaded) {
        shaded = wanted;
        shade = list.Shade(wanted);
      }
    }
    if (moved) {
      list.AddShadedRect(letter.glyph->texture, letter.box, letter.glyph->uv, shade);
    } else {
      placed.quads.Add(list, letter.glyph->texture, letter.box, letter.glyph->uv, shade);
    }
  }
  if (!moved) list.AddQuads(placed.quads);
}

void Text::Place(const Rect& drawn, const GlyphStyle& style, Placed& placed) {
  GlyphAtlas& atlas = Service<GlyphAtlas>();
  const float em = drawnFontSize;
  const float border = outline * em / fontSize;
  placed.letters.clear();
  placed.runs = 0;
  Vec2 pen(0, drawn.Max().y - kBaseline * em);
  for (const TextLayout::Line& line : layout.lines) {
    // The spare width is what the border and the line leave. With a width of 200, a border of 2
    // and a line of 4 em at size 20, centring gives 2 + (200 - 4 - 80) / 2 = 60.
    pen.x = drawn.x + border + (drawn.width - 2 * border - line.width * em) * ShareBefore(align);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const TextLayout::Letter& letter = layout.letters[i];
      const GlyphAtlas::Glyph& glyph = atlas.Get(letter.codepoint, style);
      // A glyph without a texture adds no quad but still moves the pen.
      if (glyph.texture) {
        if (placed.letters.empty() || placed.letters.back().glyph->texture != glyph.texture) ++placed.runs;
        placed.letters.push_back(
            {&glyph, Rect::FromCorners(pen + glyph.box.Min() * em, pen + glyph.box.Max() * em), i});
      }
      pen.x += letter.advance * em;
    }
    pen.y -= kLineHeight * lineSpacing * em;
  }
}

}  // namespace orehold
