#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/mat3x2.hpp>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/drawing/Look.h"
#include "engine/drawing/Sprite.h"

namespace orehold {

/// A placement in the plane. Its columns are the x axis, the y axis and the origin.
using Affine = glm::mat3x2;

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

/// How much of a sprite shows, and from where it grows.
struct Fill {
  enum class Method { Horizontal, Vertical, Radial };
  /// The edge that it grows from, or at whose middle the sweep starts. Horizontal grows from the left unless this is
  /// Right, and Vertical from the bottom unless it is Top.
  enum class Origin { Left, Right, Bottom, Top };

  Method method = Method::Horizontal;
  Origin origin = Origin::Left;
  float amount = 1;
  bool clockwise = true;
};

/// The triangles of one frame, in as few draw calls as their overlaps allow: what is added joins an earlier batch of
/// its texture whenever nothing added since lies under it. The batches share the list's storage, so that once it has
/// held as many points as a frame has it allocates nothing, however they are spread over the batches.
///
/// Whatever is added is placed by the current transform, cut by the current clip and coloured by `look`.
class DrawList {
 public:
  DrawList();

  /// A vertex as the graphics take it: in pixels from the target's top left. Light that only adds has no alpha.
  struct Point {
    Vec2 position;
    Pixel color;
    Vec2 uv;
  };

  /// A list that keeps its storage when it is cleared, and is then written over in place.
  template <class T>
  class Buffer {
   public:
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const T* data() const { return store.data(); }
    T* data() { return store.data(); }
    const T& operator[](std::size_t i) const { return store.at(i); }
    void clear() { count = 0; }
    /// Room for `held` in all, so that growing to it later takes nothing from the heap.
    void Reserve(std::size_t held) {
      if (held > capacity) {
        store.resize(std::max(held, 2 * capacity));
        capacity = store.size();
      }
    }
    /// Takes back the last `taken`.
    void Drop(std::size_t taken) { count -= taken; }
    /// Room for `added` more at the end, which the caller fills.
    T* Grow(std::size_t added) {
      if (count + added > capacity) {
        store.resize(std::max(count + added, 2 * capacity));
        capacity = store.size();
      }
      T* room = store.data() + count;
      count += added;
      return room;
    }

   private:
    std::vector<T> store;
    std::size_t count = 0;
    /// The size of `store`, kept apart as it is read for each polygon.
    std::size_t capacity = 0;
  };

  /// One draw call. With no texture it is plain colour.
  struct Batch {
    Handle<Texture> texture;
    bool grey = false;
    /// In the list's storage, once the frame is finished. The indices count from the first of these points; those of
    /// a batch of quads alone are the list's, which all such batches share.
    std::span<const Point> points;
    std::span<const int> indices;
    /// Counted as the frame is built, and again as it is gathered.
    std::size_t pointCount = 0, indexCount = 0, runCount = 0;
    std::size_t firstPoint = 0, firstIndex = 0;
    /// Whether every polygon of it is a quad, whose indices follow one pattern.
    bool onlyQuads = true;
    /// As its indices are written once the frame is finished: how many, and up to which point.
    std::size_t indexed = 0, pointsIndexed = 0;
    static constexpr int kGridColumns = 128, kGridRows = 256;
    /// A bit for each cell of a row: the left half of the columns, then the right. Most boxes lie in one half, whose
    /// word then takes a row in one step.
    using Row = std::array<std::uint64_t, 2>;
    /// The cells of a grid over the target that it touches.
    std::array<Row, kGridRows> covered{};
    /// The corners of the box of cells that it touches, which a cell outside cannot share.
    IVec2 coveredFrom{kGridColumns, kGridRows}, coveredTo{-1, -1};
  };

  /// A run of batches on one target, which is the screen when absent.
  struct Pass {
    Handle<RenderTexture> target;
    /// In pixels from the target's top left.
    Rect area;
    std::optional<Color> clear;
    std::size_t firstBatch = 0;
    std::size_t batchCount = 0;
  };

  // State

