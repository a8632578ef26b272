#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/widgets/Fonts.h"

namespace orehold {

/// How much of each pixel a shape covers, in rows from the top left.
struct Coverage {
  IVec2 size;
  /// The top left corner, in pixels right of and above the pen on the baseline.
  IVec2 corner;
  std::vector<std::uint8_t> values;

  std::uint8_t At(int x, int y) const {
    return x < 0 || y < 0 || x >= size.x || y >= size.y ? 0 : values[static_cast<std::size_t>(y) * size.x + x];
  }
};

/// The two font files, each opened when it is first needed.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();

  bool Has(char32_t codepoint);
  /// In ems.
  float Advance(Font font, char32_t codepoint);
  Coverage Rasterise(Font font, char32_t codepoint, int pixelSize);

 private:
  class Face;

  Face& Open(Font font);
  Face& FaceFor(Font font, char32_t codepoint);

  std::array<std::unique_ptr<Face>, 2> faces;
  std::array<std::unordered_map<char32_t, float>, 2> advances;
};

}  // namespace orehold
