#include "engine/host/SdlGraphics.h"

#include <SDL.h>
#include <SDL_opengl.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/core/EngineLog.h"
#include "engine/core/Runtime.h"
#include "engine/drawing/PageFile.h"
#include "engine/resources/DocumentsAhead.h"

namespace orehold {

/// The few calls of the OpenGL driver beneath SDL's renderer that make and fill a texture of brightness and alpha,
/// two bytes a pixel where SDL's own take four. Sampled, such a texture gives its brightness as red, green and blue
/// alike, so a grey picture draws from it exactly as from its four bytes.
struct BrightnessCalls {
  using TexImage2D = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
  using TexSubImage2D = void(APIENTRY*)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*);
  using PixelStorei = void(APIENTRY*)(GLenum, GLint);
  using GetError = GLenum(APIENTRY*)();

  /// Only with SDL's renderer for desktop OpenGL, whose textures are bound to GL_TEXTURE_2D.
  static std::shared_ptr<const BrightnessCalls> Find(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return nullptr;
    const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    BrightnessCalls calls{
        reinterpret_cast<TexImage2D>(find("glTexImage2D")), reinterpret_cast<TexSubImage2D>(find("glTexSubImage2D")),
        reinterpret_cast<PixelStorei>(find("glPixelStorei")), reinterpret_cast<GetError>(find("glGetError"))};
    if (!calls.texImage2D || !calls.texSubImage2D || !calls.pixelStorei || !calls.getError) return nullptr;
    return std::make_shared<const BrightnessCalls>(calls);
  }

  TexImage2D texImage2D;
  TexSubImage2D texSubImage2D;
  PixelStorei pixelStorei;
  GetError getError;
};

/// A texture of the driver, and the calls that fill it where it keeps only brightness and alpha.
struct DriverTexture {
  SDL_Texture* texture;
  const BrightnessCalls* brightness = nullptr;
};

namespace {

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error(std::string("drawing failed: ") + SDL_GetError());
}

SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// The grey look. A page has millions of pixels, so each is rounded as std::lround would, which adding a half and
/// cutting off does exactly for a brightness of bytes once widened, at a fraction of the cost; and a pixel that is the
/// same as the one before it, as most are, takes that one's grey.
void MakeGrey(std::span<Pixel> pixels) {
  Pixel last;
  std::uint8_t grey = 0;
  for (Pixel& pixel : pixels) {
    if (pixel.r != last.r || pixel.g != last.g || pixel.b != last.b) {
      last = pixel;
      const double brightness = Brightness(pixel.r, pixel.g, pixel.b);
      grey = static_cast<std::uint8_t>(brightness + 0.5);  // NOLINT(bugprone-incorrect-roundings): exact, as above
    }
    pixel.r = pixel.g = pixel.b = grey;
  }
}

/// Replaces an area of a texture of brightness and alpha with their bytes, in rows of its width one after another.
void SendBrightness(DriverTexture target, std::span<const std::uint8_t> bytes, IVec2 corner, int width) {
  const BrightnessCalls& calls = *target.brightness;
  Check(SDL_GL_BindTexture(target.texture, nullptr, nullptr) == 0);
  calls.pixelStorei(GL_UNPACK_ALIGNMENT, 1);
  calls.pixelStorei(GL_UNPACK_ROW_LENGTH, width);
  calls.texSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, width, static_cast<int>(bytes.size()) / (2 * width),
                      GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, bytes.data());
  const bool sent = calls.getError() == GL_NO_ERROR;
  SDL_GL_UnbindTexture(target.texture);
  if (!sent) throw std::runtime_error("drawing failed: the driver refused a grey texture's pixels");
}

/// Replaces an area of a texture with pixels in rows of its width, one after another.
void Send(DriverTexture target, std::span<const Pixel> pixels, IVec2 corner, int width, bool grey) {
  std::vector<Pixel> greyed;
  if (grey) {
    greyed.assign(pixels.begin(), pixels.end());
    MakeGrey(greyed);
    pixels = greyed;
  }
  const int rows = static_cast<int>(pixels.size()) / width;
  if (target.brightness) {
    std::vector<std::uint8_t> bytes(pixels.size() * 2);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      bytes[2 * i] = pixels[i].r;
      bytes[2 * i + 1] = pixels[i].a;
    }
    SendBrightness(target, bytes, corner, width);
    return;
  }
  const SDL_Rect area{corner.x, corner.y, width, rows};
  Check(SDL_UpdateTexture(target.texture, &area, pixels.data(), width * static_cast<int>(sizeof(Pixel))) == 0);
}

