#include "engine/drawing/Picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>

#include "engine/types/Data.h"

namespace orehold {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t Times(std::uint8_t channel, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

}  // namespace

Picture Picture::LoadPng(const std::string& file) {
  Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw ContentError(fmt::format("{}: {}", file, SDL_GetError()));

  Picture picture({surface->w, surface->h});
  Pixel* out = picture.pixels.data();
  for (int y = 0; y < surface->h; ++y) {
    const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    for (int x = 0; x < surface->w; ++x, in += sizeof(Pixel)) {
      *out++ = {Times(in[0], in[3]), Times(in[1], in[3]), Times(in[2], in[3]), in[3]};
    }
  }
  return picture;
}

void Picture::SavePng(const std::string& file) const {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 32,
                                         size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("{} cannot be written: {}", file, SDL_GetError()));
  }
}

}  // namespace orehold
