#include "engine/widgets/GlyphAtlas.h"

#include "engine/core/Churn.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/drawing/Screen.h"

namespace orehold {
namespace {

constexpr std::size_t kMostPagesKept = 2;
constexpr int kShelfStep = 8;
// Both fonts are a little thin for their heavy outlines and bright grounds. In ems.
constexpr float kWeight = 0.011f;

}  // namespace

/// Grows a shape by a round brush, drags it down by `drop`, and leaves a clear pixel all round for the filtering.
/// Works in the atlas's own lists, which keep their storage from one glyph to the next.
const Coverage& GlyphAtlas::Spread(const Coverage& shape, float radius, int drop) {
  const int reach = static_cast<int>(std::ceil(radius));
  const int margin = reach + 1;
  grown.size = shape.size + IVec2(2 * margin, 2 * margin + drop);
  grown.corner = shape.corner + IVec2(-margin, margin);

  // A pixel lies half a pixel less its coverage from the edge, so the brush plus the coverage is the new coverage.
  const IVec2 brushSize(2 * reach + 1, 2 * reach + 1 + drop);
  brush.clear();
  for (int y = -reach; y <= reach + drop; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      const float distance = glm::length(Vec2(x, y - std::clamp(y, 0, drop)));
      brush.push_back(static_cast<std::int16_t>(std::clamp(radius - distance, -1.0f, 1.0f) * 255));
    }
  }

  sums.assign(static_cast<std::size_t>(grown.size.x) * static_cast<std::size_t>(grown.size.y), 0);
  for (int y = 0; y < shape.size.y; ++y) {
    for (int x = 0; x < shape.size.x; ++x) {
      const std::int16_t own = shape.At(x, y);
      if (own == 0) continue;
      std::int16_t* row = sums.data() + std::ptrdiff_t{y + 1} * grown.size.x + x + 1;
      const bool inside = (shape.At(x - 1, y) & shape.At(x + 1, y) & shape.At(x, y - 1) & shape.At(x, y + 1)) == 255;
      if (inside) {
        row[reach * grown.size.x + reach] = 255;
        continue;
      }
      const std::int16_t* bristles = brush.data();
      for (int line = 0; line < brushSize.y; ++line, row += grown.size.x, bristles += brushSize.x) {
        for (int i = 0; i < brushSize.x; ++i) row[i] = std::max(row[i], static_cast<std::int16_t>(bristles[i] + own));
      }
    }
  }
  grown.values.clear();
  for (const int sum : sums) grown.values.push_back(static_cast<std::uint8_t>(std::min(sum, 255)));
  return grown;
}

namespace {

std::uint64_t KeyOf(char32_t codepoint, const GlyphStyle& style) {
  std::uint64_t key = codepoint;
  for (const int part : {static_cast<int>(style.font), style.size, style.halfSpread, style.drop}) {
    key = key << 10 | static_cast<std::uint64_t>(part);
  }
  return key;
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codepoint, const GlyphStyle& style) {
  if (pagesInUse > kMostPagesKept) ForgetIfCrowded();
  if (Time::Frame() != checkedFrame) {
    checkedFrame = Time::Frame();
    if (std::ranges::any_of(pages, [](const Handle<Texture>& page) { return page->IsLost(); })) Restart();
  }
  const std::uint64_t key = KeyOf(codepoint, style);
  if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
  const Glyph added = Add(codepoint, style);
  ++Service<Churn>().glyphsAdded;
  lastFrame = Time::Frame();
  return glyphs[key] = added;
}

void GlyphAtlas::ForgetIfCrowded() {
  // The frame that crowded it is still drawing from what is there.
  if (Time::Frame() == lastFrame) return;
  glyphs.clear();
  shelves.clear();
  pagesInUse = 0;
}

void GlyphAtlas::Restart() {
  glyphs.clear();
  shelves.clear();
  pages.clear();
  pagesInUse = 0;
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t codepoint, const GlyphStyle& style) {
  const Coverage shape = Service<FontLibrary>().Rasterise(style.font, codepoint, style.size);
  if (shape.values.empty()) return {};
  const auto em = static_cast<float>(style.size);
  const Coverage& grown = Spread(shape, kWeight * em + static_cast<float>(style.halfSpread) / 2, style.drop);

  pixels.clear();
  for (const std::uint8_t value : grown.values) pixels.push_back({value, value, value, value});
  Shelf& shelf = ShelfFor(grown.size);
  const IVec2 place = shelf.next;
  shelf.next.x += grown.size.x;
  shelf.page->Write(place, grown.size, pixels);

  // The quad stops in the middle of the clear border, so that it never samples a neighbour.
  const Vec2 size = Vec2(grown.size) - 1.0f;
  const Vec2 bottomLeft = Vec2(grown.corner) + Vec2(0.5f, -0.5f - size.y);
  const Vec2 uvMin = Vec2(place) + 0.5f;
  const Vec2 pageSize(shelf.page->Size());
  return {shelf.page, Rect::FromCorners(bottomLeft / em, (bottomLeft + size) / em),
          Rect::FromCorners(uvMin / pageSize, (uvMin + size) / pageSize)};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(IVec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == height && shelf.next.x + size.x <= shelf.page->Size().x) return shelf;
  }
  if (pagesInUse == 0 || usedHeight + height > pages[pagesInUse - 1]->Size().y) {
    if (++pagesInUse > pages.size()) pages.push_back(Texture::CreateGrey(IVec2(Screen::Scale() > 0.6f ? 2048 : 1280)));
    usedHeight = 0;
  }
  shelves.push_back({pages[pagesInUse - 1], {0, usedHeight}, height});
  usedHeight += height;
  return shelves.back();
}

}  // namespace orehold
