// The ways to fit a sprite to a rectangle.

#include <numbers>
#include <optional>
#include <vector>

#include "engine/drawing/DrawList.h"

namespace orehold {
namespace {

// Breaks a sprite stretched, sliced, tiled or partly filled over a rectangle into `Part`s, each a
// local rectangle with its piece of the texture. `PartOf` makes each of them and does all the
// cutting, while `Slices` and `Tiles` only choose which pieces to ask it for and hand the results
// to `take`. The adding functions pass a `take` that draws in one shade, and the functions that
// fill a vector pass one that stores, so both get their geometry from the same code. A radial fill
// short of whole leaves this path and becomes a fan of triangles. Local y grows upwards, while
// texture coordinates count from the top.
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// The point of `to` that corresponds to a point of `from`.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
  // Divides by the size of `from`, which must not be zero along either axis. A point outside
  // `from` lands outside `to` in proportion.
  return to.Min() + (point - from.Min()) / from.Size() * to.Size();
}

Rect Remap(const Rect& rect, const Rect& from, const Rect& to) {
  return Rect::FromCorners(Remap(rect.Min(), from, to), Remap(rect.Max(), from, to));
}

Vec2 UvOf(const Sprite& sprite, Vec2 point) {
  return sprite.UvAt((point - sprite.trimmed.Min()) / sprite.trimmed.Size());
}

/// Where the three bands along one axis begin and end.
std::array<float, 4> Cuts(float start, float length, float first, float last) {
  // Borders too long for the rectangle shrink together and keep their ratio: 8 and 12 in a length
  // of 10 are halved to 4 and 6, so the cuts are 0, 4, 4, 10 and the middle band is empty. Two
  // zero borders never reach the division when the length is zero.
  const float shrink = first + last > length ? length / (first + last) : 1;
  return {start, start + first * shrink, start + length - last * shrink, start + length};
}

/// The part of the sprite's box `part` stretched over `place`, cut to what falls inside `window`; none where nothing
/// does.
std::optional<DrawList::Part> PartOf(const Sprite& sprite, const Rect& part, const Rect& place, const Rect& window) {
  // Mapping back from `place` below divides by its size. This also drops the bands that `Cuts`
  // left without width.
  if (place.IsEmpty()) return {};
  // Borders may meet, and their seam is then what stretches.
  const Rect drawn = sprite.HasBorder() ? place : Remap(sprite.trimmed, part, place);
  const Rect shown = drawn.Intersection(window);
  if (shown.IsEmpty()) return {};
  // What the window cuts from the target is cut from the source in proportion, so the picture is
  // cropped and not squeezed: 40 shown of a 100 wide place takes 20 of a 50 wide part.
  const Rect source = Remap(shown, place, part);
  // The corner with the larger y comes first, as the top of the picture has the smaller v.
  return DrawList::Part{
      shown, Rect::FromCorners(UvOf(sprite, {source.x, source.Max().y}), UvOf(sprite, {source.Max().x, source.y}))};
}

/// Gives each part to `take`.
template <class Take>
void Slices(const Sprite& sprite, const Rect& rect, const Rect& window, float scale, Take&& take) {
  // Without a border the whole box is stretched, and `scale` has no effect.
  if (!sprite.HasBorder()) {
    if (const auto part = PartOf(sprite, sprite.box, rect, window)) take(*part);
    return;
  }
  const auto [left, top, right, bottom] = sprite.border;
  const auto fromX = Cuts(sprite.box.x, sprite.box.width, left, right);
  // Bottom comes before top because `Cuts` runs from the lower y upwards.
  const auto fromY = Cuts(sprite.box.y, sprite.box.height, bottom, top);
  // The bands are laid out over all of `rect`, and `window` only cuts them afterwards. A changing
  // fill therefore moves the cut but never the borders.
  const auto toX = Cuts(rect.x, rect.width, left * scale, right * scale);
  const auto toY = Cuts(rect.y, rect.height, bottom * scale, top * scale);
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      const auto part = PartOf(sprite, Rect::FromCorners({fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}),
                               Rect::FromCorners({toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}), window);
      if (part) take(*part);
    }
  }
}