  void SetTransform(const Mat4& localToWorld);
  /// Cuts what follows to the upright rectangle around `local` as the current transform places it.
  void PushClip(const Rect& local);
  void PopClip();
  /// Whether anything inside `local` could show through the current clip.
  bool IsInView(const Rect& local) const;
  /// How many of the target's pixels one local unit covers along x.
  float PixelsPerUnit() const { return glm::length(axisX); }
  /// The step in the local x and y plane that looks the same as this one, which under an oblique view has depth too.
  Vec2 Flatten(Vec3 step) const;

  Look look;

  // Shapes. With an absent texture they are plain colour.

  void AddTriangles(Handle<Texture> texture, std::span<const Vertex> vertices, std::span<const int> indices);
  /// The corners go round it.
  void AddQuad(Handle<Texture> texture, const std::array<Vertex, 4>& corners);
  /// `uv` is the part of the texture to show, from its top left.
  void AddRect(Handle<Texture> texture, const Rect& rect, const Rect& uv, Color color);
  void AddSolid(const Rect& rect, Color color) { AddRect({}, rect, {}, color); }
  /// As `AddRect`, with the colour shaded already: many rectangles of one colour and look need shading once.
  void AddShadedRect(Handle<Texture> texture, const Rect& rect, const Rect& uv, Pixel shade);
  /// A colour as the graphics take it, under the current look.
  Pixel Shade(Color color) const;

  // Sprites

  /// At its own size, one local unit to a layout pixel, with its pivot at the origin of `place`.
  void AddSprite(const Sprite& sprite, const Affine& place, Color color);
  /// With its box stretched over `rect`.
  void AddSprite(const Sprite& sprite, const Rect& rect, Color color);
  /// The borders are drawn at `scale` local units to a layout pixel, and shrink where the rectangle is too small.
  void AddSliced(const Sprite& sprite, const Rect& rect, Color color, float scale = 1);
  /// Repeated from the top left, at `scale` local units to a layout pixel.
  void AddTiled(const Sprite& sprite, const Rect& rect, Color color, float scale = 1);
  /// A sprite with a border is sliced as well, unless the fill is radial.
  void AddFilled(const Sprite& sprite, const Rect& rect, Color color, const Fill& fill);

  /// A rectangle of a sprite's texture, from its top left, stretched over a local rectangle.
  struct Part {
    Rect rect, uv;

    bool operator==(const Part&) const = default;
  };
  /// The parts that the sprite functions above add, written over `parts` for a graphic to keep. They depend on
  /// the sprite and the rectangle alone, not on the transform, the clip or the look; so a tiled sprite gives every
  /// tile, even those that the list would pass over as out of view.
  static void StretchedParts(const Sprite& sprite, const Rect& rect, std::vector<Part>& parts);
  static void SlicedParts(const Sprite& sprite, const Rect& rect, float scale, std::vector<Part>& parts);
  static void TiledParts(const Sprite& sprite, const Rect& rect, float scale, std::vector<Part>& parts);
  /// A radial fill short of whole is a fan rather than rectangles: it gives none and returns false.
  static bool FilledParts(const Sprite& sprite, const Rect& rect, const Fill& fill, std::vector<Part>& parts);

 private:
  /// The cells of the grid under a box on the target.
  struct Cells {
    int fromX, fromY, toX, toY;
    /// The columns in a row.
    Batch::Row mask;
  };

 public:
  /// Rectangles placed and shaded as `AddShadedRect` places and shades them, kept by a graphic whose rectangles stay
  /// the same from frame to frame, and added again by `AddQuads` while the transform and the look that placed and
  /// shaded them are the same to the bit. Those that could never show are left out.
  class Quads {
   public:
    /// Whether they were made under the list's current transform and look.
    bool MadeUnder(const DrawList& list) const { return made && under == UnderOf(list); }
    /// Forgets those made before, and starts again under the list's current transform and look, with room for as
    /// many rectangles as `rects`, so that making them again where they move takes nothing from the heap.
    void Begin(const DrawList& list, std::size_t rects);
    void Add(const DrawList& list, Handle<Texture> texture, const Rect& rect, const Rect& uv, Pixel shade);
    /// Makes `MadeUnder` false until they are begun again.
    void Forget() { made = false; }
    /// For a graphic that adds its rectangles one by one while it moves: forgets those made before, and notes the
    /// list's current transform and look, so that `StayedUnder` tells next time whether it has stood still since. It
    /// makes room as `Begin` does, for as many rectangles as `rects` in `runs` runs of one texture, so that keeping
    /// them once the graphic stands still takes nothing from the heap.
    void PassOver(const DrawList& list, std::size_t rects, std::size_t runs) {
      Begin(list, rects);
      pieces.reserve(runs);
      made = false;
    }
    /// Whether they were last begun or passed over under the list's current transform and look.
    bool StayedUnder(const DrawList& list) const { return under == UnderOf(list); }

