#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace orehold {

/// Four bytes of colour, already multiplied by their alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the top left.
struct Picture {
  Picture() = default;
  explicit Picture(IVec2 size) : size(size), pixels(static_cast<std::size_t>(size.x * size.y)) {}

  /// Throws a ContentError for a file that cannot be read.
  static Picture LoadPng(const std::string& file);
  /// Throws when the file cannot be written.
  void SavePng(const std::string& file) const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

  IVec2 size;
  std::vector<Pixel> pixels;
};

}  // namespace orehold