/// Gives each tile of a row that `rowShows` to `take`.
template <class RowShows, class Take>
void Tiles(const Sprite& sprite, const Rect& rect, float scale, RowShows&& rowShows, Take&& take) {
  const Vec2 tile = sprite.Size() * scale;
  // Written as a negation so that a size that is not a number is turned away along with zero,
  // before the division below.
  if (!(tile.x > 0 && tile.y > 0)) return;
  // Rounded up, so the last column and row may stick out: tiles of 30 over 100 make four, and
  // `PartOf` cuts the fourth to 10. An empty rectangle gives a count of zero.
  const IVec2 count = glm::ceil(rect.Size() / tile);
  for (int row = 0; row < count.y; ++row) {
    // Rows are counted down from the top edge, so it is the bottom row that is cut.
    const float y = rect.Max().y - static_cast<float>(row + 1) * tile.y;
    if (!rowShows(Rect{rect.x, y, rect.width, tile.y})) continue;
    for (int column = 0; column < count.x; ++column) {
      const auto part =
          PartOf(sprite, sprite.box, {rect.x + static_cast<float>(column) * tile.x, y, tile.x, tile.y}, rect);
      if (part) take(*part);
    }
  }
}

/// The part of a filled rectangle that shows, unless the fill is a sweep.
std::optional<Rect> FillWindow(const Rect& rect, const Fill& fill) {
  Rect window = rect;
  // A whole fill skips the switch, so even a radial one yields the full rectangle and is sliced
  // like the others.
  if (fill.amount < 1) {
    switch (fill.method) {
      case Fill::Method::Radial:
        return {};
      case Fill::Method::Horizontal:
        window.width *= fill.amount;
        // Needs the width already reduced: a quarter of a 200 wide rectangle at 0 is 50 wide and
        // starts at 150.
        if (fill.origin == Fill::Origin::Right) window.x = rect.Max().x - window.width;
        break;
      case Fill::Method::Vertical:
        window.height *= fill.amount;
        if (fill.origin == Fill::Origin::Top) window.y = rect.Max().y - window.height;
        break;
    }
  }
  return window;
}

/// Adds each part in one shade.
struct ShadedParts {
  DrawList& list;
  Handle<Texture> texture;
  Pixel shade;

  void operator()(const DrawList::Part& part) const { list.AddShadedRect(texture, part.rect, part.uv, shade); }
};

float AngleOf(Fill::Origin origin) {
  // In turns anticlockwise from the x axis, in the order of the enumerators of `Fill::Origin`,
  // which index it.
  constexpr std::array kTurns{0.5f, 0.0f, 0.75f, 0.25f};
  return kTurns.at(static_cast<std::size_t>(origin)) * kTurn;
}

/// A fan from the middle of the box to the edge of what is on the page, with a spoke to each corner on the way.
void AddSweep(DrawList& list, const Sprite& sprite, const Rect& rect, Color color, const Fill& fill) {
  // The angles are measured in the sprite's own box and stretched with it, so a spoke to a corner
  // still meets that corner in a rectangle of other proportions.
  const Rect& area = sprite.trimmed;
  // Held inside the area so that the distances to its edges, taken below, are not negative.
  const Vec2 hub = glm::clamp(sprite.box.Center(), area.Min(), area.Max());
  const float start = AngleOf(fill.origin), direction = fill.clockwise ? -1 : 1, sweep = fill.amount * kTurn;

  std::array<float, 6> spokes{0, sweep};
  std::size_t next = 2;
  for (const float x : {area.x, area.Max().x}) {
    for (const float y : {area.y, area.Max().y}) {
      const float along = (std::atan2(y - hub.y, x - hub.x) - start) * direction;
      // Wraps the angle into one turn from the start, then holds it to the sweep. For a centred
      // square, a clockwise quarter from the top gives 0, 45 and four times 90 degrees: two real
      // triangles, and three without area.
      spokes[next++] = std::min(along - std::floor(along / kTurn) * kTurn, sweep);
    }
  }
  // Each triangle joins neighbouring spokes, so they must be in order of angle.
  std::ranges::sort(spokes);

  const auto vertexAt = [&](Vec2 point) {
    // Position and texture coordinate come from the same point of the sprite, which keeps them
    // matched under any stretch.
    return Vertex{Vec3(Remap(point, sprite.box, rect), 0), UvOf(sprite, point), color};
  };
  std::array<Vertex, 7> fan{vertexAt(hub)};
  for (std::size_t i = 0; i < spokes.size(); ++i) {
    const float angle = start + spokes[i] * direction;
    const Vec2 ray(std::cos(angle), std::sin(angle));
    const Vec2 room(ray.x > 0 ? area.Max().x - hub.x : hub.x - area.x,
                    ray.y > 0 ? area.Max().y - hub.y : hub.y - area.y);
    // The nearer edge along the ray ends it. The floor avoids dividing by zero for a ray along an
    // axis, whose other axis then decides.
    const Vec2 reach = room / glm::max(glm::abs(ray), 1e-6f);
    fan[i + 1] = vertexAt(hub + ray * std::min(reach.x, reach.y));
  }
  list.AddTriangles(sprite.texture, fan, std::array{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6});
}

}  // namespace

