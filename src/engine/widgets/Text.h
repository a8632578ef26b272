#pragma once

#include <fmt/core.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/drawing/DrawList.h"
#include "engine/widgets/GlyphAtlas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/TextLayout.h"

namespace orehold {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// A label. Its text may hold newlines, and `<color=#RRGGBB>` or `<color=red>` up to `</color>`.
class Text : public Graphic {
 public:
  static void Describe(TypeBuilder<Text>& type);

  const std::string& GetText() const { return text; }
  /// Costs a comparison when it is the same text.
  void SetText(std::string_view value);
  /// Formats on the stack and sets that, so that a ticking number costs the heap nothing while it fits the text's own
  /// storage.
  template <class... Args>
  void SetFormatted(fmt::format_string<Args...> format, Args&&... args) {
    std::array<char, kFormattedLength> formatted;
    const auto written = fmt::format_to_n(formatted.data(), formatted.size(), format, args...);
    if (written.size <= formatted.size()) return SetText(std::string_view(formatted.data(), written.size));
    SetText(fmt::format(format, args...));
  }
  /// What the player reads: the text without its tags.
  std::string PlainText() const { return TextLayout::Plain(text); }

  /// The size that it needs at its full font size. A wrapping text keeps to the width of its rectangle.
  Vec2 PreferredSize();
  /// Where the letters lie, in the node's own space.
  Rect DrawnRect();
  /// The font size after shrinking.
  float DrawnFontSize();

  void Draw(DrawList& list) override;
  void OnValidate() override { lettersStale = true; }

  Font font = Font::Title;
  float fontSize = 36;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  /// How far the outline reaches beyond the letters.
  float outline = 0;
  Color outlineColor{0x3A / 255.0f, 0x20 / 255.0f, 0x14 / 255.0f, 1};
  /// How far below the letters a second outline lies.
  float shadow = 0;
  bool wrap = false;
  float lineSpacing = 1;
  /// Scales the letters down until they fit the rectangle. An axis without extent sets no limit.
  bool shrink = true;
  /// In a RowLayout, the rectangle takes the width of the text.
  bool fitWidth = false;

 private:
  /// What SetFormatted writes without the heap.
  static constexpr std::size_t kFormattedLength = 64;

  /// All that a layout depends on beside the text.
  struct Shape {
    Font font = Font::Title;
    Vec2 room;
    float fontSize = 0, outline = 0, lineSpacing = 0;
    bool wrap = false, shrink = false;

    bool operator==(const Shape&) const = default;
  };

  /// The letters of one style as they were last drawn, in the node's own space. They are drawn again as they are
  /// while the layout, the rectangle, the style and the atlas are those that placed them.
  struct Placed {
    struct Letter {
      const GlyphAtlas::Glyph* glyph;
      Rect box;
      /// In the layout, for its colour.
      std::size_t index;
    };
    struct Key {
      std::uint64_t layout = 0, atlas = 0;
      Rect drawn;
      GlyphStyle style;
      Align align = Align::Center;

      bool operator==(const Key&) const = default;
    };

    Key key;
    std::vector<Letter> letters;
    /// How many runs of letters on one texture they make.
    std::size_t runs = 0;
    /// The letters as the list last placed and shaded them, in `color`, which is the ink when there is one.
    DrawList::Quads quads;
    Color color;
  };

  void LayOut() { LayOut(LocalRect()); }
  void LayOut(const Rect& rect);
  /// Breaks the lines for a font size, and gives the size that they take.
  Vec2 Measure(float size);
  /// In `ink` when given, and otherwise in the letters' own colours.
  void DrawLetters(DrawList& list, const Rect& drawn, const GlyphStyle& style, Placed& placed, const Color* ink);
  void Place(const Rect& drawn, const GlyphStyle& style, Placed& placed);
  int RasterSize(float pixelsPerUnit);

  std::string text;
  TextLayout layout;
  bool lettersStale = true;
  Shape shape;
  /// Counts the layouts.
  std::uint64_t laidOut = 0;
  Vec2 preferredSize;
  Vec2 drawnSize;
  float drawnFontSize = 0;
  Placed outlined, plain;
  struct {
    float fontSize = 0, pixelsPerUnit = 0, screen = 0;
    int size = 0;
  } lastRaster;
};

}  // namespace orehold
