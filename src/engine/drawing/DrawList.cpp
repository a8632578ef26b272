// Placing, clipping, shading and batching. The ways to draw a sprite are in DrawListSprites.cpp.

#include "engine/drawing/DrawList.h"

#include <bit>

namespace orehold {
namespace {

using Point = DrawList::Point;

constexpr int kMostEmissionLayers = 3;

std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
}

Point Between(const Point& from, const Point& to, float t) {
  const auto mix = [t](std::uint8_t a, std::uint8_t b) { return ToByte(LerpUnclamped<float>(a, b, t) / 255); };
  return {LerpUnclamped(from.position, to.position, t),
          {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g), mix(from.color.b, to.color.b),
           mix(from.color.a, to.color.a)},
          LerpUnclamped(from.uv, to.uv, t)};
}

/// A polygon being cut to a rectangle, with room for what the four cuts can add to a quad of any shape.
struct Outline {
  /// Keeps what lies on the `side` (+1 or -1) of `limit` along an axis.
  void Cut(int axis, float limit, float side) {
    const auto depthOf = [&](const Point& point) { return (point.position[axis] - limit) * side; };
    if (std::ranges::all_of(Points(), [&](const Point& point) { return depthOf(point) >= 0; })) return;
    const Outline whole = *this;
    count = 0;
    for (std::size_t i = 0; i < whole.count; ++i) {
      const Point &from = whole.points[i], &to = whole.points[(i + 1) % whole.count];
      const float a = depthOf(from), b = depthOf(to);
      if (a >= 0) points[count++] = from;
      if ((a >= 0) != (b >= 0)) points[count++] = Between(from, to, a / (a - b));
    }
  }

  std::span<const Point> Points() const { return {points.data(), count}; }

  std::array<Point, 20> points;
  std::size_t count = 0;
};

/// Whether the corners lie on the texture, as `DrawList::OnTexture` tells but in fewer steps. It takes a coordinate of
/// -0 for one off the texture, which then only costs holding it to the texture, where it stays as it is.
bool WithinPage(Vec2 a, Vec2 b) {
  // From +0 to 1, the bits of a coordinate count up as a whole number does; those of one below 0 have the sign.
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  return std::max({bits(a.x), bits(a.y), bits(b.x), bits(b.y)}) <= bits(1.0f);
}

std::size_t IndicesOf(std::size_t points) { return points > 2 ? 3 * (points - 2) : 0; }

/// Writes the indices of `quads` quads, whose points follow one another from `start` on.
void WriteQuads(int* corner, std::size_t start, std::size_t quads) {
  for (int at = static_cast<int>(start), end = at + 4 * static_cast<int>(quads); at < end; at += 4, corner += 6) {
    corner[0] = corner[3] = at;
    corner[1] = at + 1;
    corner[2] = corner[4] = at + 2;
    corner[5] = at + 3;
  }
}

Vec2 OnPage(Vec2 uv) { return {std::min(std::max(uv.x, 0.0f), 1.0f), std::min(std::max(uv.y, 0.0f), 1.0f)}; }

/// For each column, the bits of the columns from it to the last in either half; one past the last has none.
constexpr std::array<DrawList::Batch::Row, DrawList::Batch::kGridColumns + 1> kFromColumn = [] {
  std::array<DrawList::Batch::Row, DrawList::Batch::kGridColumns + 1> from{};
  constexpr std::uint64_t kAll = ~std::uint64_t{0};
  for (int column = 0; column <= DrawList::Batch::kGridColumns; ++column) {
    from.at(column) = {column < 64 ? kAll << column : 0, column <= 64   ? kAll
                                                         : column < 128 ? kAll << (column - 64)
                                                                        : 0};
  }
  return from;
}();

}  // namespace

