#include "battle/objects/BaseAI.h"

#include <array>

#include "battle/objects/BattleMath.h"
#include "engine/core/Time.h"
#include "engine/queries/Physics.h"

namespace orehold {
namespace {

/// How far above and below its centre a brain's search reaches.
constexpr float kSearchHeight = 10;
/// A brain weighs no more than this many of the colliders that its search finds.
constexpr std::size_t kSearchResults = 20;

}  // namespace

OREHOLD_TYPE(BaseAI, Component);

void BaseAI::Init(Handle<orehold::BaseObject> obj) {
  baseObject = obj;
  target = Position();
}

void BaseAI::OnUpdate() {
  const Vec3 position = Position();
  const Vec3 way = target - position;
  // At the target already, the step lands on it whatever its length, so the speed with its buffs is not asked.
  const float gap = SqrLength(way);
  const float reach = gap == 0 ? 0 : baseObject->Speed() * Time::Delta();
  GetNode().SetPosition(MoveTowards(position, target, reach));
  if (gap > kArrivedSqr) Face(way.x);
}

bool BaseAI::IsMove() const { return GroundDistanceSqr(Position(), target) <= kArrivedSqr; }

void BaseAI::Towards(Vec3 pos) { Face(pos.x - Position().x); }

Rect BaseAI::GetRect(float length, float width) const {
  const Vec3 position = Position();
  return {position.x - length, position.z - width / 2, 2 * length, width};
}

void BaseAI::MoveToRange(float length, float width, Vec3 pos) {
  const Vec3 position = Position();
  const Rect rect = GetRect(length, width);
  if (rect.Contains({pos.x, pos.z})) {
    target = position;
    return;
  }
  const Vec3 edge{std::clamp(pos.x, rect.x, rect.x + rect.width), pos.y,
                  std::clamp(pos.z, rect.y, rect.y + rect.height)};
  target = position + (pos - edge);
  target.y = position.y;
}

Handle<orehold::BaseObject> BaseAI::FindNearest(Vec3 center, float length, float width, int mask, Vec3 from) {
  std::array<Handle<orehold::Collider>, kSearchResults> found;
  const int count = Physics::OverlapBox(center, {length, kSearchHeight, width / 2}, found, mask);
  Handle<orehold::BaseObject> nearest;
  float best = 0;
  for (int i = 0; i < count; ++i) {
    const Handle<orehold::BaseObject> object =
        found[static_cast<std::size_t>(i)]->GetNode().GetComponentInParent<orehold::BaseObject>();
    if (!object || !object->CanBeAttacked()) continue;
    const float distance = GroundDistanceSqr(object->GetNode().Position(), from);
    if (!nearest || distance < best) {
      nearest = object;
      best = distance;
    }
  }
  return nearest;
}

}  // namespace orehold