   private:
    friend class DrawList;
    /// What placing, shading and the cells depend on: the axes and origin of the transform, the tint, the cells of
    /// the grid to a pixel, grey and additive.
    struct Under {
      std::array<float, 12> numbers;
      bool grey = false, additive = false;

      bool operator==(const Under& other) const {
        return SameBits(numbers, other.numbers) && grey == other.grey && additive == other.additive;
      }
    };
    /// Quads in a row of one texture, the box around them, and the cells that they cover, as few claims.
    struct Piece {
      Handle<Texture> texture;
      std::size_t first = 0, count = 0;
      std::size_t firstClaim = 0, claimCount = 0;
      Vec2 min, max;
      /// Whether all their texture coordinates lie on the texture.
      bool onTexture = true;
    };

    static Under UnderOf(const DrawList& list);

    /// Four for each quad.
    std::vector<Point> points;
    std::vector<Piece> pieces;
    /// The cells of quads one after another, joined where they share their rows, or their columns and touch.
    std::vector<Cells> claims;
    Under under;
    bool made = false;
  };
  /// Adds them as each would be added by `AddShadedRect`, to the same points in the same batches. A piece that lies
  /// inside the clip and is not lit finds its batch and copies its points at once.
  void AddQuads(const Quads& quads);

  // For the frame drawer and the graphics

  void Clear();
  /// Gathers the points of each batch together, after which the batches can be drawn.
  void Finish();
  void PopAllClips() { clips.resize(1); }
  /// Starts drawing into `area`, which like the results of `worldToPixels` counts from the target's bottom left.
  void BeginView(Handle<RenderTexture> target, IVec2 targetSize, const Rect& area, const Mat4& worldToPixels,
                 std::optional<Color> clear = {});

  std::span<const Pass> Passes() const { return passes; }
  std::span<const Batch> Batches() const { return std::span(batches).first(batchCount); }
  IVec2 ScreenSize() const { return screenSize; }
  int DrawCalls() const { return static_cast<int>(batchCount); }
  int TriangleCount() const;

