#pragma once

#include <string>
#include <vector>

#include "Image.h"

namespace orehold::atlas {

inline constexpr int kPageSize = 2048;
inline constexpr int kExtrusion = 2;
inline constexpr int kWhiteSize = 4;
inline constexpr int kLargestSprite = kPageSize - kWhiteSize - 4 * kExtrusion;

/// What the layout needs to know of a sprite.
struct Piece {
  std::string path;
  int width = 0, height = 0;
};

/// Where things lie on one page. The extruded edges lie outside these rectangles.
struct PageLayout {
  struct Place {
    std::size_t piece = 0;
    PixelRect rect;
  };

  int width = 0, height = 0;
  PixelRect white;
  std::vector<Place> places;
};

/// Patterns of the paths of sprites that are drawn together.
using Group = std::vector<std::string>;

/// Gives each group pages of its own; what no group names is grouped by sheet. Where a group needs several pages, the
/// sprites whose paths agree up to the first hyphen (the pieces of one figure) stay on one if they can.
std::vector<PageLayout> LayOutPages(const std::vector<Piece>& pieces, const std::vector<Group>& groups);

}  // namespace orehold::atlas