std::span<Point> DrawList::AppendFan(std::size_t batch, std::span<const Point> polygon, const Vec2* plainUv) {
  const std::size_t count = polygon.size();
  const std::size_t first = added.size();
  Point* room = added.Grow(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Point& point = polygon[i];
    // The graphics refuse a whole batch for one coordinate that rounding has pushed off the texture.
    room[i] = {point.position, point.color, plainUv ? *plainUv : OnPage(point.uv)};
  }
  AddFan(batch, first, count);
  return {room, count};
}

inline void DrawList::AddFan(std::size_t batch, std::size_t first, std::size_t count) {
  Batch& into = batches.data()[batch];
  if (runs.empty() || runs.data()[runs.size() - 1].batch != batch) {
    *runs.Grow(1) = {batch, first, 0};
    ++into.runCount;
  }
  // Quads take their indices from a pattern once the frame is finished; the others are noted, to be written then.
  if (count != 4) {
    into.onlyQuads = false;
    *fans.Grow(1) = {batch, into.pointCount, count};
  }
  runs.data()[runs.size() - 1].pointCount += count;
  into.pointCount += count;
  into.indexCount += IndicesOf(count);
}

void DrawList::Append(std::size_t batch, std::span<const Point> polygon, const Vec2* plainUv) {
  AppendFan(batch, polygon, plainUv);
  Vec3 emission = look.emission;
  for (int i = 0; i < kMostEmissionLayers && std::max({emission.r, emission.g, emission.b}) > 0; ++i, emission -= 1) {
    const Vec3 share = glm::clamp(emission, 0.0f, 1.0f) / 255.0f;
    for (Point& point : AppendFan(batch, polygon, plainUv)) {
      const Vec3 light = Vec3(point.color.r, point.color.g, point.color.b) * share;
      point.color = {ToByte(light.r), ToByte(light.g), ToByte(light.b), 0};
    }
  }
}

DrawList::DrawList() {
  batches.reserve(kKeptBatches);
  lastShade.shade = ShadeOf(lastShade.color, {lastShade.tint, {}, lastShade.grey, lastShade.additive});
}

void DrawList::Clear() {
  passes.clear();
  batchCount = 0;
  added.clear();
  runs.clear();
  fans.clear();
}

void DrawList::Finish() {
  // Where each batch that came in several runs goes.
  const std::span used = std::span(batches).first(batchCount);
  std::size_t points = 0;
  for (Batch& batch : used) {
    if (batch.runCount < 2) continue;
    batch.firstPoint = points;
    points += batch.pointCount;
  }
  gathered.clear();
  Point* const toPoints = gathered.Grow(points);
  Batch* const batchAt = batches.data();
  for (Batch& batch : used) batch.pointCount = 0;
  // A batch in one run is already in one piece, where it came.
  for (const Run& run : std::span(runs.data(), runs.size())) {
    Batch& batch = batchAt[run.batch];
    Point* const fromPoints = added.data() + run.firstPoint;
    if (batch.runCount == 1) {
      batch.points = {fromPoints, run.pointCount};
      continue;
    }
    std::copy_n(fromPoints, run.pointCount, toPoints + batch.firstPoint + batch.pointCount);
    batch.pointCount += run.pointCount;
  }
  for (Batch& batch : used) {
    if (batch.runCount >= 2) batch.points = {toPoints + batch.firstPoint, batch.pointCount};
  }

  // No batch of quads has more points than the frame, so that the pattern grows no more often than the points do.
  if (const std::size_t had = quadCorners.size() / 6, quads = added.size() / 4; had < quads) {
    quadCorners.resize(6 * std::max(quads, 2 * had));
    WriteQuads(quadCorners.data() + 6 * had, 4 * had, quadCorners.size() / 6 - had);
  }
  // The others write the quads between their other polygons, and those polygons as fans.
  std::size_t corners = 0;
  triangles = 0;
  for (Batch& batch : used) {
    triangles += batch.indexCount / 3;
    if (batch.onlyQuads) {
      batch.indices = std::span(quadCorners).first(batch.indexCount);
      continue;
    }
    batch.firstIndex = corners;
    batch.indexed = batch.pointsIndexed = 0;
    corners += batch.indexCount;
  }
  // Room for as many as the frame has, and for as many fans as it could have, so that they grow no more often than
  // its points do, however its batches hold them.
  indices.clear();
  indices.Reserve(3 * triangles);
  fans.Reserve(added.size() / 3);
  int* const toIndices = indices.Grow(corners);
  const auto quadsUpTo = [&](Batch& batch, std::size_t point) {
    const std::size_t quads = (point - batch.pointsIndexed) / 4;
    WriteQuads(toIndices + batch.firstIndex + batch.indexed, batch.pointsIndexed, quads);
    batch.indexed += 6 * quads;
    batch.pointsIndexed = point;
  };
  for (const Fan& fan : std::span(fans.data(), fans.size())) {
    Batch& batch = batchAt[fan.batch];
    quadsUpTo(batch, fan.first);
    int* corner = toIndices + batch.firstIndex + batch.indexed;
    const int start = static_cast<int>(fan.first);
    for (int i = 2; i < static_cast<int>(fan.count); ++i) {
      *corner++ = start;
      *corner++ = start + i - 1;
      *corner++ = start + i;
    }
    batch.indexed += IndicesOf(fan.count);
    batch.pointsIndexed = fan.first + fan.count;
  }
  for (Batch& batch : used) {
    if (batch.onlyQuads) continue;
    quadsUpTo(batch, batch.points.size());
    batch.indices = {toIndices + batch.firstIndex, batch.indexCount};
  }
}

