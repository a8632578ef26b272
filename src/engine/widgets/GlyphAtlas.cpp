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

namespace {

std::uint64_t KeyOf(char32_t codepoint, const GlyphStyle& style) {
  std::uint64_t key = codepoint;
  for (const int part : {static_cast<int>(style.font), style.size, style.halfSpread, style.drop}) {
    key = key << 10 | static_cast<std::uint64_t>(part);
  }
  return key;
}

}  // namespace

std::uint64_t GlyphAtlas::Version() {
  if (pagesInUse > kMostPagesKept) ForgetIfCrowded();
  if (Time::Frame() != checkedFrame) {
    checkedFrame = Time::Frame();
    if (std::ranges::any_of(pages, [](const Handle<Texture>& page) { return page->IsLost(); })) Restart();
  }
  return version;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codepoint, const GlyphStyle& style) {
  Version();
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
  ++version;
  glyphs.clear();
  shelves.clear();
  pagesInUse = 0;
}

void GlyphAtlas::Restart() {
  ++version;
  glyphs.clear();
  shelves.clear();
  pages.clear();
  pagesInUse = 0;
}

// An outlined text asks for each new glyph twice in a frame, first outlined and then plain, and both are grown from
// one shape, which is kept only from the one to the other.
const Coverage& GlyphAtlas::ShapeOf(char32_t codepoint, const GlyphStyle& style) {
  if (shapesFrame != Time::Frame()) {
    shapesFrame = Time::Frame();
    kept.clear();
  }
  const std::uint64_t key = KeyOf(codepoint, {style.font, style.size});
  const bool plain = style.halfSpread == 0 && style.drop == 0;
  const auto found = std::ranges::find(kept, key, &KeptShape::key);
  if (found == kept.end()) {
    lastShape = Service<FontLibrary>().Rasterise(style.font, codepoint, style.size);
    if (plain) return lastShape;
    kept.push_back({key, std::move(lastShape)});
    return kept.back().shape;
  }
  if (!plain) return found->shape;
  lastShape = std::move(found->shape);
  if (found != kept.end() - 1) *found = std::move(kept.back());
  kept.pop_back();
  return lastShape;
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t codepoint, const GlyphStyle& style) {
  const Coverage& shape = ShapeOf(codepoint, style);
  if (shape.values.empty()) return {};
  const auto em = static_cast<float>(style.size);
  const Coverage& grown = spread.Grow(shape, kWeight * em + static_cast<float>(style.halfSpread) / 2, style.drop);

  pixels.resize(grown.values.size());
  std::ranges::transform(grown.values, pixels.begin(), [](std::uint8_t value) {
    return Pixel{value, value, value, value};
  });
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
