#pragma once

#include <filesystem>

#include "Drawing.h"
#include "Image.h"

namespace orehold::atlas {

/// Sprites of one sheet side by side in one document, because starting the renderer costs far more than a sprite does.
struct Strip {
  struct Cell {
    std::size_t drawing = 0;
    PixelRect area;
  };

  std::string where;  // of its first sprite
  std::string svg;
  std::vector<Cell> cells;
};

std::vector<Strip> LineUp(const std::vector<Drawing>& drawings);

/// Renders a strip to a PNG file with `rsvg-convert`. The file appears whole or not at all.
void Rasterise(const Strip& strip, const std::filesystem::path& png);

}  // namespace orehold::atlas