void DrawList::BeginView(Handle<RenderTexture> target, IVec2 targetSize, const Rect& area, const Mat4& worldToPixels,
                         std::optional<Color> clear) {
  const Vec2 size = targetSize;
  const Rect fromTop =
      Rect{area.x, size.y - area.Max().y, area.width, area.height}.Intersection({0, 0, size.x, size.y});
  // Views are cut on the processor, so those that follow each other on one target share their batches.
  if (passes.empty() || clear || passes.back().target != target) passes.push_back({target, fromTop, clear, batchCount});
  if (!target) screenSize = targetSize;
  clips.assign(1, fromTop);
  cellsPerPixel = Vec2(Batch::kGridColumns, Batch::kGridRows) / size;
  view = Compose({0, size.y, 0}, Quat(), {1, -1, 1}) * worldToPixels;
  look = {};
  SetTransform(Mat4());
}

int DrawList::TriangleCount() const { return static_cast<int>(triangles); }

void DrawList::SetTransform(const Mat4& localToWorld) {
  const auto project = [this](const Vec4& v) {
    return Vec2(view[0]) * v.x + Vec2(view[1]) * v.y + Vec2(view[2]) * v.z + Vec2(view[3]) * v.w;
  };
  axisX = project(localToWorld[0]);
  axisY = project(localToWorld[1]);
  axisZ = project(localToWorld[2]);
  origin = project(localToWorld[3]);
}

Vec2 DrawList::Flatten(Vec3 step) const {
  const glm::mat2 plane(axisX, axisY);
  if (glm::determinant(plane) == 0) return step;
  return Vec2(step) + glm::inverse(plane) * axisZ * step.z;
}

Rect DrawList::Around(const Rect& local) const {
  const Vec2 center = Place(local.Center());
  const Vec2 reach = (glm::abs(axisX) * local.width + glm::abs(axisY) * local.height) / 2.0f;
  return Rect::FromCorners(center - reach, center + reach);
}

void DrawList::PushClip(const Rect& local) { clips.push_back(Around(local).Intersection(clips.back())); }

void DrawList::PopClip() {
  if (clips.size() < 2) throw std::logic_error("there is no clip to pop");
  clips.pop_back();
}

bool DrawList::IsInView(const Rect& local) const { return Around(local).Overlaps(clips.back()); }

