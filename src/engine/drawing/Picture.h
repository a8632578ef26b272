#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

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

  /// A PNG or an atlas page. Throws a ContentError for a file that cannot be read.
  static Picture Load(const std::string& file);
  /// Throws when the file cannot be written.
  void SavePng(const std::string& file) const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

  IVec2 size;
  std::vector<Pixel> pixels;
};

/// A picture file read for handing straight on: an atlas page in the game's own format, which the build writes
/// already premultiplied, or a PNG, premultiplied where the image library decoded it. Either way no second copy of its
/// pixels is taken, and an atlas page is many megabytes.
class DecodedPicture {
 public:
  /// Throws a ContentError for a file that cannot be read.
  static DecodedPicture Load(const std::string& file);
  /// Reads only as much of the file as tells its size. Throws a ContentError for a file of neither kind.
  static IVec2 SizeOf(const std::string& file);

  IVec2 Size() const;
  /// In rows from the top left, with nothing between them.
  std::span<const Pixel> Pixels() const;
  std::span<Pixel> Pixels();

 private:
  struct Free {
    void operator()(SDL_Surface* surface) const;
  };

  std::unique_ptr<SDL_Surface, Free> surface;
  /// When it is not a PNG.
  Picture page;
};

}  // namespace orehold
