/*
 * Throws a burst of icons out of a point and steers each one to its target. Play draws a random
 * angle, pause and speed for each icon, and Update moves them all and returns those that arrive to
 * the pool.
 */
#include "ui/hud/Fly.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace orehold {
namespace {

float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

float DrawFrom(Vec2 range) { return CosmeticRandom().Range(range.x, range.y); }

}  // namespace

OREHOLD_TYPE(Fly, Component);

void Fly::Describe(TypeBuilder<Fly>& type) {
  // The member behind "template" is called original because template is a C++ keyword.
  type.Field("_randomWait", &Fly::_randomWait)
      .Field("_randomAngle", &Fly::_randomAngle)
      .Field("_randomSpeed", &Fly::_randomSpeed)
      .Field("_curve", &Fly::_curve)
      .Field("_boomTime", &Fly::_boomTime)
      .Field("_deadDistance", &Fly::_deadDistance)
      .Field("rotate", &Fly::rotate)
      .Field("count", &Fly::count)
      .Field("template", &Fly::original);
}

void Fly::Awake() {
  pool.CreatePool(original);
  pool.Spawned = [](Handle<Node> icon) { icon->SetActive(true); };
  pool.Recycled = [](Handle<Node> icon) { icon->SetActive(false); };
}

void Fly::Play(Vec3 startPos, Vec3 endPos) {
  _startPos = startPos;
  _endPos = endPos;
  // As count is a float, a fraction rounds up: 2.5 makes three icons.
  for (int made = 0; static_cast<float>(made) < count; ++made) {
    const FlyData& icon = _flyDatas.emplace_back(FlyData{
        ._flyObj = pool.Spawn(),
        ._endPos = _endPos,
        ._randomAngle = DrawFrom(_randomAngle) + AngleOf(Vec2(_endPos - _startPos)),
        ._randomWait = DrawFrom(_randomWait),
        ._randomSpeed = DrawFrom(_randomSpeed),
    });
    icon._flyObj->SetPosition(_startPos);
    Face(icon, icon._randomAngle);
  }
}

void Fly::Update() {
  // Walks backwards, so that erasing an icon shifts only those already handled.
  for (auto i = std::ssize(_flyDatas); i-- > 0;) {
    const auto icon = _flyDatas.begin() + i;
    Step(*icon);
    if (glm::length(icon->ToTarget()) > _deadDistance) continue;
    pool.Recycle(icon->_flyObj);
    _flyDatas.erase(icon);
  }
}

void Fly::Step(FlyData& icon) const {
  const float dt = Time::Delta();
  const Vec2 toTarget = icon.ToTarget();
  // Seconds after the burst serve as the blend weight: at 0.5 the heading is halfway from burst
  // angle to target.
  if (icon.t > _boomTime) icon.t2 += dt;
  const float heading = Lerp(icon._randomAngle, AngleOf(toTarget), icon.t2);
  Face(icon, heading);

  icon.t += dt;
  // The pause holds only the position; age and heading run on.
  if (icon.t > _boomTime && icon._randomWait > 0) {
    icon._randomWait -= dt;
    return;
  }
  // In slow frames a full step would carry it to and fro across the target for ever.
  const float step = std::min(_curve.Evaluate(icon.t) * icon._randomSpeed * dt, glm::length(toTarget));
  icon._flyObj->SetPosition(icon._flyObj->Position() + AngleAxis(heading, kForward) * kRight * step);
}

void Fly::Face(const FlyData& icon, float heading) const {
  icon._flyObj->SetRotation(rotate ? AngleAxis(heading, kForward) : Quat());
}

}  // namespace orehold