Pixel DrawList::Shade(Color color) const {
  // The letters of a text and the parts of a figure mostly share their colour and look.
  if (SameBits(color, lastShade.color) && SameBits(look.tint, lastShade.tint) && look.grey == lastShade.grey &&
      look.additive == lastShade.additive) {
    return lastShade.shade;
  }
  lastShade = {color, look.tint, look.grey, look.additive, ShadeOf(color, look)};
  return lastShade.shade;
}

Pixel DrawList::ShadeOf(Color color, const Look& look) {
  if (look.grey) color.r = color.g = color.b = Brightness(color.r, color.g, color.b);
  color = color * look.tint;
  const float alpha = Clamp01(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(look.additive ? 0 : alpha)};
}

void DrawList::AddTriangles(Handle<Texture> texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  for (; indices.size() >= 3; indices = indices.subspan(3)) {
    std::array<Point, 3> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto index = static_cast<std::size_t>(indices[i]);
      if (index >= vertices.size()) throw std::out_of_range("a triangle names a vertex that does not exist");
      points[i] = {Place(vertices[index].position), Shade(vertices[index].color), vertices[index].uv};
    }
    AddPolygon(texture, points);
  }
}

void DrawList::AddQuad(Handle<Texture> texture, const std::array<Vertex, 4>& corners) {
  std::array<Point, 4> points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i] = {Place(corners[i].position), Shade(corners[i].color), corners[i].uv};
  }
  AddPolygon(texture, points);
}

void DrawList::AddRect(Handle<Texture> texture, const Rect& rect, const Rect& uv, Color color) {
  AddShadedRect(texture, rect, uv, Shade(color));
}

void DrawList::AddShadedRect(Handle<Texture> texture, const Rect& rect, const Rect& uv, Pixel shade) {
  PlaceRect(added.Grow(4), rect, uv, shade);
  TakeQuad(texture, OnTexture(uv.Min(), uv.Max()));
}

DrawList::Quads::Under DrawList::Quads::UnderOf(const DrawList& list) {
  const Color& tint = list.look.tint;
  return {{list.axisX.x, list.axisX.y, list.axisY.x, list.axisY.y, list.origin.x, list.origin.y, tint.r, tint.g, tint.b,
           tint.a, list.cellsPerPixel.x, list.cellsPerPixel.y},
          list.look.grey,
          list.look.additive};
}

void DrawList::Quads::Begin(const DrawList& list, std::size_t rects) {
  points.clear();
  pieces.clear();
  claims.clear();
  // How many claims they make depends on where they lie, as neighbours on the same cells join.
  points.reserve(4 * rects);
  claims.reserve(rects);
  under = UnderOf(list);
  made = true;
}

void DrawList::Quads::Add(const DrawList& list, Handle<Texture> texture, const Rect& rect, const Rect& uv,
                          Pixel shade) {
  // What `TakeQuad` leaves out wherever the clip is.
  const std::size_t first = points.size();
  points.resize(first + 4);
  Point* const quad = points.data() + first;
  list.PlaceRect(quad, rect, uv, shade);
  const Vec2 a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[3].position;
  const Vec2 sum = a + b + c + d;
  const Vec2 min = glm::min(glm::min(a, b), glm::min(c, d)), max = glm::max(glm::max(a, b), glm::max(c, d));
  if (std::bit_cast<std::uint32_t>(shade) == 0 || !std::isfinite(sum.x + sum.y) || !(min.x < max.x) ||
      !(min.y < max.y)) {
    points.resize(first);
    return;
  }
  // The cells count only for a piece that lies inside the clip, and so on the target; a box that leaves the target is
  // held to it, so that its cells are still cells of the grid.
  const Vec2 target = Vec2(Batch::kGridColumns, Batch::kGridRows) / list.cellsPerPixel;
  const Cells cells = list.CellsOf(glm::clamp(min, Vec2(0), target), glm::clamp(max, Vec2(0), target));
  if (pieces.empty() || pieces.back().texture != texture) {
    pieces.push_back({texture, first / 4, 0, claims.size(), 0, min, max});
  }
  Piece& piece = pieces.back();
  ++piece.count;
  piece.min = glm::min(piece.min, min);
  piece.max = glm::max(piece.max, max);
  piece.onTexture = piece.onTexture && OnTexture(uv.Min(), uv.Max());
  // Two claims are one where the cells that they cover together make the same box of rows and columns.
  if (piece.claimCount > 0) {
    Cells& last = claims.back();
    const bool rows = cells.fromY == last.fromY && cells.toY == last.toY;
    const bool columns = cells.mask == last.mask && cells.fromY <= last.toY + 1 && last.fromY <= cells.toY + 1;
    if (rows || columns) {
      last.fromX = std::min(last.fromX, cells.fromX);
      last.toX = std::max(last.toX, cells.toX);
      last.fromY = std::min(last.fromY, cells.fromY);
      last.toY = std::max(last.toY, cells.toY);
      last.mask = {last.mask[0] | cells.mask[0], last.mask[1] | cells.mask[1]};
      return;
    }
  }
  claims.push_back(cells);
  ++piece.claimCount;
}

