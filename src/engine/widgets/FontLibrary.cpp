/*
 * Opens the two fonts through SDL_ttf, measures characters and turns them into coverage maps.
 * Every request goes through FaceFor, which picks the asked font or the other one if that lacks
 * the character, and then through AtSize, since a face holds one size at a time. Advances are
 * remembered for each font, while shapes are rasterised anew at each call.
 */
#include "engine/widgets/FontLibrary.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/types/TypeBuilder.h"

namespace orehold {
namespace {

struct FontFile {
  const char* path;
  const char* package;
};

// In the order of the enum Font, whose values Open uses as indices.
constexpr std::array<FontFile, 2> kFiles{{
    {"/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf", "fonts-smiley-sans"},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei"},
}};

// Advances come in whole pixels, so they are read at a size at which that is fine enough.
constexpr int kMeasuringSize = 500;

[[noreturn]] void ThrowMissing(const FontFile& file) {
  throw std::runtime_error(fmt::format("the font {} cannot be read: install the package {}", file.path, file.package));
}

// Crops the surface to the pixels that are covered at all. The pen is given in the surface's
// pixels, from its top left.
Coverage CoverageOf(const SDL_Surface& surface, IVec2 pen) {
  const auto rowAt = [&surface](int y) {
    // The pitch is in bytes and may exceed the width of the pixels, so rows are stepped in bytes.
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                  std::ptrdiff_t{y} * surface.pitch);
  };
  // Both start at the wrong extreme, so the first covered row sets them. If none is found max
  // stays 0, as for a space, and the result is empty.
  IVec2 min(surface.w, surface.h);
  IVec2 max(0);
  for (int y = 0; y < surface.h; ++y) {
    const std::uint32_t* const row = rowAt(y);
    int x = 0;
    while (x < surface.w && row[x] >> 24 == 0) ++x;
    if (x == surface.w) continue;
    // This scan needs no bound, as the one from the left has already found a covered pixel in the
    // row.
    int end = surface.w;
    while (row[end - 1] >> 24 == 0) --end;
    min = glm::min(min, IVec2(x, y));
    max = glm::max(max, IVec2(end, y + 1));
  }
  if (max.x == 0) return {};

  // The y is turned to point upwards: with the pen at (3, 40) and the first covered pixel at (5,
  // 10), the corner is (2, 30).
  Coverage coverage{max - min, {min.x - pen.x, pen.y - min.y}};
  coverage.values.resize(static_cast<std::size_t>(coverage.size.x) * static_cast<std::size_t>(coverage.size.y));
  std::uint8_t* to = coverage.values.data();
  for (int y = min.y; y < max.y; ++y) {
    const std::uint32_t* const row = rowAt(y);
    for (int x = min.x; x < max.x; ++x) *to++ = static_cast<std::uint8_t>(row[x] >> 24);
  }
  return coverage;
}

}  // namespace

/// One open font file.
class FontLibrary::Face {
 public:
  explicit Face(const FontFile& file) : font(TTF_OpenFont(file.path, kMeasuringSize), &TTF_CloseFont) {
    if (!font) ThrowMissing(file);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  }

  bool Has(char32_t codepoint) const { return TTF_GlyphIsProvided32(font.get(), codepoint) != 0; }

  // The size stays set on the shared face, so ask again before each use instead of keeping the
  // pointer.
  TTF_Font* AtSize(int pixels) {
    if (std::exchange(size, pixels) != pixels) TTF_SetFontSize(font.get(), pixels);
    return font.get();
  }

 private:
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font;
  int size = kMeasuringSize;
};

FontLibrary::FontLibrary() {
  if (TTF_Init() != 0) throw std::runtime_error(fmt::format("text cannot be drawn: {}", TTF_GetError()));
}

FontLibrary::~FontLibrary() {
  // The fonts must be closed before TTF_Quit. Left to the member's own destructor, they would be
  // closed after it.
  faces = {};
  TTF_Quit();
}

FontLibrary::Face& FontLibrary::Open(Font font) {
  const auto index = static_cast<std::size_t>(font);
  if (!faces[index]) faces[index] = std::make_unique<Face>(kFiles[index]);
  return *faces[index];
}

FontLibrary::Face& FontLibrary::FaceFor(Font font, char32_t codepoint) {
  Face& own = Open(font);
  // The other font is returned even if it lacks the character too, which is why Has asks the
  // result once more.
  return own.Has(codepoint) ? own : Open(font == Font::Title ? Font::Body : Font::Title);
}

bool FontLibrary::Has(char32_t codepoint) { return FaceFor(Font::Body, codepoint).Has(codepoint); }

float FontLibrary::Advance(Font font, char32_t codepoint) {
  auto& known = advances[static_cast<std::size_t>(font)];
  if (const auto found = known.find(codepoint); found != known.end()) return found->second;
  int advance = 0;
  TTF_Font* face = FaceFor(font, codepoint).AtSize(kMeasuringSize);
  TTF_GlyphMetrics32(face, codepoint, nullptr, nullptr, nullptr, nullptr, &advance);
  // Kept under the font that was asked for, even when the other lent the glyph. An advance of 275
  // pixels at size 500 is 0.55 em.
  return known[codepoint] = static_cast<float>(advance) / kMeasuringSize;
}

Coverage FontLibrary::Rasterise(Font font, char32_t codepoint, int pixelSize) {
  TTF_Font* face = FaceFor(font, codepoint).AtSize(pixelSize);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(face, codepoint, &left, nullptr, nullptr, &top, nullptr);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(face, codepoint, {255, 255, 255, 255}), &SDL_FreeSurface);
  // A glyph that cannot be rendered gives the same empty result as a blank one.
  if (!surface) return {};
  // The surface is one line of text, grown to the left and upwards for a glyph that stands out of it.
  return CoverageOf(*surface, {std::max(0, -left), std::max(TTF_FontAscent(face), top)});
}

OREHOLD_ENUM(Font, Title, Body);

void Fonts::Check() {
  for (const FontFile& file : kFiles) {
    std::error_code error;
    // With an error code the check does not throw by itself, so an unreadable path also ends in
    // the message that names the package.
    if (!std::filesystem::is_regular_file(file.path, error)) ThrowMissing(file);
  }
}

bool Fonts::Has(char32_t codepoint) { return Service<FontLibrary>().Has(codepoint); }

}  // namespace orehold