/// Replaces whole rows of a texture.
void Send(DriverTexture target, std::span<const Pixel> rows, int width, int top, bool grey) {
  Send(target, rows, {0, top}, width, grey);
}

/// A texture that the driver has just made holds anything: this clears it, a band of rows at a time.
void SendClear(DriverTexture target, IVec2 size) {
  constexpr int kBandRows = 64;
  if (target.brightness) {
    const std::vector<std::uint8_t> band(static_cast<std::size_t>(size.x) * 2 * std::min(kBandRows, size.y));
    for (int top = 0; top < size.y; top += kBandRows) {
      SendBrightness(target,
                     std::span(band).first(static_cast<std::size_t>(size.x) * 2 * std::min(kBandRows, size.y - top)),
                     {0, top}, size.x);
    }
    return;
  }
  const std::vector<Pixel> band(static_cast<std::size_t>(size.x) * std::min(kBandRows, size.y));
  for (int top = 0; top < size.y; top += kBandRows) {
    Send(target, std::span(band).first(static_cast<std::size_t>(size.x) * std::min(kBandRows, size.y - top)), size.x,
         top, false);
  }
}

/// Whether the two triangles from `first` on in the batch's indices fill an upright rectangle over all of `screen` with
/// opaque plain colour, which then hides whatever was drawn on the screen before it.
bool FillsWithOpaqueColour(const DrawList::Batch& batch, std::size_t first, Vec2 screen) {
  const std::optional<Vec2> white = batch.texture ? batch.texture->whiteUv : Vec2();
  if (!white) return false;
  std::array<int, 4> corners{};
  std::size_t distinct = 0;
  for (std::size_t i = first; i < first + 6; ++i) {
    const int index = batch.indices.data()[i];
    if (std::find(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(distinct), index) !=
        corners.begin() + static_cast<std::ptrdiff_t>(distinct)) {
      continue;
    }
    if (distinct == corners.size()) return false;
    const DrawList::Point& point = batch.points[static_cast<std::size_t>(index)];
    const bool outside = (point.position.x <= 0 || point.position.x >= screen.x) &&
                         (point.position.y <= 0 || point.position.y >= screen.y);
    if (!outside || point.color.a != 255 || (batch.texture && point.uv != *white)) return false;
    corners[distinct++] = index;
  }
  if (distinct != corners.size()) return false;
  // Each corner of the rectangle once, and each triangle without the corner that the other lacks.
  const auto at = [&](int index) { return batch.points[static_cast<std::size_t>(index)].position; };
  const auto corner = [&](int index) { return (at(index).x > 0 ? 1 : 0) | (at(index).y > 0 ? 2 : 0); };
  int seen = 0;
  for (const int index : corners) seen |= 1 << corner(index);
  if (seen != 0b1111) return false;
  const auto lacks = [&](std::size_t triangle) {
    int present = 0;
    for (std::size_t i = triangle; i < triangle + 3; ++i) present |= 1 << corner(batch.indices.data()[i]);
    return present == 0b1111 ? -1 : std::countr_zero(static_cast<unsigned>(~present & 0b1111));
  };
  const int one = lacks(first), other = lacks(first + 3);
  return one >= 0 && other >= 0 && (one ^ other) == 0b11;
}