void DrawList::AddQuads(const Quads& quads) {
  const Vec3 emission = look.emission;
  const bool lit = std::max({emission.r, emission.g, emission.b}) > 0;
  const Rect& clip = clips.back();
  const Vec2 clipMin = clip.Min(), clipMax = clip.Max();
  for (const Quads::Piece& piece : quads.pieces) {
    const Point* const points = quads.points.data() + 4 * piece.first;
    const Vec2 min = piece.min, max = piece.max;
    const bool whole = !(min.x < clipMin.x) & !(min.y < clipMin.y) & !(clipMax.x < max.x) & !(clipMax.y < max.y);
    const std::span claims = std::span(quads.claims).subspan(piece.firstClaim, piece.claimCount);
    const std::size_t batch = whole && !lit ? BatchForPiece(piece, claims) : batchCount;
    if (batch < batchCount) {
      AppendQuads(batch, piece, points, claims);
      continue;
    }
    for (std::size_t i = 0; i < piece.count; ++i) {
      std::copy_n(points + 4 * i, 4, added.Grow(4));
      TakeQuad(piece.texture, piece.onTexture);
    }
  }
}

std::size_t DrawList::BatchForPiece(const Quads::Piece& piece, std::span<const Cells> claims) {
  const Handle<Texture> texture = piece.texture;
  const bool plain = !texture;
  // Each quad alone joins the latest batch that fits where nothing after it covers the quad; the first makes a new
  // batch where none fits, which the others then join as the latest.
  const std::size_t latest = batchCount - 1;
  if (batchCount > passes.back().firstBatch && Fits(batches.data()[latest], texture, plain)) return latest;
  const std::size_t fit = LatestFit(texture, plain);
  if (fit == batchCount) return NewBatch(texture, plain);
  const bool covered = std::ranges::any_of(claims, [&](const Cells& cells) { return CoveredAfter(fit, cells); });
  return covered ? batchCount : fit;
}

void DrawList::AppendQuads(std::size_t batch, const Quads::Piece& piece, const Point* points,
                           std::span<const Cells> claims) {
  for (const Cells& cells : claims) Claim(batch, cells);
  const std::size_t count = 4 * piece.count, first = added.size();
  Point* const room = added.Grow(count);
  std::copy_n(points, count, room);
  if (const Vec2* plainUv = PlainUvOf(batch, !piece.texture)) {
    for (std::size_t i = 0; i < count; ++i) room[i].uv = *plainUv;
  } else if (!piece.onTexture) {
    for (std::size_t i = 0; i < count; ++i) room[i].uv = OnPage(room[i].uv);
  }

  Batch& into = batches.data()[batch];
  if (runs.empty() || runs.data()[runs.size() - 1].batch != batch) {
    *runs.Grow(1) = {batch, first, 0};
    ++into.runCount;
  }
  runs.data()[runs.size() - 1].pointCount += count;
  into.pointCount += count;
  into.indexCount += 6 * piece.count;
}

