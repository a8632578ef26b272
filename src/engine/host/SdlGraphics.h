#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/drawing/DrawList.h"
#include "engine/host/Graphics.h"
#include "engine/host/SdlWindow.h"

struct SDL_Texture;

namespace orehold {

/// Draws with SDL's geometry renderer. It sends a texture to the driver when that is first drawn.
class SdlGraphics : public Graphics {
 public:
  /// Takes the arguments of an SdlWindow.
  template <class... Args>
  explicit SdlGraphics(const Args&... args) : window(args...) {}

  /// The frame goes in the middle of the window, with black around it.
  void Show(const DrawList& list) override;
  Picture Capture(const DrawList& list) override;
  /// For when the driver has lost them. Those whose pixels are not in memory are lost for good.
  void ForgetTextures();

  SdlWindow window;

 private:
  struct Closer {
    void operator()(SDL_Texture* texture) const;
  };
  using Owned = std::unique_ptr<SDL_Texture, Closer>;

  struct Upload {
    Owned texture;
    std::uint32_t version = 0;
  };

  /// Sends the driver the pages from files that this list is the first to draw, each read once for all its looks. An
  /// atlas page goes a band of rows at a time, so that it is never in memory whole beside the driver's own copy.
  void UploadNewPages(const DrawList& list);
  void Draw(const DrawList& list, SDL_Texture* screen, IVec2 corner);
  void Draw(const DrawList::Batch& batch);
  SDL_Texture* Uploaded(Handle<Texture> texture, bool grey);
  /// The writes into a texture without memory, each as its own area.
  static void SendPending(SDL_Texture* texture, Texture& source);
  Owned Create(IVec2 size, bool isTarget) const;

  /// There are no shaders, so the grey look is a second upload of the texture, under `true`.
  std::map<std::pair<Handle<Texture>, bool>, Upload> uploads;
};

}  // namespace orehold
