#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/widgets/GlyphSpread.h"

namespace orehold {
namespace {

/// A shape of a few solid blobs with soft edges and stray specks, which has inside pixels, edges and lone pixels.
Coverage Blobs(IVec2 size, unsigned seed) {
  std::mt19937 random(seed);
  Coverage shape{size, {-3, 40}};
  shape.values.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), 0);
  std::uniform_real_distribution<float> along(0, 1);
  for (int blob = 0; blob < 4; ++blob) {
    const Vec2 middle(along(random) * static_cast<float>(size.x), along(random) * static_cast<float>(size.y));
    const float radius = 2 + along(random) * static_cast<float>(size.x) / 4;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const float inside = std::clamp(radius - glm::length(Vec2(x, y) - middle), 0.0f, 1.0f);
        std::uint8_t& value =
            shape.values[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)];
        value = std::max(value, static_cast<std::uint8_t>(inside * 255));
      }
    }
  }
  for (int speck = 0; speck < 12; ++speck) {
    shape.values[random() % shape.values.size()] = static_cast<std::uint8_t>(random() % 256);
  }
  return shape;
}

/// What the spread means, pixel by pixel: the most that any covered pixel's brush brings, where a pixel whose four
/// neighbours are full brings only itself.
std::uint8_t Expected(const Coverage& shape, float radius, int drop, IVec2 at) {
  const int margin = static_cast<int>(std::ceil(radius)) + 1;
  int best = 0;
  for (int y = 0; y < shape.size.y; ++y) {
    for (int x = 0; x < shape.size.x; ++x) {
      const int own = shape.At(x, y);
      if (own == 0) continue;
      const IVec2 offset = at - IVec2(x + margin, y + margin);
      if ((shape.At(x - 1, y) & shape.At(x + 1, y) & shape.At(x, y - 1) & shape.At(x, y + 1)) == 255) {
        if (offset == IVec2(0)) best = 255;
        continue;
      }
      if (std::abs(offset.x) > margin - 1 || offset.y < 1 - margin || offset.y > margin - 1 + drop) continue;
      const float distance = glm::length(Vec2(offset.x, offset.y - std::clamp(offset.y, 0, drop)));
      best = std::max(best, static_cast<std::int16_t>(std::clamp(radius - distance, -1.0f, 1.0f) * 255) + own);
    }
  }
  return static_cast<std::uint8_t>(std::min(best, 255));
}

TEST(GlyphSpread, GrowsEachPixelByTheBrushOfItsNeighbours) {
  struct Case {
    float radius;
    int drop;
  };
  // A thin body weight, an outline, and outlines with a shadow, the last wider than the shape.
  const Case cases[] = {{0.42f, 0}, {1.0f, 0}, {3.6f, 2}, {7.7f, 5}, {12.3f, 3}};
  GlyphSpread spread;
  unsigned seed = 1;
  for (const auto& [radius, drop] : cases) {
    for (const IVec2& size : {IVec2(1, 1), IVec2(23, 31), IVec2(40, 12)}) {
      const Coverage shape = Blobs(size, seed++);
      const Coverage& grown = spread.Grow(shape, radius, drop);
      const int margin = static_cast<int>(std::ceil(radius)) + 1;
      ASSERT_EQ(grown.size, size + IVec2(2 * margin, 2 * margin + drop));
      EXPECT_EQ(grown.corner, shape.corner + IVec2(-margin, margin));
      int wrong = 0;
      for (int y = 0; y < grown.size.y; ++y) {
        for (int x = 0; x < grown.size.x; ++x) wrong += grown.At(x, y) != Expected(shape, radius, drop, {x, y});
      }
      EXPECT_EQ(wrong, 0) << "radius " << radius << ", drop " << drop << ", " << size.x << "×" << size.y;
    }
  }
}

}  // namespace
}  // namespace orehold