void DrawList::AddPolygon(Handle<Texture> texture, std::span<const Point> polygon) {
  Vec2 min = polygon[0].position, max = min, sum;
  bool shows = false;
  for (const Point& point : polygon) {
    min = {std::min(min.x, point.position.x), std::min(min.y, point.position.y)};
    max = {std::max(max.x, point.position.x), std::max(max.y, point.position.y)};
    sum += point.position;
    shows |= std::bit_cast<std::uint32_t>(point.color) != 0;
  }
  const Rect& clip = clips.back();
  const Vec2 shownMin = glm::max(min, clip.Min()), shownMax = glm::min(max, clip.Max());
  if (!shows || !std::isfinite(sum.x + sum.y) || shownMin.x >= shownMax.x || shownMin.y >= shownMax.y) return;

  const bool plain = !texture;
  const std::size_t batch = BatchFor(texture, plain, shownMin, shownMax);
  AppendShown(batch, polygon, clip, shownMin == min && shownMax == max, PlainUvOf(batch, plain));
}

[[gnu::always_inline]] inline void DrawList::TakeQuad(Handle<Texture> texture, bool onTexture) {
  const std::size_t first = added.size() - 4;
  Point* const quad = added.data() + first;
  const Vec2 a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[3].position;
  // Summed in the order that any polygon's points are, so that a quad too far off for its sum to be finite is left
  // out alike. Once that sum is finite, so is each point, and the box is the same in whatever order it is taken.
  const Vec2 sum = a + b + c + d;
  const Vec2 min = glm::min(glm::min(a, b), glm::min(c, d)), max = glm::max(glm::max(a, b), glm::max(c, d));
  const Rect& clip = clips.back();
  const Vec2 clipMin = clip.Min(), clipMax = clip.Max();
  const Vec2 shownMin = glm::max(min, clipMin), shownMax = glm::min(max, clipMax);
  if (std::bit_cast<std::uint32_t>(quad[0].color) == 0 || !std::isfinite(sum.x + sum.y) || shownMin.x >= shownMax.x ||
      shownMin.y >= shownMax.y) {
    added.Drop(4);
    return;
  }
  // What `shownMin == min && shownMax == max` tells, as the box is finite.
  const bool whole = !(min.x < clipMin.x) & !(min.y < clipMin.y) & !(clipMax.x < max.x) & !(clipMax.y < max.y);
  const Vec3 emission = look.emission;
  const bool lit = std::max({emission.r, emission.g, emission.b}) > 0;

  const bool plain = !texture;
  const std::size_t batch = BatchFor(texture, plain, shownMin, shownMax);
  const Vec2* plainUv = PlainUvOf(batch, plain);
  if (!whole || lit) {
    const std::array<Point, 4> points{quad[0], quad[1], quad[2], quad[3]};
    added.Drop(4);
    return AppendShown(batch, points, clip, whole, plainUv);
  }
  if (plainUv) {
    for (std::size_t i = 0; i < 4; ++i) quad[i].uv = *plainUv;
  } else if (!onTexture) {
    for (std::size_t i = 0; i < 4; ++i) quad[i].uv = OnPage(quad[i].uv);
  }
  AddFan(batch, first, 4);
}

