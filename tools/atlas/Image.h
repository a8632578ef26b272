#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace orehold::atlas {

/// A rectangle of whole pixels, y down.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;

  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool Overlaps(const PixelRect& o) const { return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom(); }
  bool Contains(const PixelRect& o) const {
    return x <= o.x && y <= o.y && o.Right() <= Right() && o.Bottom() <= Bottom();
  }
};

/// A colour with straight alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in memory.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Pixel fill = {});

  static Image Load(const std::filesystem::path& file);
  void Save(const std::filesystem::path& file) const;
  /// Writes the pixels premultiplied, as the game's atlas pages, which its `PageFile` reads and describes. The game
  /// reads them several times faster than a PNG.
  void SavePage(const std::filesystem::path& file) const;

  PixelRect Bounds() const { return {0, 0, width, height}; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  Image Cropped(const PixelRect& area) const;

  /// What is not clear, with one clear pixel around it where there is room, so that a turned sprite keeps a soft edge.
  /// It has no width when everything is clear.
  PixelRect VisibleBounds() const;

  /// Copies `from` of `source` to (x, y) and repeats its edge pixels `extrusion` times outwards.
  void Paste(const Image& source, const PixelRect& from, int x, int y, int extrusion);

 private:
  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace orehold::atlas
