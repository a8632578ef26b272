#include "engine/drawing/Texture.h"

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace orehold {
namespace {

struct TemporaryTextures {
  std::vector<Handle<RenderTexture>> idle;
};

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

Handle<Texture> Texture::FromFile(std::string file) {
  const IVec2 size = DecodedPicture::SizeOf(file);
  const Handle<Texture> texture = Resources::Create<Texture>();
  texture->size = size;
  texture->file = std::move(file);
  return texture;
}

void Texture::Write(IVec2 corner, IVec2 areaSize, std::span<const Pixel> pixels) {
  const IVec2 end = corner + areaSize;
  if (std::min({corner.x, corner.y, areaSize.x, areaSize.y}) < 0 || end.x > memory.size.x || end.y > memory.size.y ||
      std::ssize(pixels) < std::ptrdiff_t{areaSize.x} * areaSize.y) {
    throw std::out_of_range("the area does not fit the texture or its pixels");
  }
  if (areaSize.x == 0 || areaSize.y == 0) return;
  ++version;
  for (int y = corner.y; y < end.y; ++y) {
    std::copy_n(pixels.begin() + std::ptrdiff_t{y - corner.y} * areaSize.x, areaSize.x, &memory.At(corner.x, y));
    rowVersions[static_cast<std::size_t>(y)] = version;
  }
}

Picture Texture::ReadPixels() const {
  if (!file.empty()) return Picture::Load(file);
  if (memory.pixels.empty()) throw std::logic_error("the pixels of a render texture cannot be read");
  return memory;
}

Handle<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
  const IVec2 wanted(width, height);
  CheckSize(wanted);
  auto& idle = Service<TemporaryTextures>().idle;
  const auto found = std::ranges::find_if(idle, [&](auto texture) { return texture && texture->size == wanted; });
  if (found != idle.end()) {
    const Handle<RenderTexture> texture = *found;
    idle.erase(found);
    return texture;
  }
  const Handle<RenderTexture> texture = Resources::Create<RenderTexture>();
  texture->size = wanted;
  return texture;
}

void RenderTexture::ReleaseTemporary(Handle<RenderTexture> texture) {
  auto& idle = Service<TemporaryTextures>().idle;
  if (texture && std::find(idle.begin(), idle.end(), texture) == idle.end()) idle.push_back(texture);
}

}  // namespace orehold