// Here rather than with the other ways to draw a sprite, so that the quad is taken without a call: a rig hands
// the list one for each of its parts.
void DrawList::AddSprite(const Sprite& sprite, const Affine& place, Color color) {
  const Pixel shade = Shade(color);
  // What `TakeQuad` would leave out wherever it lies.
  if (std::bit_cast<std::uint32_t>(shade) == 0) return;
  const Vec2 low = sprite.trimmed.Min(), high = sprite.trimmed.Max();
  const Vec2 uvLow = sprite.uvBottomLeft, uvHigh = sprite.uvTopRight;
  // Each step along an axis of the sprite serves two corners.
  const Vec2 left = place[0] * low.x, right = place[0] * high.x, bottom = place[1] * low.y, top = place[1] * high.y;
  const auto at = [&](Vec2 x, Vec2 y) { return Place(x + y + place[2]); };
  Point* const quad = added.Grow(4);
  quad[0] = {at(left, bottom), shade, uvLow};
  quad[1] = {at(right, bottom), shade, {uvHigh.x, uvLow.y}};
  quad[2] = {at(right, top), shade, uvHigh};
  quad[3] = {at(left, top), shade, {uvLow.x, uvHigh.y}};
  TakeQuad(sprite.texture, WithinPage(uvLow, uvHigh));
}

inline const Vec2* DrawList::PlainUvOf(std::size_t batch, bool plain) const {
  const Batch& into = batches.data()[batch];
  return plain && into.texture ? &into.texture->whiteUv.value() : nullptr;
}

void DrawList::AppendShown(std::size_t batch, std::span<const Point> polygon, const Rect& clip, bool whole,
                           const Vec2* plainUv) {
  if (whole) return Append(batch, polygon, plainUv);
  Outline outline;
  outline.count = polygon.size();
  std::ranges::copy(polygon, outline.points.begin());
  for (const int axis : {0, 1}) {
    outline.Cut(axis, clip.Min()[axis], 1);
    outline.Cut(axis, clip.Max()[axis], -1);
  }
  Append(batch, outline.Points(), plainUv);
}

[[gnu::always_inline]] inline DrawList::Cells DrawList::CellsOf(Vec2 min, Vec2 max) const {
  // The box lies inside the target, so it is never below the first cell. Boxes that only touch share no pixel, so a
  // box claims the cells that its inside reaches.
  const auto firstCell = [](float at, float cellsPerPixel, int last) {
    return std::min(static_cast<int>(at * cellsPerPixel), last);
  };
  const auto lastCell = [](float at, float cellsPerPixel, int first, int last) {
    const float scaled = at * cellsPerPixel;
    const int cell = static_cast<int>(scaled);
    return std::clamp(static_cast<float>(cell) == scaled ? cell - 1 : cell, first, last);
  };
  Cells cells;
  cells.fromX = firstCell(min.x, cellsPerPixel.x, Batch::kGridColumns - 1);
  cells.fromY = firstCell(min.y, cellsPerPixel.y, Batch::kGridRows - 1);
  cells.toX = lastCell(max.x, cellsPerPixel.x, cells.fromX, Batch::kGridColumns - 1);
  cells.toY = lastCell(max.y, cellsPerPixel.y, cells.fromY, Batch::kGridRows - 1);
  const Batch::Row &from = kFromColumn.data()[cells.fromX], &past = kFromColumn.data()[cells.toX + 1];
  cells.mask = {from[0] & ~past[0], from[1] & ~past[1]};
  return cells;
}

inline bool DrawList::Fits(const Batch& batch, Handle<Texture> texture, bool plain) const {
  return plain ? !batch.texture || batch.texture->whiteUv : batch.texture == texture && batch.grey == look.grey;
}

[[gnu::always_inline]] inline std::size_t DrawList::Claim(std::size_t index, const Cells& cells) {
  Batch& batch = batches.data()[index];
  Batch::Row* const rows = batch.covered.data();
  // Four rows a step, as most boxes are several rows high, and one word of a row where the box lies in one half.
  const auto claim = [&](std::size_t half) {
    const std::uint64_t bits = cells.mask[half];
    if (bits == 0) return;
    Batch::Row* row = rows + cells.fromY;
    int left = cells.toY - cells.fromY + 1;
    for (; left >= 4; left -= 4, row += 4) {
      row[0][half] |= bits;
      row[1][half] |= bits;
      row[2][half] |= bits;
      row[3][half] |= bits;
    }
    switch (left) {
      case 3:
        row[2][half] |= bits;
        [[fallthrough]];
      case 2:
        row[1][half] |= bits;
        [[fallthrough]];
      case 1:
        row[0][half] |= bits;
        break;
      default:
        break;
    }
  };
  claim(0);
  claim(1);
  IVec2 &from = batch.coveredFrom, &to = batch.coveredTo;
  if (cells.fromX < from.x) from.x = cells.fromX;
  if (cells.fromY < from.y) from.y = cells.fromY;
  if (cells.toX > to.x) to.x = cells.toX;
  if (cells.toY > to.y) to.y = cells.toY;
  return index;
}