/// The first batch that shows on the screen: all that the screen's passes draw before the last batch holding opaque
/// plain colour over the whole screen is hidden. What is drawn into textures always counts.
std::size_t FirstShownBatch(const DrawList& list) {
  const Vec2 screen = list.ScreenSize();
  const std::span passes = list.Passes();
  for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
    if (pass->target) continue;
    for (std::size_t i = pass->firstBatch + pass->batchCount; i-- > pass->firstBatch;) {
      const DrawList::Batch& batch = list.Batches()[i];
      // Only a batch that reaches every cell of the screen's grid can hold such colour.
      if (batch.coveredFrom != IVec2(0) ||
          batch.coveredTo != IVec2(DrawList::Batch::kGridColumns - 1, DrawList::Batch::kGridRows - 1)) {
        continue;
      }
      for (std::size_t first = 0; first + 6 <= batch.indices.size(); first += 3) {
        if (FillsWithOpaqueColour(batch, first, screen)) return i;
      }
    }
  }
  return 0;
}

void ClearArea(SDL_Renderer* renderer, const Rect& area, Color color) {
  const auto byte = [&](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel * color.a) * 255)); };
  const SDL_FRect rect{area.x, area.y, area.width, area.height};
  SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), byte(1));
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer, &rect);
}

}  // namespace

void SdlGraphics::Closer::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void SdlGraphics::Show(const DrawList& list) {
  Draw(list, nullptr, (window.SizeInPixels() - list.ScreenSize()) / 2);
  SDL_RenderPresent(window.Renderer());
}

Picture SdlGraphics::Capture(const DrawList& list) {
  Picture picture(list.ScreenSize());
  const Owned screen = Create(picture.size, true);
  Draw(list, screen.get(), {});
  Check(SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             picture.size.x * static_cast<int>(sizeof(Pixel))) == 0);
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

void SdlGraphics::UploadNewPages(const DrawList& list, std::size_t firstShown) {
  std::vector<Page> pages;
  const auto add = [&](const Use& use) {
    auto page = std::ranges::find(pages, use.first->file, &Page::file);
    if (page == pages.end()) page = pages.insert(page, {use.first->file, {}});
    if (std::ranges::find(page->uses, use) == page->uses.end()) page->uses.push_back(use);
  };
  for (const DrawList::Pass& pass : list.Passes()) {
    for (std::size_t i = pass.firstBatch; i < pass.firstBatch + pass.batchCount; ++i) {
      const DrawList::Batch& batch = list.Batches()[i];
      const Use use{batch.texture, batch.grey};
      if (!batch.texture || batch.texture->file.empty() || uploads.contains(use)) continue;
      if (pass.target || i >= firstShown) {
        add(use);
      } else if (std::ranges::find(hidden, use) == hidden.end()) {
        hidden.push_back(use);
      }
    }
  }
  std::erase_if(hidden, [&](const Use& use) { return !use.first || uploads.contains(use); });
  if (pages.empty() && !hidden.empty()) {
    const std::string file = hidden.front().first->file;
    for (const Use& use : hidden) {
      if (use.first->file == file) add(use);
    }
  }
  if (!pages.empty()) LetGoOfPagesNotIn(list);
  for (Page& page : pages) SendPage(page);
  std::erase_if(hidden, [&](const Use& use) { return uploads.contains(use); });
  // What was decoded ahead is for the first frame alone.
  if (DocumentsAhead* ahead = Ahead(); ahead && !aheadLetGo) ahead->ForgetPages();
  aheadLetGo = true;
}

