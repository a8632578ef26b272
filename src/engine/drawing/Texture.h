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
  /// A clear texture to Write only grey pixels into, whose red, green and blue are the same; its grey look is
  /// therefore itself. Unless grey textures keep their pixels, it holds none: each write waits only until the texture
  /// is next drawn, and then goes to the driver as the area it was.
  static Handle<Texture> CreateGrey(IVec2 size);
  /// Whether grey textures made from now on keep their pixels in memory. The headless host draws from them there, so
  /// by default they do; a host with a real window, whose driver holds the pixels, turns this off.
  static void KeepGreyPixels(bool keep);
  /// A PNG file on disk. Its pixels are not read until it is first drawn.
  static Handle<Texture> FromFile(std::string file);

  IVec2 Size() const { return size; }
  /// Replaces an area of a texture made by Create or CreateGrey. `corner` is its top left.
  void Write(IVec2 corner, IVec2 areaSize, std::span<const Pixel> pixels);
  /// Throws for a texture whose pixels are not in memory: one that a camera draws into, or a grey one that keeps none.
  Picture ReadPixels() const;
  /// For a grey texture that keeps no pixels: the driver has lost what was written into it, which is gone for good.
  bool IsLost() const { return lost; }

  /// A spot of solid white. Plain colour is drawn from it, and so stays in the batch.
  std::optional<Vec2> whiteUv;

 protected:
  IVec2 size;

 private:
  friend class SdlGraphics;

  /// A write that has not yet reached the driver.
  struct Area {
    IVec2 corner, size;
  };

  std::string file;
  Picture memory;
  /// For each row in memory, the number of the write that last changed it.
  std::vector<std::uint32_t> rowVersions;
  std::uint32_t version = 0;
  bool grey = false;
  /// Where there is no memory: the writes since the texture was last drawn, and their pixels one after another.
  std::vector<Area> pending;
  std::vector<Pixel> pendingPixels;
  bool lost = false;
};

/// A texture that a camera draws into.
class RenderTexture : public Texture {
 public:
  /// Borrows one from the pool, which makes it if it has none of that size.
  static Handle<RenderTexture> GetTemporary(int width, int height);
  static void ReleaseTemporary(Handle<RenderTexture> texture);
};

}  // namespace orehold