[[gnu::always_inline]] inline std::size_t DrawList::BatchFor(Handle<Texture> texture, bool plain, Vec2 min, Vec2 max) {
  const Cells cells = CellsOf(min, max);
  // Mostly what is added joins the latest batch.
  const std::size_t latest = batchCount - 1;
  const bool joins = batchCount > passes.back().firstBatch && Fits(batches.data()[latest], texture, plain);
  return Claim(joins ? latest : EarlierOrNewBatch(texture, plain, cells), cells);
}

bool DrawList::CoveredAfter(std::size_t batch, const Cells& cells) const {
  const auto overlaps = [&](const Batch& later) {
    if (cells.fromX > later.coveredTo.x || cells.toX < later.coveredFrom.x || cells.fromY > later.coveredTo.y ||
        cells.toY < later.coveredFrom.y) {
      return false;
    }
    // The rows are within the grid, so they are reached without a check of each.
    const Batch::Row* rows = later.covered.data();
    for (int row = std::max(cells.fromY, later.coveredFrom.y), last = std::min(cells.toY, later.coveredTo.y);
         row <= last; ++row) {
      if (((rows[row][0] & cells.mask[0]) | (rows[row][1] & cells.mask[1])) != 0) return true;
    }
    return false;
  };
  for (std::size_t i = batch + 1; i < batchCount; ++i) {
    if (overlaps(batches[i])) return true;
  }
  return false;
}

std::size_t DrawList::LatestFit(Handle<Texture> texture, bool plain) const {
  for (std::size_t i = batchCount, first = passes.back().firstBatch; i-- > first;) {
    if (Fits(batches[i], texture, plain)) return i;
  }
  return batchCount;
}

std::size_t DrawList::EarlierOrNewBatch(Handle<Texture> texture, bool plain, const Cells& cells) {
  // The latest batch that fits takes it, unless one that came after it lies under it already. When none fits, there
  // is nothing to test.
  const std::size_t fit = LatestFit(texture, plain);
  if (fit < batchCount && !CoveredAfter(fit, cells)) return fit;
  return NewBatch(texture, plain);
}

std::size_t DrawList::NewBatch(Handle<Texture> texture, bool plain) {
  // Plain colour takes the latest page, on the bet that more of that page follows.
  for (std::size_t i = batchCount; !texture && i-- > 0;) {
    if (batches[i].texture && batches[i].texture->whiteUv) texture = batches[i].texture;
  }
  if (batchCount == batches.size()) batches.emplace_back();
  const std::size_t index = batchCount++;
  Batch& batch = batches[index];
  ++passes.back().batchCount;
  batch.texture = texture;
  batch.grey = look.grey && !plain;
  batch.points = {};
  batch.indices = {};
  batch.pointCount = batch.indexCount = batch.runCount = 0;
  batch.onlyQuads = true;
  // Only the rows that were used can hold bits.
  if (batch.coveredFrom.y <= batch.coveredTo.y) {
    std::fill(batch.covered.begin() + batch.coveredFrom.y, batch.covered.begin() + batch.coveredTo.y + 1, Batch::Row{});
  }
  batch.coveredFrom = IVec2(Batch::kGridColumns, Batch::kGridRows);
  batch.coveredTo = IVec2(-1);
  return index;
}

}  // namespace orehold