void SdlGraphics::LetGoOfPagesNotIn(const DrawList& list) {
  const std::size_t erased = std::erase_if(uploads, [&](const auto& entry) {
    const Use& use = entry.first;
    if (use.first->file.empty()) return false;
    return std::ranges::none_of(list.Batches(), [&](const DrawList::Batch& batch) {
      return batch.texture == use.first && batch.grey == use.second;
    });
  });
  if (erased == 0) return;
  // The driver holds on to the last textures that it drew from until it is given others, and keeps the memory of a
  // page then freed among its own, so that the pages about to be sent would come on top. A triangle of no area, which
  // draws nothing, gives it another; and the freed memory goes back to the system.
  const Owned other = Create({1, 1}, false);
  const std::array<SDL_Vertex, 3> nowhere{};
  Check(SDL_RenderGeometry(window.Renderer(), other.get(), nowhere.data(), nowhere.size(), nullptr, 0) == 0);
  SDL_RenderFlush(window.Renderer());
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

DocumentsAhead* SdlGraphics::Ahead() { return Runtime::Exists() ? Runtime::Current().options.documentsAhead : nullptr; }

void SdlGraphics::SendPage(Page& page) {
  // The colour first, so that the pixels can then be greyed where they are.
  std::stable_partition(page.uses.begin(), page.uses.end(), [](const auto& use) { return !use.second; });
  for (const auto& [texture, grey] : page.uses) {
    uploads[{texture, grey}] =
        grey ? CreateGrey(texture->size, texture->version) : Upload{Create(texture->size, false), texture->version};
  }
  const auto send = [&](std::span<Pixel> rows, int top) {
    bool greyed = false;
    for (const auto& [texture, grey] : page.uses) {
      if (grey && !greyed) {
        MakeGrey(rows);
        greyed = true;
      }
      Send(TargetOf(uploads[{texture, grey}]), rows, texture->size.x, top, false);
    }
  };
  try {
    DocumentsAhead* ahead = aheadLetGo ? nullptr : Ahead();
    if (std::optional<DecodedPicture> decoded = ahead ? ahead->TakePage(page.file) : std::nullopt) {
      send(decoded->Pixels(), 0);
    } else if (PageFile::SizeOf(page.file)) {
      // A band of rows at a time, which stays in the cache between decoding and sending.
      constexpr int kBandRows = 64;
      PageFile file(page.file);
      const IVec2 size = file.Size();
      std::vector<Pixel> band(static_cast<std::size_t>(size.x) * kBandRows);
      for (int top = 0; top < size.y; top += kBandRows) {
        const std::span rows =
            std::span(band).first(static_cast<std::size_t>(size.x) * std::min(kBandRows, size.y - top));
        file.Read(rows);
        send(rows, top);
      }
    } else {
      DecodedPicture picture = DecodedPicture::Load(page.file);
      send(picture.Pixels(), 0);
    }
  } catch (const std::exception&) {
    // It is read again as it is drawn, which reports it against its batch.
    for (const auto& use : page.uses) uploads.erase(use);
  }
}

void SdlGraphics::Draw(const DrawList& list, SDL_Texture* screen, IVec2 corner) {
  SDL_Renderer* renderer = window.Renderer();
  std::erase_if(uploads, [](const auto& entry) { return !entry.first.first; });
  const std::size_t firstShown = FirstShownBatch(list);
  UploadNewPages(list, firstShown);
  SDL_SetRenderTarget(renderer, screen);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);

  const SDL_Rect screenArea{corner.x, corner.y, list.ScreenSize().x, list.ScreenSize().y};
  for (const DrawList::Pass& pass : list.Passes()) {
    const std::size_t end = pass.firstBatch + pass.batchCount;
    const std::size_t first = pass.target ? pass.firstBatch : std::clamp(firstShown, pass.firstBatch, end);
    // A pass whose batches are all hidden is left out with its clear.
    if (first == end && pass.batchCount > 0) continue;
    Check(SDL_SetRenderTarget(renderer, pass.target ? Uploaded(pass.target, false) : screen) == 0);
    SDL_RenderSetViewport(renderer, pass.target ? nullptr : &screenArea);
    if (pass.clear) ClearArea(renderer, pass.area, *pass.clear);
    SDL_SetRenderDrawBlendMode(renderer, Premultiplied());
    for (const DrawList::Batch& batch : list.Batches().subspan(first, end - first)) {
      Guarded(batch.texture, [&] { Draw(batch); });
    }
  }
}

void SdlGraphics::Draw(const DrawList::Batch& batch) {
  if (batch.indices.empty()) return;
  constexpr int kStride = sizeof(DrawList::Point);
  const DrawList::Point& first = batch.points[0];
  Check(SDL_RenderGeometryRaw(window.Renderer(), batch.texture ? Uploaded(batch.texture, batch.grey) : nullptr,
                              &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color), kStride,
                              &first.uv.x, kStride, static_cast<int>(batch.points.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int)) == 0);
}

