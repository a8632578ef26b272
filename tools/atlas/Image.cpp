#include "Image.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace orehold::atlas {

Image::Image(int w, int h, Pixel fill) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}

Image Image::Load(const std::filesystem::path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, file.c_str())) {
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return image;
  }
  throw std::runtime_error(fmt::format("{}: cannot be read: {}", file.string(), png.message));
}

void Image::Save(const std::filesystem::path& file) const {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("{}: cannot be written: {}", file.string(), png.message));
  }
}

Image Image::Cropped(const PixelRect& area) const {
  Image cropped(area.w, area.h);
  cropped.Paste(*this, area, 0, 0, 0);
  return cropped;
}

PixelRect Image::VisibleBounds() const {
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

void Image::Paste(const Image& source, const PixelRect& from, int x, int y, int extrusion) {
  for (int row = -extrusion; row < from.h + extrusion; ++row) {
    const int sourceY = from.y + std::clamp(row, 0, from.h - 1);
    for (int column = -extrusion; column < from.w + extrusion; ++column) {
      pixels[static_cast<std::size_t>(y + row) * width + x + column] =
          source.At(from.x + std::clamp(column, 0, from.w - 1), sourceY);
    }
  }
}

}  // namespace orehold::atlas
