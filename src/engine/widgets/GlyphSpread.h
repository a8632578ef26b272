#pragma once

#include <cstdint>
#include <vector>

#include "engine/widgets/FontLibrary.h"

namespace orehold {

/// Grows a glyph's shape by a round brush, which makes its outline, drags it down, which makes its shadow, and
/// leaves a clear pixel all round for the filtering. Its working lists keep their storage from one glyph to the next.
class GlyphSpread {
 public:
  /// The result is good until the next call.
  const Coverage& Grow(const Coverage& shape, float radius, int drop);

 private:
  struct Line {
    /// How far the brush's line is full on each side of its middle; -1 when it is not full there.
    int half = -1;
    /// Where its bristles that are neither full nor empty end in `edges`.
    std::size_t edgesEnd = 0;
  };
  struct Edge {
    int at = 0;
    std::int16_t bristle = 0;
  };

  std::vector<std::int16_t> brush;
  std::vector<Line> lines;
  std::vector<Edge> edges;
  std::vector<std::int16_t> sums;
  std::vector<std::uint8_t> framed;
  /// One row of the shape: the coverage of each pixel that spreads, and less than nothing for the others.
  std::vector<std::int16_t> sources;
  /// The most of each run of that row, for runs of 1, 3, 5 and so on pixels.
  std::vector<std::int16_t> runs;
  Coverage grown;
};

}  // namespace orehold
