/*
 * Tests polygons against points and each other in the world's x and y, and reports new contacts.
 * Enabled polygons share one list, and in its Update each compares itself with the others and
 * tells the handlers on its own node. `touching` holds the contacts already reported. Those that
 * have ended are removed before the search, so that a return counts as new.
 */
#include "engine/queries/PolygonCollider2D.h"

#include "engine/core/Runtime.h"

namespace orehold {
namespace {

struct EnabledPolygons {
  std::vector<Handle<PolygonCollider2D>> all;
};

bool IsLeftOf(Vec2 from, Vec2 to, Vec2 point) {
  // A cross product written as a comparison. A point on the line itself is not left of it.
  return (to.x - from.x) * (point.y - from.y) > (to.y - from.y) * (point.x - from.x);
}

bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  return IsLeftOf(a, b, c) != IsLeftOf(a, b, d) && IsLeftOf(c, d, a) != IsLeftOf(c, d, b);
}

}  // namespace

OREHOLD_TYPE(PolygonCollider2D, Component);

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type) {
  type.Field("points", &PolygonCollider2D::points).Field("isTrigger", &PolygonCollider2D::isTrigger);
}

Vec2 PolygonCollider2D::Corner(std::size_t index) const {
  return Vec2(GetNode().TransformPoint(Vec3(points[index % points.size()], 0)));
}

Rect PolygonCollider2D::GetBounds() const {
  if (points.empty()) return {};
  Vec2 min = Corner(0), max = min;
  for (std::size_t i = 1; i < points.size(); ++i) {
    min = glm::min(min, Corner(i));
    max = glm::max(max, Corner(i));
  }
  return Rect::FromCorners(min, max);
}

bool PolygonCollider2D::OverlapPoint(Vec2 world) const {
  // A ray to the right leaves the outline an odd number of times only from inside.
  bool inside = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 from = Corner(i), to = Corner(i + 1);
    // A corner at exactly this height counts as not above it, so where the outline passes through
    // such a corner only one of its two edges counts.
    if ((from.y > world.y) == (to.y > world.y)) continue;
    // Taken from its lower end, an edge is hit by the ray when the point is left of it.
    if (from.y < to.y ? IsLeftOf(from, to, world) : IsLeftOf(to, from, world)) inside = !inside;
  }
  return inside;
}

bool PolygonCollider2D::Overlaps(const PolygonCollider2D& other) const {
  if (!GetBounds().Overlaps(other.GetBounds())) return false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = 0; j < other.points.size(); ++j) {
      if (Cross(Corner(i), Corner(i + 1), other.Corner(j), other.Corner(j + 1))) return true;
    }
  }
  // With no edges crossing, one lies within the other or they are apart, so one corner of each
  // decides.
  return OverlapPoint(other.Corner(0)) || other.OverlapPoint(Corner(0));
}

void PolygonCollider2D::OnEnable() { Service<EnabledPolygons>().all.push_back(this); }

void PolygonCollider2D::OnDisable() {
  std::erase(Service<EnabledPolygons>().all, this);
  // Contacts that still hold are thus reported afresh once it is enabled again.
  touching.clear();
}

void PolygonCollider2D::Update() {
  const auto inContact = [this](Handle<PolygonCollider2D> other) {
    return other && other->IsActiveAndEnabled() && &other->GetNode() != &GetNode() && (isTrigger || other->isTrigger) &&
           Overlaps(*other);
  };
  std::erase_if(touching, std::not_fn(inContact));

  // By index throughout, because a handler may enable, disable and add what it likes.
  const std::vector<Handle<PolygonCollider2D>>& all = Service<EnabledPolygons>().all;
  for (std::size_t i = 0; i < all.size() && IsActiveAndEnabled(); ++i) {
    const Handle<PolygonCollider2D> other = all[i];
    if (std::ranges::count(touching, other) != 0 || !inContact(other)) continue;
    // Recorded before the handlers run: one of them may disable this polygon, which clears the
    // list, and an entry added afterwards would outlast that.
    touching.push_back(other);
    for (std::size_t c = 0; c < GetNode().Components().size(); ++c) {
      if (auto* handler = dynamic_cast<TriggerHandler2D*>(GetNode().Components()[c].get()))
        handler->OnTriggerEnter2D(other);
    }
  }
}

}  // namespace orehold