SDL_Texture* SdlGraphics::Uploaded(Handle<Texture> texture, bool grey) {
  Texture& source = *texture;
  const int width = source.size.x;
  const bool isTarget = static_cast<bool>(texture.As<RenderTexture>());
  const bool inMemory = !source.memory.pixels.empty();
  const bool greyLook = grey && !isTarget && !source.grey;
  Upload& upload = uploads[{texture, greyLook}];
  if (!upload.texture) {
    upload = greyLook || source.grey ? CreateGrey(source.size, source.version)
                                     : Upload{Create(source.size, isTarget), source.version};
    if (!source.file.empty()) {
      Send(TargetOf(upload), DecodedPicture::Load(source.file).Pixels(), width, 0, grey);
    } else if (inMemory) {
      Send(TargetOf(upload), source.memory.pixels, width, 0, grey);
    } else if (!isTarget) {
      SendClear(TargetOf(upload), source.size);
      SendPending(TargetOf(upload), source);
    }
  } else if (upload.version != source.version) {
    if (inMemory) {
      const auto& rows = source.rowVersions;
      const auto isNew = [&](std::uint32_t version) { return version > upload.version; };
      const auto top = std::ranges::find_if(rows, isNew) - rows.begin();
      const auto end = rows.rend() - std::find_if(rows.rbegin(), rows.rend(), isNew);
      const Pixel* pixels = source.memory.pixels.data();
      Send(TargetOf(upload), {pixels + top * width, pixels + end * width}, width, static_cast<int>(top), grey);
    } else {
      SendPending(TargetOf(upload), source);
    }
    upload.version = source.version;
  }
  return upload.texture.get();
}

void SdlGraphics::SendPending(DriverTexture texture, Texture& source) {
  std::span<const Pixel> pixels = source.pendingPixels;
  for (const Texture::Area& area : source.pending) {
    const auto count = static_cast<std::size_t>(area.size.x) * static_cast<std::size_t>(area.size.y);
    Send(texture, pixels.first(count), area.corner, area.size.x, false);
    pixels = pixels.subspan(count);
  }
  source.pending.clear();
  source.pendingPixels.clear();
  // The first frame writes a few hundred glyphs at once, which need not be kept room for; later frames write a few.
  constexpr std::size_t kPixelsKept = std::size_t{1} << 16;
  if (source.pendingPixels.capacity() > kPixelsKept) source.pendingPixels = {};
}

void SdlGraphics::ForgetTextures() {
  for (const auto& [use, upload] : uploads) {
    const Handle<Texture>& texture = use.first;
    if (texture && texture->grey && texture->memory.pixels.empty()) texture->lost = true;
  }
  uploads.clear();
}

SdlGraphics::Upload SdlGraphics::CreateGrey(IVec2 size, std::uint32_t version) {
  if (!brightnessFound) {
    brightness = BrightnessCalls::Find(window.Renderer());
    brightnessFound = true;
  }
  if (brightness) {
    // SDL's texture is only a handle here: the driver's storage behind it is then made anew at the full size.
    Owned texture = Create({2, 2}, false);
    float width = 0, height = 0;
    if (SDL_GL_BindTexture(texture.get(), &width, &height) == 0) {
      // Where SDL scales texture coordinates to a larger or rectangular texture, they no longer fit the new storage.
      bool made = false;
      if (width == 1 && height == 1) {
        while (brightness->getError() != GL_NO_ERROR) {
        }
        brightness->texImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, size.x, size.y, 0, GL_LUMINANCE_ALPHA,
                               GL_UNSIGNED_BYTE, nullptr);
        made = brightness->getError() == GL_NO_ERROR;
      }
      SDL_GL_UnbindTexture(texture.get());
      if (made) return {std::move(texture), version, true};
    }
  }
  return {Create(size, false), version, false};
}

DriverTexture SdlGraphics::TargetOf(const Upload& upload) const {
  return {upload.texture.get(), upload.brightnessOnly ? brightness.get() : nullptr};
}

SdlGraphics::Owned SdlGraphics::Create(IVec2 size, bool isTarget) const {
  Owned texture(SDL_CreateTexture(window.Renderer(), SDL_PIXELFORMAT_RGBA32,
                                  isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  Check(texture && SDL_SetTextureBlendMode(texture.get(), Premultiplied()) == 0);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace orehold
