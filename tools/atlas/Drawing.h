#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace orehold::atlas {

/// A rectangle in layout pixels from a sprite's pivot, y down.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

/// A sprite as an `<svg>` element that refers to nothing outside itself, so that its text alone decides its pixels.
struct Drawing {
  std::string path;
  std::string where;  // file and line
  Box box;
  std::array<double, 4> border{};
  int width = 0, height = 0;  // atlas pixels
  std::string svg;
};

/// Every sprite of the sheets in a folder, by path. A fault in a sheet throws with its file and line.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& folder);

}  // namespace orehold::atlas
