#include "extras/bones/QuiverelCollider.h"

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
  if (squared > limit * limit) position = from + d * (limit / std::sqrt(squared));
}

/// Past either end the capsule is a sphere round that end; between them the point moves straight out from the axis.
void CapsuleTest(Vec3& position, Vec3 end0, Vec3 end1, float limit, bool inside) {
  const auto move = inside ? &PullIn : &PushOut;
  const Vec3 dir = end1 - end0;
  Vec3 d = position - end0;
  const float s = glm::dot(d, dir);
  if (s <= 0) return move(position, end0, d, limit);
  const float dl = SqrLength(dir);
  if (s >= dl) return move(position, end1, position - end1, limit);
  d -= dir * (s / dl);
  const float squared = SqrLength(d);
  const bool wrongSide = inside ? squared > limit * limit : squared > 0 && squared < limit * limit;
  if (!wrongSide) return;
  const float length = std::sqrt(squared);
  position += d * ((limit - length) / length);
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
  colliderRadius = std::max(colliderRadius, 0.0f);
  height = std::max(height, 0.0f);
}

void QuiverelCollider::Shape(Vec3& end0, Vec3& end1, float& radius) const {
  const Node& node = GetNode();
  radius = colliderRadius * std::abs(node.WorldScale().x);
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
  if (height * 0.5f - colliderRadius <= 0) {
    outside ? OutsideSphere(position, particleRadius, end0, radius)
            : InsideSphere(position, particleRadius, end0, radius);
  } else {
    outside ? OutsideCapsule(position, particleRadius, end0, end1, radius)
            : InsideCapsule(position, particleRadius, end0, end1, radius);
  }
}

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
  if (end1 != end0) {
    guides.DrawWireSphere(end1, radius);
    guides.DrawLine(end0, end1);
  }
}

}  // namespace orehold
