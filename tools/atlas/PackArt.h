#pragma once

#include <filesystem>

namespace orehold::atlas {

/// How much there is, and how much of it had to be made again.
struct PackReport {
  int sprites = 0, spritesRendered = 0;
  int pages = 0, pagesDrawn = 0;
};

/// Turns the sheets in `art` into the pages and `index.txt` in `output`. Sprites and pages are kept in `cache` under a
/// hash of what they are made from, so only what has changed is made again. Faults throw, with file and line.
PackReport PackArt(const std::filesystem::path& art, const std::filesystem::path& output,
                   const std::filesystem::path& cache);

}  // namespace orehold::atlas
