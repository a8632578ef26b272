#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/widgets/Fonts.h"

namespace orehold {

/// A text cut into letters and lines. Its lengths are in ems, so that one layout serves every size.
class TextLayout {
 public:
  struct Letter {
    char32_t codepoint = 0;
    float advance = 0;
    /// That of the colour tag around it.
    std::optional<Color> color;
  };

  struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;
  };

  /// `markup` without its colour tags.
  static std::string Plain(std::string_view markup);

  void Read(std::string_view markup, Font font);
  /// Ends lines at newlines, and wherever they would grow past `width`.
  void Break(float width);
  /// Of the widest line, and from the top of the first line's characters to the bottom of the last's.
  Vec2 Size(float lineHeight) const;

  std::vector<Letter> letters;
  std::vector<Line> lines;

 private:
  void AddLine(std::size_t begin, std::size_t end);
};

}  // namespace orehold
