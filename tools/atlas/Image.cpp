/*
 * Holds pictures as rows of RGBA pixels from the top down, reads and writes them as PNG through
 * libpng, and writes finished pages in a run-length format. VisibleBounds finds the part worth
 * keeping, and Paste copies pixels, for Cropped too. Colours have straight alpha in memory;
 * SavePage premultiplies a copy just before it writes.
 */
#include "Image.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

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

namespace {

// The kind takes the top two bits of a word and the count the other 30, so a run of five repeated
// pixels opens with 0x40000005.
enum class Run : std::uint32_t { Clear = 0, Repeated = 1, Different = 2 };
constexpr int kCountBits = 30;
constexpr std::uint32_t kMostInARun = (1u << kCountBits) - 1;
/// Shorter stretches of one colour are cheaper written out than counted.
constexpr std::size_t kShortestRepeat = 4;

// Adding 127 rounds to the nearest value: 100 at alpha 130 gives 13127 / 255 = 51, where plain
// division would give 50.
std::uint8_t Times(std::uint8_t channel, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

void PutWord(std::string& out, std::uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(word >> shift & 0xFF));
}

void PutPixel(std::string& out, const Pixel& pixel) {
  out.append({char(pixel.r), char(pixel.g), char(pixel.b), char(pixel.a)});
}

}  // namespace

void Image::SavePage(const std::filesystem::path& file) const {
  std::vector<Pixel> premultiplied = pixels;
  // With alpha 0 each channel becomes 0 too, so a transparent pixel of any colour equals Pixel{}
  // and can join a clear run.
  for (Pixel& pixel : premultiplied)
    pixel = {Times(pixel.r, pixel.a), Times(pixel.g, pixel.a), Times(pixel.b, pixel.a), pixel.a};
  std::string out = "OHPG";
  PutWord(out, static_cast<std::uint32_t>(width));
  PutWord(out, static_cast<std::uint32_t>(height));
  const auto open = [&](Run kind, std::size_t count) {
    PutWord(out, static_cast<std::uint32_t>(kind) << kCountBits | static_cast<std::uint32_t>(count));
  };
  const std::size_t end = premultiplied.size();
  std::size_t different = 0;  // the first of the pixels not yet written, which differ from their neighbours
  const auto flushDifferent = [&](std::size_t upTo) {
    for (std::size_t at = different; at < upTo; at += kMostInARun) {
      const std::size_t count = std::min<std::size_t>(kMostInARun, upTo - at);
      open(Run::Different, count);
      for (std::size_t i = at; i < at + count; ++i) PutPixel(out, premultiplied[i]);
    }
  };
  // Runs too short to count are passed over and wait in the stretch from different to at. For A B
  // B C C C C, none of them clear, the four Cs first flush A B B as one Different run of 3 and
  // then follow as a Repeated run of 4.
  for (std::size_t at = 0; at < end;) {
    std::size_t same = at + 1;
    while (same < end && same - at < kMostInARun && premultiplied[same] == premultiplied[at]) ++same;
    const bool clear = premultiplied[at] == Pixel{};
    // A clear run stores no pixel after its word, so it is accepted from 2 pixels on, others from
    // 4.
    if (same - at < (clear ? 2 : kShortestRepeat)) {
      at = same;
      continue;
    }
    flushDifferent(at);
    open(clear ? Run::Clear : Run::Repeated, same - at);
    if (!clear) PutPixel(out, premultiplied[at]);
    at = different = same;
  }
  flushDifferent(end);
  std::ofstream stream(file, std::ios::binary);
  if (!stream.write(out.data(), static_cast<std::streamsize>(out.size())).flush()) {
    throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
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
  // Visible columns 5 to 9 of 20 give left 4 and width 11 - 4 = 7, which is columns 4 to 10. At
  // the picture's edge the extra pixel is left out.
  return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

// The pixels replace what was there, without blending, and the target with its extrusion must lie
// inside this picture. Clamping repeats the edges: 3 columns with an extrusion of 2 are read as 0
// 0 0 1 2 2 2.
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
