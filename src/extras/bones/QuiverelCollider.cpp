/*
 * Moves a chain's point out of, or back into, a sphere or capsule. Shape gives the ends of the
 * axis and the radius in world space, and the tests work from those. The chain calls Collide
 * first, which may change the point's distance to its parent, and once the bone length is restored
 * calls KeepOutAtLength, which looks for a place at that same length.
 */
#include "extras/bones/QuiverelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/drawing/Guides.h"

namespace orehold {
namespace {

/// Pushes the point out along `d`, its offset from `from`, when it lies closer than `limit` but not on `from` itself.
void PushOut(Vec3& position, Vec3 from, Vec3 d, float limit) {
  const float squared = SqrLength(d);
  if (squared > 0 && squared < limit * limit) position = from + d * (limit / std::sqrt(squared));
}

void PullIn(Vec3& position, Vec3 from, Vec3 d, float limit) {
  const float squared = SqrLength(d);
  // Needs no test for zero: a square above `limit * limit` cannot be zero.
  if (squared > limit * limit) position = from + d * (limit / std::sqrt(squared));
}

/// Past either end the capsule is a sphere round that end; between them the point moves straight out from the axis.
void CapsuleTest(Vec3& position, Vec3 end0, Vec3 end1, float limit, bool inside) {
  const auto move = inside ? &PullIn : &PushOut;
  const Vec3 dir = end1 - end0;
  Vec3 d = position - end0;
  // `dir` is not normalised, so `s / dl` is the fraction along the axis. With ends at y 0 and y 4,
  // a limit of 2 and an outside test of (1, 1, 0), s is 4 and dl 16, the foot lies at 0.25, d
  // becomes (1, 0, 0) and the point moves to (2, 1, 0). Ends that coincide give s = 0 and return
  // before the division.
  const float s = glm::dot(d, dir);
  if (s <= 0) return move(position, end0, d, limit);
  const float dl = SqrLength(dir);
  if (s >= dl) return move(position, end1, position - end1, limit);
  d -= dir * (s / dl);
  const float squared = SqrLength(d);
  const bool wrongSide = inside ? squared > limit * limit : squared > 0 && squared < limit * limit;
  if (!wrongSide) return;
  const float length = std::sqrt(squared);
  // The factor is negative for an inside shape, which draws the point towards the axis.
  position += d * ((limit - length) / length);
}

Vec3 ClosestOnSegment(Vec3 point, Vec3 end0, Vec3 end1) {
  const Vec3 dir = end1 - end0;
  const float dl = SqrLength(dir);
  if (dl <= 0) return end0;
  return end0 + dir * std::clamp(glm::dot(point - end0, dir) / dl, 0.0f, 1.0f);
}

/// Any unit direction square to `axis`.
Vec3 Perpendicular(Vec3 axis) {
  // Nearly parallel vectors have a cross product close to zero, so an axis near x is crossed with
  // y instead.
  const Vec3 other = std::abs(axis.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
  return glm::normalize(glm::cross(axis, other));
}

}  // namespace

OREHOLD_TYPE(QuiverelCollider, Component);
OREHOLD_ENUM(QuiverelCollider::Direction, X, Y, Z);
OREHOLD_ENUM(QuiverelCollider::Bound, Outside, Inside);

void QuiverelCollider::Describe(TypeBuilder<QuiverelCollider>& type) {
  type.Field("center", &QuiverelCollider::center)
      .Field("colliderRadius", &QuiverelCollider::colliderRadius)
      .Field("height", &QuiverelCollider::height)
      .Field("direction", &QuiverelCollider::direction)
      .Field("bound", &QuiverelCollider::bound);
}

void QuiverelCollider::OnValidate() {
  // The tests square their limit, which would hide a negative sign.
  colliderRadius = std::max(colliderRadius, 0.0f);
  height = std::max(height, 0.0f);
}

void QuiverelCollider::Shape(Vec3& end0, Vec3& end1, float& radius) const {
  const Node& node = GetNode();
  radius = colliderRadius * std::abs(node.WorldScale().x);
  // `height` includes both round ends: radius 0.5 and height 3 put the ends 1 to either side of
  // `center`. A height of at most twice the radius makes a sphere.
  const float h = height * 0.5f - colliderRadius;
  if (h <= 0) {
    end0 = end1 = node.TransformPoint(center);
    return;
  }
  Vec3 c0 = center;
  Vec3 c1 = center;
  const auto axis = static_cast<int>(direction);
  c0[axis] -= h;
  c1[axis] += h;
  end0 = node.TransformPoint(c0);
  end1 = node.TransformPoint(c1);
}

void QuiverelCollider::Collide(Vec3& position, float particleRadius) const {
  Vec3 end0, end1;
  float radius = 0;
  Shape(end0, end1, radius);
  const bool outside = bound == Bound::Outside;
  // Has to agree with the test in Shape, since the sphere branch ignores `end1`.
  if (height * 0.5f - colliderRadius <= 0) {
    outside ? OutsideSphere(position, particleRadius, end0, radius)
            : InsideSphere(position, particleRadius, end0, radius);
  } else {
    outside ? OutsideCapsule(position, particleRadius, end0, end1, radius)
            : InsideCapsule(position, particleRadius, end0, end1, radius);
  }
}

void QuiverelCollider::KeepOutAtLength(Vec3& position, float particleRadius, Vec3 anchor, float length) const {
  Vec3 end0, end1;
  float radius = 0;
  Shape(end0, end1, radius);
  const float limit = radius + particleRadius;
  const bool outside = bound == Bound::Outside;
  const auto wrongSide = [&](Vec3 point) {
    const float squared = SqrLength(point - ClosestOnSegment(point, end0, end1));
    return outside ? squared < limit * limit : squared > limit * limit;
  };
  // Expects a point that is already at `length` from the anchor, as KeepLength leaves it. When the
  // anchor is itself on the wrong side, the point stays as it is.
  if (!wrongSide(position) || wrongSide(anchor)) return;

  // Along a capsule the nearest point of its axis moves with the point, so a few rounds settle it.
  for (int round = 0; round < 3 && wrongSide(position); ++round) {
    const Vec3 center = ClosestOnSegment(position, end0, end1);
    const Vec3 toCenter = center - anchor;
    const float distance = glm::length(toCenter);
    if (distance <= 0) return;
    // The places at `length` from the anchor and at `limit` from the centre form a circle round the line between them.
    const Vec3 axis = toCenter / distance;
    // With length 2, limit 1 and the centre 2 away, `along` is 7 / 4 = 1.75 and `ring` the root of
    // 4 - 3.0625, about 0.97.
    const float along = (length * length - limit * limit + distance * distance) / (2 * distance);
    // The max keeps a negative value, from rounding or from spheres that do not meet, out of the
    // root.
    const float ring = std::sqrt(std::max(length * length - along * along, 0.0f));
    const Vec3 offset = position - anchor;
    // Keeps to the side where the point already lies, which gives the nearest place on the circle.
    // A point on the line has no side, so any direction serves.
    Vec3 across = offset - axis * glm::dot(offset, axis);
    const float acrossLength = glm::length(across);
    across = acrossLength > 1e-6f ? across / acrossLength : Perpendicular(axis);
    position = anchor + axis * along + across * ring;
  }
}

// Adding the radii makes the point's own sphere rest against the shape, rather than its middle.
void QuiverelCollider::OutsideSphere(Vec3& position, float particleRadius, Vec3 center, float radius) {
  PushOut(position, center, position - center, radius + particleRadius);
}

void QuiverelCollider::InsideSphere(Vec3& position, float particleRadius, Vec3 center, float radius) {
  PullIn(position, center, position - center, radius + particleRadius);
}

void QuiverelCollider::OutsideCapsule(Vec3& position, float particleRadius, Vec3 end0, Vec3 end1, float radius) {
  CapsuleTest(position, end0, end1, radius + particleRadius, false);
}

void QuiverelCollider::InsideCapsule(Vec3& position, float particleRadius, Vec3 end0, Vec3 end1, float radius) {
  CapsuleTest(position, end0, end1, radius + particleRadius, true);
}

void QuiverelCollider::OnDrawGuides(Guides& guides) {
  Vec3 end0, end1;
  float radius = 0;
  Shape(end0, end1, radius);
  guides.color = bound == Bound::Outside ? Color{1, 0.6f, 0.2f, 1} : Color{0.3f, 0.8f, 1, 1};
  guides.matrix = Mat4(1);
  guides.DrawWireSphere(end0, radius);
  // Shape assigns a sphere's two ends the same value, so an exact comparison is enough.
  if (end1 != end0) {
    guides.DrawWireSphere(end1, radius);
    guides.DrawLine(end0, end1);
  }
}

}  // namespace orehold
