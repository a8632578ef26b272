#include "engine/widgets/GlyphSpread.h"

#include <algorithm>
#include <cmath>

namespace orehold {
namespace {

// Low enough that no bristle lifts it above the clear ground.
constexpr std::int16_t kNothing = -512;
/// The rows are worked in whole blocks of this many pixels, which leaves no pixels over for a slower loop.
constexpr int kLanes = 16;

int RoundUp(int count) { return (count + kLanes - 1) / kLanes * kLanes; }

/// The most of each pixel, the next, and the one `step` after that, for `count` pixels and the rest of the last block.
void Widen(std::int16_t* __restrict to, const std::int16_t* __restrict from, int step, int count) {
  for (int block = 0; block < count; block += kLanes) {
    for (int k = block; k < block + kLanes; ++k) to[k] = std::max(std::max(from[k], from[k + 2]), from[k + step]);
  }
}

/// Each of `count` pixels, and the rest of the last block, keeps the larger of itself and its source lifted by `lift`.
void Raise(std::int16_t* __restrict to, const std::int16_t* __restrict from, std::int16_t lift, int count) {
  for (int block = 0; block < count; block += kLanes) {
    for (int k = block; k < block + kLanes; ++k) to[k] = std::max(to[k], static_cast<std::int16_t>(lift + from[k]));
  }
}

}  // namespace

// Each pixel of the result takes the most of what the brush, laid on each spreading pixel of the shape, brings to
// it. The brush is laid along a whole row of the shape at once, bristle by bristle, so that the innermost loop runs
// over the row and the compiler can do many pixels in one instruction.
const Coverage& GlyphSpread::Grow(const Coverage& shape, float radius, int drop) {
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
  // Each line of the brush is full in its middle, fades at its ends, and brings nothing beyond them.
  lines.clear();
  edges.clear();
  for (int line = 0; line < brushSize.y; ++line) {
    const std::int16_t* const bristles = brush.data() + std::ptrdiff_t{line} * brushSize.x;
    int half = -1;
    while (half < reach && bristles[reach + half + 1] == 255) ++half;
    for (int i = 0; i < brushSize.x; ++i) {
      if (std::abs(i - reach) > half && bristles[i] > -255) edges.push_back({i, bristles[i]});
    }
    lines.push_back({half, edges.size()});
  }

  const std::ptrdiff_t width = grown.size.x;
  const std::size_t area = static_cast<std::size_t>(width) * static_cast<std::size_t>(grown.size.y);
  sums.assign(area + kLanes, 0);
  sources.assign(static_cast<std::size_t>(shape.size.x) + kLanes, kNothing);
  // The shape in a clear frame, so that every pixel has four neighbours.
  const std::ptrdiff_t framedWidth = shape.size.x + 2;
  framed.assign(static_cast<std::size_t>(framedWidth * (shape.size.y + 2)), 0);
  for (int y = 0; y < shape.size.y; ++y) {
    std::copy_n(shape.values.begin() + std::ptrdiff_t{y} * shape.size.x, shape.size.x,
                framed.begin() + (y + 1) * framedWidth + 1);
  }
  for (int y = 0; y < shape.size.y; ++y) {
    // A pixel whose four neighbours are covered brings nothing beyond what they bring, but itself.
    std::int16_t* const centres = sums.data() + (y + margin) * width + margin;
    const std::uint8_t* const covered = framed.data() + (y + 1) * framedWidth + 1;
    int first = shape.size.x;
    int last = -1;
    std::int16_t most = 0;
    for (int x = 0; x < shape.size.x; ++x) {
      const std::uint8_t* const at = covered + x;
      const std::int16_t own = *at;
      const bool inside = (at[-1] & at[1] & at[-framedWidth] & at[framedWidth]) == 255;
      if (own != 0 && inside) centres[x] = 255;
      if (own == 0 || inside) {
        sources[static_cast<std::size_t>(x)] = kNothing;
        continue;
      }
      sources[static_cast<std::size_t>(x)] = own;
      first = std::min(first, x);
      last = x;
      most = std::max(most, own);
    }
    if (last < first) continue;

    // The full middle of each line of the brush lays 255 on the most of a run of the row's pixels, and those
    // runs, one longer than the last by a pixel on each side, are found once for the row. Past the row's last pixel
    // lie only pixels that bring nothing, and each list has room after its end for a last whole block.
    const int count = last - first + 1;
    const int pad = brushSize.x;
    const int stride = RoundUp(count + 2 * pad) + kLanes;
    runs.resize(std::max(runs.size(), static_cast<std::size_t>(reach + 1) * static_cast<std::size_t>(stride)));
    std::fill_n(runs.begin(), stride, kNothing);
    std::copy_n(sources.begin() + first, count, runs.begin() + pad);
    int runsFound = 0;
    const auto runOf = [&](int half) {
      for (; runsFound < half; ++runsFound) {
        std::int16_t* const shorter = runs.data() + std::ptrdiff_t{runsFound} * stride;
        // A run of three from single pixels, and after that a run two longer from two runs that overlap.
        Widen(shorter + stride, shorter, runsFound == 0 ? 1 : 2, stride - kLanes);
        std::fill_n(shorter + (2 * std::ptrdiff_t{stride} - kLanes), kLanes, kNothing);
      }
      return runs.data() + std::ptrdiff_t{half} * stride;
    };

    const std::int16_t* const from = sources.data() + first;
    std::size_t edge = 0;
    for (int line = 0; line < brushSize.y; ++line) {
      std::int16_t* const row = sums.data() + (y + 1 + line) * width + 1 + first;
      const auto [half, edgesEnd] = lines[static_cast<std::size_t>(line)];
      if (half >= 0) Raise(row + reach - half, runOf(half) + (pad - 2 * half), 255, count + 2 * half);
      for (; edge < edgesEnd; ++edge) {
        const auto [at, bristle] = edges[edge];
        // Where the brush's edge and the most coverage of the row make nothing, the ground stays clear.
        if (bristle + most > 0) Raise(row + at, from, bristle, count);
      }
    }
  }
  grown.values.resize(area);
  std::transform(sums.begin(), sums.begin() + static_cast<std::ptrdiff_t>(area), grown.values.begin(),
                 [](std::int16_t sum) { return static_cast<std::uint8_t>(std::min<int>(sum, 255)); });
  return grown;
}

}  // namespace orehold
