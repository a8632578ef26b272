/*
 * Makes textures and takes writes into them, which SdlGraphics later sends to the driver. Pixels
 * lie in memory, in a file, or, for a grey texture without memory, in a queue that SdlGraphics
 * empties as it draws. Each write that holds pixels raises the version, which tells SdlGraphics
 * that its upload is behind. Render textures hold no pixels here and are lent from a shared pool.
 */
#include "engine/drawing/Texture.h"

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace orehold {
namespace {

struct TemporaryTextures {
  std::vector<Handle<RenderTexture>> idle;
};

bool greyPixelsKept = true;

void CheckSize(IVec2 size) {
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("a texture needs a width and a height above zero");
}

}  // namespace

OREHOLD_TYPE(Texture, Asset);
OREHOLD_TYPE(RenderTexture, Texture);

Handle<Texture> Texture::Create(IVec2 size) {
  CheckSize(size);
  const Handle<Texture> texture = Resources::Create<Texture>();
  texture->size = size;
  texture->memory = Picture(size);
  texture->rowVersions.resize(static_cast<std::size_t>(size.y));
  return texture;
}

Handle<Texture> Texture::CreateGrey(IVec2 size) {
  CheckSize(size);
  if (greyPixelsKept) {
    Handle<Texture> texture = Create(size);
    texture->grey = true;
    return texture;
  }
  // Memory stays empty here, which is what later makes Write queue its pixels instead of copying
  // them.
  const Handle<Texture> texture = Resources::Create<Texture>();
  texture->size = size;
  texture->grey = true;
  return texture;
}

void Texture::KeepGreyPixels(bool keep) { greyPixelsKept = keep; }

Handle<Texture> Texture::FromFile(std::string file) {
  const IVec2 size = DecodedPicture::SizeOf(file);
  const Handle<Texture> texture = Resources::Create<Texture>();
  texture->size = size;
  texture->file = std::move(file);
  return texture;
}

void Texture::Write(IVec2 corner, IVec2 areaSize, std::span<const Pixel> pixels) {
  const IVec2 end = corner + areaSize;
  const bool writable = !memory.pixels.empty() || grey;
  // Widened before multiplying, so that a large area does not overflow an int.
  const std::ptrdiff_t count = std::ptrdiff_t{areaSize.x} * areaSize.y;
  if (!writable || std::min({corner.x, corner.y, areaSize.x, areaSize.y}) < 0 || end.x > size.x || end.y > size.y ||
      std::ssize(pixels) < count) {
    throw std::out_of_range("the area does not fit the texture or its pixels");
  }
  // Surplus pixels are dropped first, so they are neither checked for grey nor queued.
  pixels = pixels.first(static_cast<std::size_t>(count));
  if (grey && !std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.r == pixel.g && pixel.g == pixel.b; })) {
    throw std::invalid_argument("a grey texture takes only grey pixels");
  }
  // An empty area leaves the version alone, so it causes no upload.
  if (count == 0) return;
  ++version;
  if (memory.pixels.empty()) {
    pending.push_back({corner, areaSize});
    pendingPixels.insert(pendingPixels.end(), pixels.begin(), pixels.end());
    return;
  }
  for (int y = corner.y; y < end.y; ++y) {
    // With a corner of (2, 5) and a width of 3, row 6 takes pixels 3 to 5 into columns 2 to 4.
    std::copy_n(pixels.begin() + std::ptrdiff_t{y - corner.y} * areaSize.x, areaSize.x, &memory.At(corner.x, y));
    // SdlGraphics sends only the span from the first to the last row stamped later than its
    // upload.
    rowVersions[static_cast<std::size_t>(y)] = version;
  }
}

Picture Texture::ReadPixels() const {
  if (!file.empty()) return Picture::Load(file);
  if (memory.pixels.empty()) throw std::logic_error("the pixels of this texture are not in memory");
  return memory;
}

Handle<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
  const IVec2 wanted(width, height);
  CheckSize(wanted);
  auto& idle = Service<TemporaryTextures>().idle;
  const auto found = std::ranges::find_if(idle, [&](auto texture) { return texture && texture->size == wanted; });
  if (found != idle.end()) {
    const Handle<RenderTexture> texture = *found;
    // Taken out of the pool while lent, so nobody else gets it; its old contents are not cleared
    // here.
    idle.erase(found);
    return texture;
  }
  const Handle<RenderTexture> texture = Resources::Create<RenderTexture>();
  texture->size = wanted;
  return texture;
}

void RenderTexture::ReleaseTemporary(Handle<RenderTexture> texture) {
  auto& idle = Service<TemporaryTextures>().idle;
  // A second release is ignored, or two borrowers could be handed the same texture.
  if (texture && std::find(idle.begin(), idle.end(), texture) == idle.end()) idle.push_back(texture);
}

}  // namespace orehold
