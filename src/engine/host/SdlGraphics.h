#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/drawing/DrawList.h"
#include "engine/host/Graphics.h"
#include "engine/host/SdlWindow.h"

struct SDL_Texture;

namespace orehold {

class DocumentsAhead;
struct BrightnessCalls;
struct DriverTexture;

/// Draws with SDL's geometry renderer. It sends a texture to the driver when that is first drawn where it shows. What
/// the screen draws before opaque plain colour that fills it is hidden, and is not drawn: a page first drawn only there
/// goes to the driver in a later frame that sends no page of its own, one page a frame, so that a full-screen panel
/// opens with only its own pages. A page that the screen no longer draws is let go of when it sends others.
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
    /// The driver keeps only brightness and alpha, half the memory, which is all that a grey picture needs.
    bool brightnessOnly = false;
  };
  using Use = std::pair<Handle<Texture>, bool>;
  struct Page {
    std::string file;
    std::vector<Use> uses;
  };

  /// Sends the driver the pages from files that this list is the first to draw where they show, or else one page that
  /// was drawn hidden. The screen's batches before `firstShown` are hidden.
  void UploadNewPages(const DrawList& list, std::size_t firstShown);
  /// Pages hold most of the driver's memory, so one that the screen no longer draws, hidden or not, goes as soon as
  /// the screen sends pages of its own, and is read again should it come back: the title gives way to the main screen.
  void LetGoOfPagesNotIn(const DrawList& list);
  /// Reads the page once for all its looks. An atlas page goes a band of rows at a time, so that it is never in memory
  /// whole beside the driver's own copy, unless the first frame finds it decoded ahead.
  void SendPage(Page& page);
  void Draw(const DrawList& list, SDL_Texture* screen, IVec2 corner);
  void Draw(const DrawList::Batch& batch);
  SDL_Texture* Uploaded(Handle<Texture> texture, bool grey);
  /// The writes into a texture without memory, each as its own area.
  static void SendPending(DriverTexture texture, Texture& source);
  Owned Create(IVec2 size, bool isTarget) const;
  /// For a grey picture: one of brightness and alpha where the driver can, else as Create.
  Upload CreateGrey(IVec2 size, std::uint32_t version);
  DriverTexture TargetOf(const Upload& upload) const;
  /// Where the pages of the first frame may have been decoded while the window opened.
  static DocumentsAhead* Ahead();

  /// There are no shaders, so the grey look is a second upload of the texture, under `true`, which the driver keeps
  /// at half the size where it can.
  std::map<Use, Upload> uploads;
  /// Looks of pages that were drawn only where they were hidden, which the driver does not have yet.
  std::vector<Use> hidden;
  bool aheadLetGo = false;
  std::shared_ptr<const BrightnessCalls> brightness;
  bool brightnessFound = false;
};

}  // namespace orehold
