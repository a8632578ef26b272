#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/drawing/Picture.h"
#include "engine/resources/Asset.h"

namespace orehold {

/// A picture that triangles can be drawn with. Texture coordinates run from (0, 0) at its top left to (1, 1).
class Texture : public Asset {
 public:
  /// A clear texture in memory, to Write into.
  static Handle<Texture> Create(IVec2 size);
  /// A PNG file on disk. Its pixels are not read until it is first drawn.
  static Handle<Texture> FromFile(std::string file);

  IVec2 Size() const { return size; }
  /// Replaces an area of a texture made by Create. `corner` is its top left.
  void Write(IVec2 corner, IVec2 areaSize, std::span<const Pixel> pixels);
  /// Throws for a texture that a camera draws into, whose pixels are not in memory.
  Picture ReadPixels() const;

  /// A spot of solid white. Plain colour is drawn from it, and so stays in the batch.
  std::optional<Vec2> whiteUv;

 protected:
  IVec2 size;

 private:
  friend class SdlGraphics;

  std::string file;
  Picture memory;
  /// For each row in memory, the number of the write that last changed it.
  std::vector<std::uint32_t> rowVersions;
  std::uint32_t version = 0;
};

/// A texture that a camera draws into.
class RenderTexture : public Texture {
 public:
  /// Borrows one from the pool, which makes it if it has none of that size.
  static Handle<RenderTexture> GetTemporary(int width, int height);
  static void ReleaseTemporary(Handle<RenderTexture> texture);
};

}  // namespace orehold