OREHOLD_ENUM(Fill::Method, Horizontal, Vertical, Radial);
OREHOLD_ENUM(Fill::Origin, Left, Right, Bottom, Top);

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
  if (const auto part = PartOf(sprite, sprite.box, rect, rect)) {
    AddShadedRect(sprite.texture, part->rect, part->uv, Shade(color));
  }
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float scale) {
  if (rect.IsEmpty()) return;
  Slices(sprite, rect, rect, scale, ShadedParts{*this, sprite.texture, Shade(color)});
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, Color color, float scale) {
  // Tests whole rows against the current clip, which spares working out tiles in rows out of view.
  const auto rowShows = [this](const Rect& row) { return IsInView(row); };
  Tiles(sprite, rect, scale, rowShows, ShadedParts{*this, sprite.texture, Shade(color)});
}

void DrawList::AddFilled(const Sprite& sprite, const Rect& rect, Color color, const Fill& fill) {
  // Also turns away an amount that is not a number, which `FillWindow` would take for a whole
  // fill.
  if (!(fill.amount > 0)) return;
  const std::optional<Rect> window = FillWindow(rect, fill);
  if (!window) return AddSweep(*this, sprite, rect, color, fill);
  // A bar keeps its round ends, however long it is.
  if (!rect.IsEmpty()) Slices(sprite, rect, *window, 1, ShadedParts{*this, sprite.texture, Shade(color)});
}

void DrawList::StretchedParts(const Sprite& sprite, const Rect& rect, std::vector<Part>& parts) {
  parts.clear();
  if (const auto part = PartOf(sprite, sprite.box, rect, rect)) parts.push_back(*part);
}

void DrawList::SlicedParts(const Sprite& sprite, const Rect& rect, float scale, std::vector<Part>& parts) {
  parts.clear();
  if (!rect.IsEmpty()) Slices(sprite, rect, rect, scale, [&](const Part& part) { parts.push_back(part); });
}

void DrawList::TiledParts(const Sprite& sprite, const Rect& rect, float scale, std::vector<Part>& parts) {
  parts.clear();
  // The parts are kept across changes of clip and transform, so no row may be left out for being
  // out of view now.
  const auto everyRow = [](const Rect&) { return true; };
  Tiles(sprite, rect, scale, everyRow, [&](const Part& part) { parts.push_back(part); });
}

bool DrawList::FilledParts(const Sprite& sprite, const Rect& rect, const Fill& fill, std::vector<Part>& parts) {
  parts.clear();
  // True with no parts means that there is nothing to draw, whereas false means that the fill
  // needs a fan.
  if (!(fill.amount > 0)) return true;
  const std::optional<Rect> window = FillWindow(rect, fill);
  if (!window) return false;
  if (!rect.IsEmpty()) Slices(sprite, rect, *window, 1, [&](const Part& part) { parts.push_back(part); });
  return true;
}

}  // namespace orehold
