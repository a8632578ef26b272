/*
 * Moves a spawned skill's node on each update and reports once its flight is over. Init takes the
 * speed and the ground height, lets the subclass work out its course, and then faces the node
 * along its x axis. The subclasses compute the next point, pass it through SetPosAndForward and
 * end in OnFinish, whose callback leads back to the skill.
 */
#include "battle/skills/SkillProjectile.h"

#include <cmath>

#include "battle/objects/GameHelp.h"
#include "battle/skills/SubSkill.h"
#include "data/config/GameOtherConfig.h"
#include "engine/core/Time.h"

namespace orehold::Skill {
namespace {

// Lift and decay count per update, not per second. The first rise is 0.12 * 0.97 = 0.1164, and all
// the rises together approach 3.88.
constexpr float kFollowLift = 0.12f;
constexpr float kLiftDecay = 0.97f;
constexpr float kCaught = 0.01f;

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// A shot without a speed would hang where it was loosed for as long as the game runs.
bool CanFly(float speed) { return speed > 0 && std::isfinite(speed); }

}  // namespace

OREHOLD_TYPE(SkillProjectile, Component);
OREHOLD_TYPE(LineProjectile, SkillProjectile);
OREHOLD_TYPE(FollowProjectile, SkillProjectile);
OREHOLD_TYPE(Archery, SkillProjectile);

// Speed and ground must be set before OnInit, which may use them. The x axis is read after it,
// because a line shot turns the node there.
void SkillProjectile::Init(SubSkill& skill) {
  owner = skill;
  ground = GameHelp::GroundHeight();
  speed = skill.Speed();
  OnInit();
  SetPosAndForward(GetNode().Position(), GetNode().Right());
}

// Builds a rotation from `forward` as x and two axes square to it. A zero `forward`, or one along
// kForward, gives no cross product, so the node moves but keeps its rotation. A position that
// isn't finite ends the flight instead of reaching the node.
void SkillProjectile::SetPosAndForward(Vec3 pos, Vec3 forward) {
  Node& node = GetNode();
  if (!IsFinite(pos)) {
    OnFinish();
    return;
  }
  node.SetPosition(pos);
  const Vec3 across = glm::cross(kForward, forward);
  if (SqrLength(across) < 1e-12f || !IsFinite(across)) return;
  const Vec3 x = glm::normalize(forward);
  const Vec3 y = glm::normalize(across);
  node.SetRotation(glm::quat_cast(glm::mat3(x, y, glm::cross(x, y))));
}

// Disabled before the callback, which may destroy the skill and this component with it.
void SkillProjectile::OnFinish() {
  SetEnabled(false);
  FinishCallback();
}

void LineProjectile::OnInit() {
  curDis = 0;
  heading = Normalized(Owner().GetTarget() - GetNode().Position());
  if (SqrLength(heading) > 0) GetNode().SetRight(heading);
  distance = Owner().Cfg().rangLength + kOvershoot;
}

void LineProjectile::Update() {
  if (curDis > distance) return;
  if (SqrLength(heading) == 0 || !CanFly(speed)) {
    OnFinish();
    return;
  }
  // Just the x part of a step counts towards the distance. With heading (0.6, -0.8, 0), speed 10
  // and 0.1 s, the shot moves 1 unit but uses up 0.6.
  const Vec3 step = heading * speed * Time::Delta();
  curDis += std::abs(step.x);
  const Vec3 next = GetNode().Position() + step;
  SetPosAndForward(next, heading);
  if (curDis > distance || next.y <= ground) OnFinish();
}

void FollowProjectile::OnInit() { up = kFollowLift; }

// The target is read anew on each update, so the shot bends after one that moves. The lift is
// added first, and the step towards the target starts from the raised point.
void FollowProjectile::Update() {
  if (!CanFly(speed)) {
    OnFinish();
    return;
  }
  up *= kLiftDecay;
  const Vec3 target = Owner().GetTarget();
  const Vec3 position = GetNode().Position();
  const Vec3 next = MoveTowards(position + kUp * up, target, speed * Time::Delta());
  SetPosAndForward(next, next - position);
  if (glm::length(next - target) < kCaught) OnFinish();
}

// The full speed goes into the horizontal part, and the slope sets the vertical one. An x axis of
// (0.6, 0.8, 0) at speed 10 gives 10 across and about 13.3 up. The negated comparison also catches
// a reach that is NaN.
void Archery::OnInit() {
  g = GameOtherConfig::Instance().gravity;
  const Vec3 r = GetNode().Right();
  const Vec3 across{r.x, 0, r.z};
  const float reach = glm::length(across);
  stalled = !(reach > 1e-6f) || !std::isfinite(speed);
  spdh = stalled ? Vec3() : across / reach * speed;
  spdv = stalled ? 0 : r.y / reach * speed;
}

void Archery::Update() {
  if (stalled) {
    OnFinish();
    return;
  }
  const float dt = Time::Delta();
  const Vec3 p = GetNode().Position();
  // The height is held at the ground, so the landing test below meets it exactly. Gravity is added
  // afterwards, so it acts from the next update and must be negative to bring the arrow down.
  const float y = std::max(ground, p.y + spdv * dt);
  spdv += g * dt;
  const Vec3 next = Vec3(p.x, y, p.z) + spdh * dt;
  SetPosAndForward(next, next - p);
  if (next.y <= ground) OnFinish();
}

}  // namespace orehold::Skill