 private:
  Vec2 Place(Vec2 local) const { return axisX * local.x + axisY * local.y + origin; }
  Vec2 Place(Vec3 local) const { return Place(Vec2(local)) + axisZ * local.z; }
  Rect Around(const Rect& local) const;
  static Pixel ShadeOf(Color color, const Look& look);
  /// Adds a triangle or a convex quad whose points are placed and shaded already.
  void AddPolygon(Handle<Texture> texture, std::span<const Point> polygon);
  /// Whether the box between two corners lies on the texture. One that is not a number does not.
  static bool OnTexture(Vec2 a, Vec2 b) {
    return (a.x >= 0) & (a.y >= 0) & (b.x >= 0) & (b.y >= 0) & (a.x <= 1) & (a.y <= 1) & (b.x <= 1) & (b.y <= 1);
  }
  /// Adds the convex quad whose four points, placed and in one shade, were written last into the room at the end of
  /// the list; or takes them back where it does not show. `onTexture` tells that no texture coordinate lies off the
  /// texture, so that none needs to be held to it.
  void TakeQuad(Handle<Texture> texture, bool onTexture);
  /// Adds what of the polygon shows through `clip`, which is all of it when it is `whole`.
  void AppendShown(std::size_t batch, std::span<const Point> polygon, const Rect& clip, bool whole,
                   const Vec2* plainUv);
  /// Adds the points to the batch, and again for each layer of light. Plain colour takes its texture coordinates from
  /// `plainUv` where that is given.
  void Append(std::size_t batch, std::span<const Point> polygon, const Vec2* plainUv);
  /// Returns the points as they lie in the list.
  std::span<Point> AppendFan(std::size_t batch, std::span<const Point> polygon, const Vec2* plainUv);
  /// Counts `count` points just added as one more fan of the batch. One other than a quad is noted, for its indices.
  void AddFan(std::size_t batch, std::size_t first, std::size_t count);
  /// Plain colour in a batch with a page takes the page's white, which is then returned.
  const Vec2* PlainUvOf(std::size_t batch, bool plain) const;
  Cells CellsOf(Vec2 min, Vec2 max) const;
  /// `plain` tells whether `texture` is absent.
  bool Fits(const Batch& batch, Handle<Texture> texture, bool plain) const;
  /// Marks the cells as covered by the batch, and returns it.
  std::size_t Claim(std::size_t batch, const Cells& cells);
  std::size_t BatchFor(Handle<Texture> texture, bool plain, Vec2 min, Vec2 max);
  /// For what the latest batch does not take. The cells are yet to be claimed.
  std::size_t EarlierOrNewBatch(Handle<Texture> texture, bool plain, const Cells& cells);
  /// The latest batch of the pass that fits, or `batchCount` when none does.
  std::size_t LatestFit(Handle<Texture> texture, bool plain) const;
  /// Whether a batch after `batch` covers any of the cells.
  bool CoveredAfter(std::size_t batch, const Cells& cells) const;
  std::size_t NewBatch(Handle<Texture> texture, bool plain);
  /// The batch that all quads of a piece inside the clip go to when each is added alone, or `batchCount` where they
  /// may go to different batches. A new batch is made where it would be for the first of them.
  std::size_t BatchForPiece(const Quads::Piece& piece, std::span<const Cells> claims);
  /// Adds the quads as a fan each to the batch, with no test: they lie inside the clip and are not lit.
  void AppendQuads(std::size_t batch, const Quads::Piece& piece, const Point* points, std::span<const Cells> claims);
  /// Places a rectangle's corners into `quad` as `AddShadedRect` does.
  void PlaceRect(Point* quad, const Rect& rect, const Rect& uv, Pixel shade) const {
    const Vec2 low = rect.Min(), high = rect.Max(), uvLow = uv.Min(), uvHigh = uv.Max();
    // Each step along an axis serves two corners.
    const Vec2 left = axisX * low.x, right = axisX * high.x, bottom = axisY * low.y, top = axisY * high.y;
    quad[0] = {left + bottom + origin, shade, {uvLow.x, uvHigh.y}};
    quad[1] = {right + bottom + origin, shade, uvHigh};
    quad[2] = {right + top + origin, shade, {uvHigh.x, uvLow.y}};
    quad[3] = {left + top + origin, shade, uvLow};
  }

  /// Room for more batches than a frame ever has, as each is a few kilobytes to move.
  static constexpr std::size_t kKeptBatches = 32;

  /// A run of polygons that came one after another into the same batch.
  struct Run {
    std::size_t batch, firstPoint, pointCount;
  };
  /// A polygon other than a quad, whose points follow one another from `first` on in its batch.
  struct Fan {
    std::size_t batch, first, count;
  };

  std::vector<Pass> passes;
  /// Those past `batchCount` are kept for their grids.
  std::vector<Batch> batches;
  /// The points as they came, then as the batches in several runs take them.
  Buffer<Point> added, gathered;
  /// The indices of the batches that hold more than quads, written as the frame is finished.
  Buffer<int> indices;
  Buffer<Run> runs;
  Buffer<Fan> fans;
  /// The indices of quads one after another, for as many points as a frame has had.
  std::vector<int> quadCorners;
  std::size_t batchCount = 0;
  std::size_t triangles = 0;
  std::vector<Rect> clips;
  Mat4 view;
  Vec2 axisX{1, 0}, axisY{0, 1}, axisZ, origin;
  Vec2 cellsPerPixel;
  IVec2 screenSize;
  /// The colour and look that were shaded last, and their shade, which the list starts with too. They are compared to
  /// the bit, which is quicker than by value, and stricter.
  mutable struct {
    Color color{std::numeric_limits<float>::quiet_NaN()}, tint;
    bool grey = false, additive = false;
    Pixel shade;
  } lastShade;
};

}  // namespace orehold
