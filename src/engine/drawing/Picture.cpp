/*
 * Reads pictures from disk as premultiplied pixels and writes them out as PNG. Each read asks
 * PageFile first and falls back to PNG, so a DecodedPicture holds its pixels either in its page or
 * in an SDL surface, and its accessors choose by whether the surface is set. Picture::Load goes
 * through the same decoding, then copies the result into memory of its own.
 */
#include "engine/drawing/Picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

#include "engine/drawing/PageFile.h"
#include "engine/types/Data.h"

namespace orehold {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t Times(std::uint8_t channel, std::uint8_t alpha) {
  // Adding 127 rounds to the nearest: 100 at alpha 129 is 12900, and 13027 / 255 gives 51 where
  // the bare division would give 50. An alpha of 255 leaves the channel as it was.
  return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

}  // namespace

void DecodedPicture::Free::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

DecodedPicture DecodedPicture::Load(const std::string& file) {
  DecodedPicture decoded;
  if (PageFile::SizeOf(file)) {
    PageFile page(file);
    decoded.page = Picture(page.Size());
    page.Read(decoded.page.pixels);
    return decoded;
  }
  decoded.surface.reset(IMG_Load(file.c_str()));
  // Pixel is read straight from this memory, so the bytes must lie as r, g, b, a. A failed
  // conversion leaves the surface null and ends in the same throw as a failed load.
  if (decoded.surface && decoded.surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    decoded.surface.reset(SDL_ConvertSurfaceFormat(decoded.surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!decoded.surface) throw ContentError(fmt::format("{}: {}", file, SDL_GetError()));
  SDL_Surface& surface = *decoded.surface;
  // Four bytes a pixel keep the rows of this format packed.
  if (surface.pitch != surface.w * static_cast<int>(sizeof(Pixel))) {
    throw ContentError(fmt::format("{}: its rows are not packed", file));
  }
  auto* bytes = static_cast<std::uint8_t*>(surface.pixels);
  // Packed rows let one pointer run through the whole picture. Alpha, at in[3], is read but not
  // changed.
  for (std::uint8_t* in = bytes; in != bytes + std::ptrdiff_t{surface.h} * surface.pitch; in += sizeof(Pixel)) {
    for (int channel = 0; channel < 3; ++channel) in[channel] = Times(in[channel], in[3]);
  }
  return decoded;
}

IVec2 DecodedPicture::SizeOf(const std::string& file) {
  if (const std::optional<IVec2> size = PageFile::SizeOf(file)) return *size;
  // A PNG states its size in two big-endian words at a fixed place in its header.
  std::array<char, 24> header{};
  std::ifstream stream(file, std::ios::binary);
  // The 24 bytes end just after the height, so a file shorter than that is refused as well.
  if (!stream.read(header.data(), header.size()) || std::string_view(&header[1], 3) != "PNG") {
    throw ContentError(file + ": expected an atlas page or a PNG file");
  }
  const auto word = [&](std::size_t at) {
    unsigned value = 0;
    // Without the unsigned cast a byte of 128 or more could turn negative and spoil the higher
    // bits. The bytes 0, 0, 4, 56 give 4 * 256 + 56 = 1080.
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(header[i]);
    return static_cast<int>(value);
  };
  return {word(16), word(20)};
}

IVec2 DecodedPicture::Size() const { return surface ? IVec2(surface->w, surface->h) : page.size; }

std::span<const Pixel> DecodedPicture::Pixels() const {
  if (!surface) return page.pixels;
  return {static_cast<const Pixel*>(surface->pixels), static_cast<std::size_t>(surface->w * surface->h)};
}

std::span<Pixel> DecodedPicture::Pixels() {
  if (!surface) return page.pixels;
  return {static_cast<Pixel*>(surface->pixels), static_cast<std::size_t>(surface->w * surface->h)};
}

Picture Picture::Load(const std::string& file) {
  const DecodedPicture decoded = DecodedPicture::Load(file);
  Picture picture(decoded.Size());
  std::ranges::copy(decoded.Pixels(), picture.pixels.begin());
  return picture;
}

void Picture::SavePng(const std::string& file) const {
  // The surface only borrows the vector's memory, and freeing it leaves the pixels alone.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 32,
                                         size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("{} cannot be written: {}", file, SDL_GetError()));
  }
}

}  // namespace orehold
