/*
 * Runs the skills that other skills spawn, from their first placing to the return of their effect.
 * A plain one either completes on contact or hits at intervals, while a projectile may move it and
 * report the end of its flight. The chain and the ray replace the update with their own, but share
 * the data, the time left and the way out through CompleteEvent and TryDestory. Init must come
 * first, since the updates read the data that it stores.
 */
#include "battle/skills/SubSkill.h"

#include "battle/objects/GameHelp.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SkillProjectile.h"
#include "data/config/GameOtherConfig.h"
#include "engine/core/Time.h"
#include "engine/drawing/Guides.h"
#include "engine/drawing/LineRenderer.h"
#include "foundation/pools/ResourcesBuilder.h"

namespace orehold::Skill {
namespace {

// Time left below this counts as used up.
constexpr float kSpent = 0.0001f;

/// The points of every chain's bolt, filled and handed over within one redraw.
std::vector<Vec3>& SharedPoints() {
  static std::vector<Vec3> points(20);
  return points;
}

}  // namespace

OREHOLD_TYPE(SubSkill, BaseSkill);
OREHOLD_TYPE(LightningChain, SubSkill);
OREHOLD_TYPE(RaySkill, SubSkill);

// The data must be a SubSkillData, as it is read at once. The projectile comes last because its
// own Init asks this skill for its speed, target and row.
void SubSkill::Init(const SkillConfig& config, Handle<BaseSkillData> data, ObjectGroup side, Handle<Node> effect) {
  BaseSkill::Init(config, data, side);
  root = effect;
  subSkillData = data.As<SubSkillData>();
  effect->SetPosition(GameHelp::ConvertCoord3To2(Position()));
  time = subSkillData->damageTime;
  InitProjectile();
}

// The projectile copied the speed when it was initialised, so it has to be told of a change.
void SubSkill::SetFlightSpeed(float value) {
  speed = value;
  if (projectile) projectile->speed = value;
}

void SubSkill::InitProjectile() {
  Node& node = GetNode();
  switch (subSkillData->flyMethod) {
    case FlyMethod::Line:
      projectile = node.GetOrAddComponent<LineProjectile>();
      break;
    case FlyMethod::Follow:
      projectile = node.GetOrAddComponent<FollowProjectile>();
      break;
    case FlyMethod::Arrow:
      projectile = node.GetOrAddComponent<Archery>();
      break;
    // A fixed skill is moved once and gets no projectile, so no end of flight will ever be
    // reported for it.
    case FlyMethod::FixedPos:
      node.SetPosition(GameOtherConfig::Instance().skillFixedPos);
      return;
    default:
      return;
  }
  projectile->Init(*this);
  // A flight that ended left its component disabled, so a reused one has to be switched on again.
  projectile->SetEnabled(true);
  projectile->FinishCallback = Bind(this, &SubSkill::OnProjectileComplete);
}

void SubSkill::Update() {
  if (subSkillData->obstructEnd) {
    if (HasBoxSelect(subSkillData->useRepeatSelect)) CompleteEvent();
  } else {
    IntervalCheck();
  }
}

// The early return keeps a skill that isn't destroyed on completion from completing again.
// `lastTime` starts at zero, so the first hit comes at once. The interval is a minimum: with
// updates 0.03 s apart, an interval of 0.2 s gives a hit every 0.21 s.
void SubSkill::IntervalCheck() {
  if (time < kSpent) return;
  time -= Time::Delta();
  if (lastTime < Time::Now()) {
    lastTime = Time::Now() + subSkillData->damageInterval;
    Hit();
  }
  // What is left may fall short of the threshold without reaching zero, and then it would never end.
  if (time < kSpent) CompleteEvent();
}

void SubSkill::Hit() {
  BoxSelect(selectObjs, subSkillData->useRepeatSelect, 1);
  Hit(selectObjs);
}

// The projectile is stopped here because a skill without autoDestory lives on and would keep
// flying. TryDestory goes last, as the skill may be gone after it.
void SubSkill::CompleteEvent() {
  BaseSkill::CompleteEvent();
  if (projectile) projectile->SetEnabled(false);
  TryDestory();
}

// Without flyEnd a shot that reaches the end of its flight goes without completing, so it has no
// closing hit or spawn.
void SubSkill::OnProjectileComplete() {
  if (subSkillData->flyEnd) {
    CompleteEvent();
  } else {
    TryDestory();
  }
}

void SubSkill::TryDestory() {
  if (subSkillData->autoDestory) SkillManager::Instance().DestorySkill(this);
}

// Gives the effect back to the pool, unless the skill's own node serves as its effect, since that
// one is destroyed by the manager.
void SubSkill::OnDismissed() {
  if (root && !(root == &GetNode())) ResourcesBuilder::Instance().Recycle(root);
}

void SubSkill::OnDrawGuides(Guides& guides) {
  if (subSkillData && subSkillData->type == EventType::Damage) DrawBox(guides, {1, 0, 0, 1});
}

// Goes past SubSkill::Init on purpose of its course: a chain gets no projectile, and UpdateLight
// places its parts. Glows already among the effect's children are gathered, so that just the
// shortfall is cloned later.
void LightningChain::Init(const SkillConfig& config, Handle<BaseSkillData> data, ObjectGroup side,
                          Handle<Node> effect) {
  BaseSkill::Init(config, data, side);
  root = effect;
  subSkillData = data.As<SubSkillData>();
  lastTime = 0;
  time = subSkillData->damageTime;
  lines = effect->GetComponentInChildren<LineRenderer>(Include::Inactive);
  end = effect->Find("Glow");
  ends.clear();
  for (const auto& child : effect->Children()) {
    if (child->Name().find("Glow") != std::string::npos) ends.emplace_back(*child);
  }
}

// An update either strikes or rebuilds the points. On a strike the bolt keeps its former points,
// and on the first one there are none, so nothing is drawn yet. Sorting by x makes the bolt run in
// one direction instead of zigzagging.
void LightningChain::Update() {
  if (time < kSpent) {
    CompleteEvent();
    return;
  }
  time -= Time::Delta();
  if (lastTime < Time::Now()) {
    lastTime = Time::Now() + subSkillData->damageInterval;
    BoxSelect(select, subSkillData->useRepeatSelect, 1);
    std::ranges::stable_sort(select, {},
                             [](const Handle<BaseObject>& object) { return object->GetNode().Position().x; });
    // Loops over a copy because a hit may change `select`, and tests each handle because an
    // earlier hit may have removed a later victim.
    for (const Handle<BaseObject>& object : std::vector(select)) {
      if (object) HitObject(object);
    }
  } else {
    points.assign(1, GetNode());
    for (const Handle<BaseObject>& object : select) {
      if (object && object->CanBeAttacked()) points.push_back(object->AttackedNode());
    }
  }
  UpdateLight();
}

void LightningChain::UpdateLight() {
  std::erase_if(points, [](const Handle<Node>& point) { return !point; });
  const std::size_t count = points.size();
  if (count == 0) return;
  std::vector<Vec3>& buffer = SharedPoints();
  // Doubling spares a resize for each added point: 21 points grow a buffer of 20 to 42.
  if (buffer.size() < count) buffer.resize(2 * count);
  if (end) {
    while (ends.size() < count) ends.push_back(Instantiate(end, end->Parent()));
  }
  // Spare glows are hidden, not destroyed. With 5 glows and 3 points, the last 2 go dark until the
  // chain grows again.
  for (std::size_t i = 0; i < ends.size(); ++i) ends[i]->SetActive(i < count);
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 at = GameHelp::ConvertCoord3To2(points[i]->Position());
    if (i < ends.size()) ends[i]->SetPosition(at);
    buffer[i] = at;
  }
  if (!lines) return;
  lines->SetPositionCount(static_cast<int>(count));
  lines->SetPositions(std::span(buffer).first(count));
  lines->SetEnabled(true);
}

void RaySkill::Init(const SkillConfig& config, Handle<BaseSkillData> data, ObjectGroup side, Handle<Node> effect) {
  SubSkill::Init(config, data, side, effect);
  t = 0;
}

void RaySkill::Update() {
  t += Time::Delta();
  Node& node = GetNode();
  const Vec3 far = SelectPos() + node.Forward() * Cfg().speed * t;
  const Vec3 near = node.Position();
  const Vec3 span = near - far;
  node.SetLocalScale({glm::length(span), 1, 1});
  node.SetPosition((near + far) / 2.0f);
  if (SqrLength(span) > 0) node.SetRight(span);
  // Comes last because it hits with the beam as just placed, and may end the skill.
  IntervalCheck();
}

// Just the height follows the effect's scale: a range.y of 2 with a scale of 1.5 selects with 3.
void RaySkill::Hit() {
  const Vec3 range = Asset().range;
  BoxSelect(selectObjs, {range.x, range.y * root->LocalScale().y, range.z}, subSkillData->useRepeatSelect);
  Hit(selectObjs);
}

}  // namespace orehold::Skill
