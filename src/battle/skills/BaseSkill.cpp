/*
 * Finds the battle objects in a box around a skill, hits them, and spawns further skills.
 * CompleteEvent is where a skill takes effect: a Damage skill may roll its buff and then calls its
 * kind's Hit, while the other types go to CreateSub. Selection runs from GetMask through Overlap
 * and Selectable to BoxSelect, which fills the list that Hit passes on to HitObject one by one.
 * Init must come first, since the row and the asset are read without a check.
 */
#include "battle/skills/BaseSkill.h"

#include <array>

#include "battle/buffs/BuffControl.h"
#include "battle/objects/BaseAI.h"
#include "battle/objects/GameHelp.h"
#include "battle/skills/PreJudge.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SubSkill.h"
#include "data/config/GameOtherConfig.h"
#include "engine/core/Random.h"
#include "engine/drawing/Guides.h"
#include "engine/queries/Physics.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/effects/EffectHelp.h"

namespace orehold::Skill {
namespace {

// Each mask is a single bit at the group's layer, so that they can be joined with |: Battlefiled
// at 9 gives 512, and Monster at 11 gives 2048.
constexpr int kCastle = MaskOf(ObjectGroup::Battlefiled);
constexpr int kHeroes = MaskOf(ObjectGroup::Hero);
constexpr int kMonsters = MaskOf(ObjectGroup::Monster);
constexpr int kMonsterSummons = MaskOf(ObjectGroup::MonsterSummmon);
constexpr int kHeroSummons = MaskOf(ObjectGroup::HeroSummmon);

/// Out of a thousand.
constexpr int kPerMille = 1000;
/// How far above the target a dropped skill starts.
constexpr float kDropHeight = 5;
/// The steepest that an arrow is shot downwards.
constexpr float kSteepestShot = -15;
constexpr Vec3 kDown{0, -1, 0};

/// One result buffer serves every selection, as each uses it only within one call.
std::array<Handle<Collider>, 99>& SharedResults() {
  static std::array<Handle<Collider>, 99> results;
  return results;
}

}  // namespace

OREHOLD_TYPE(BaseSkill, Component);

// Only the address of the row is kept, so the row has to outlive the skill. Clearing the record
// lets a skill that is set up again take its earlier victims once more.
void BaseSkill::Init(const SkillConfig& config, Handle<BaseSkillData> data, ObjectGroup side) {
  cfg = &config;
  asset = data;
  group = side;
  root = GetNode();
  speed = config.speed;
  record.clear();
  selectObjs.clear();
}

Vec3 BaseSkill::GetTarget() const {
  return selectObject && selectObject->CanBeAttacked() ? selectObject->AttackedNode()->Position() : selectPos;
}

// Friend and foe are relative to the skill's own side. For a hero, HostileAndSummon gives 2048 |
// 32768 = 34816. The castle has no friendly layers, and Self and Neutral have none for any side;
// the 0 that they give names no layer.
int BaseSkill::GetMask() const {
  const bool ours = group == ObjectGroup::Hero || group == ObjectGroup::HeroSummmon;
  const bool theirs = group == ObjectGroup::Monster || group == ObjectGroup::MonsterSummmon;
  const bool castle = group == ObjectGroup::Battlefiled;
  switch (asset->targetGroup) {
    case SelectTargets::Hostile:
      return castle || ours ? kMonsters : theirs ? kCastle | kHeroes : 0;
    case SelectTargets::HostileAndSummon:
      return castle || ours ? kMonsters | kMonsterSummons : theirs ? kCastle | kHeroes | kHeroSummons : 0;
    case SelectTargets::Friendly:
      return ours ? kCastle | kHeroes : theirs ? kMonsters : 0;
    case SelectTargets::FriendlyAndSummon:
      return ours ? kCastle | kHeroes | kHeroSummons : theirs ? kMonsters | kMonsterSummons : 0;
    default:
      return 0;
  }
}

std::span<Handle<Collider>> BaseSkill::Overlap(Vec3 halfExtents) const {
  auto& results = SharedResults();
  const int count = Physics::OverlapBox(Position(), halfExtents, results, GetMask());
  // The count is held between 0 and the buffer's 99 entries, so the span never reaches outside it.
  return std::span(results).first(static_cast<std::size_t>(std::clamp<int>(count, 0, kMostResults)));
}

// The collider may sit on a child node, so its object is looked for up through the parents. An
// object with several colliders can come up more than once in a query: with repeat it may then
// fill several places of one selection, without repeat the record stops the second.
Handle<BaseObject> BaseSkill::Selectable(const Collider& collider, bool useRepeatSelect) const {
  const Handle<BaseObject> object = collider.GetNode().GetComponentInParent<BaseObject>();
  if (!object || !object->CanBeAttacked()) return {};
  if (!useRepeatSelect && std::ranges::find(record, object) != record.end()) return {};
  return object;
}

void BaseSkill::BoxSelect(Selection& selects, Vec3 halfExtents, bool useRepeatSelect) {
  selects.clear();
  const int most = cfg->num;
  if (asset->targetGroup == SelectTargets::Self) {
    // The owner goes in unchecked and may be absent, which is why Hit and RollBuff skip empty
    // handles.
    selects.push_back(owner);
    return;
  }
  const std::span<Handle<Collider>> found = Overlap(halfExtents);
  if (most <= 0 || found.empty()) return;
  if (selectObject) {
    const auto chosen = std::ranges::find(found, selectObject->Collider());
    // Brings the chosen target to the front, so that a row that allows only one takes it and not
    // whichever collider the query listed first.
    if (chosen != found.end()) std::iter_swap(found.begin(), chosen);
  }
  for (const Handle<Collider>& collider : found) {
    if (static_cast<int>(selects.size()) >= most) break;
    const Handle<BaseObject> object = Selectable(*collider, useRepeatSelect);
    if (!object) continue;
    selects.push_back(object);
    if (!useRepeatSelect) record.push_back(object);
  }
}

void BaseSkill::BoxSelect(Selection& selects, bool useRepeatSelect, float scale) {
  BoxSelect(selects, asset->range * scale, useRepeatSelect);
}

// Leaves the record alone, so asking does not use up a victim. The row's limit on the number plays
// no part here.
bool BaseSkill::HasBoxSelect(bool useRepeatSelect) const {
  return std::ranges::any_of(Overlap(asset->range), [&](const Handle<Collider>& collider) {
    return static_cast<bool>(Selectable(*collider, useRepeatSelect));
  });
}

void BaseSkill::Hit(bool useRepeatSelect) {
  BoxSelect(selectObjs, useRepeatSelect, 1);
  Hit(selectObjs);
}

void BaseSkill::Hit(Selection& select) {
  // Taken out first, since a hit can lead to another selection; both lists keep their storage for the next hit.
  Selection taken = std::exchange(select, std::move(spareSelection));
  select.clear();
  for (const Handle<BaseObject>& object : taken) {
    if (object) HitObject(object);
  }
  taken.clear();
  spareSelection = std::move(taken);
}

// The effect appears at the skill's own position, so HandleSkill moves its node to the struck
// point before it calls this.
void BaseSkill::HitObject(Handle<BaseObject> obj) {
  if (!asset->hitEffect.empty()) {
    const Vec3 facing = asset->Has(EffectType::Rotate) ? GetNode().Right() : kRight;
    const bool follows = asset->Has(EffectType::Follow) && obj->Group() != ObjectGroup::Battlefiled;
    EffectHelp::Instance().PlayEffect(asset->hitEffect, GameHelp::ConvertCoord3To2(Position()), facing,
                                      asset->effectTime, follows ? obj->AttackedNode() : Handle<Node>());
  }
  if (asset->hitAnimation) obj->PlayHitAnimation();
  if (!asset->hitSound.empty()) PlaySound(asset->hitSound);
  obj->OnInjured(Atk(), asset->hitFlag);
}

// Buff and blow select separately. The buff's selection allows repeats and so writes nothing to
// the record, and cannot keep a victim from the Hit that follows.
void BaseSkill::CompleteEvent() {
  if (!asset->overEffect.empty()) {
    EffectHelp::Instance().PlayEffect(asset->overEffect, root->Position(), kRight, asset->effectTime);
  }
  if (asset->type != EventType::Damage) {
    CreateSub();
    return;
  }
  if (cfg->buffID > 0) RollBuff();
  if (cfg->atk > 0) Hit();
}

void BaseSkill::RollBuff() {
  BoxSelect(selectObjs, true, 1);
  for (const Handle<BaseObject>& object : selectObjs) {
    // With a buffProb of 250, rolls from 0 to 249 pass, about one in four.
    if (object && Random().Range(0, kPerMille) < cfg->buffProb) {
      object->BuffControl()->AddBuff(cfg->buffID, object, owner);
    }
  }
}

void BaseSkill::Destory() { SkillManager::Instance().DestorySkill(this); }

// The directions alternate around the middle one: with an angle of 10 and four arrows they are
// turned by 0, +10, -10 and +20. The middle one is listed even when num is 0.
void BaseSkill::GetForward(Vec3 forward, int num, std::vector<Vec3>& list) const {
  list.clear();
  list.push_back(forward);
  for (int step = 1; static_cast<int>(list.size()) < num; ++step) {
    for (const int side : {1, -1}) {
      if (static_cast<int>(list.size()) >= num) break;
      list.push_back(Normalized(AngleAxis(static_cast<float>(side * step) * asset->angle, kUp) * forward));
    }
  }
}

void BaseSkill::CreateSub() {
  if (asset->subRes.empty()) return;
  SkillManager& manager = SkillManager::Instance();
  switch (asset->type) {
    case EventType::MulArcher: {
      float flightSpeed = 0;
      const Vec3 aim = PreJudge::Judge(*this, flightSpeed);
      CreateArrow(Position(), aim, flightSpeed, asset->subNum);
      break;
    }
    case EventType::SubLink:
      // One chain is spawned, whatever subNum says.
      manager.CreateSubSkill<LightningChain>(*this, Position(), GetNode().Right());
      break;
    case EventType::RandomInSky:
      CreateRandomInSky(asset->subNum);
      break;
    case EventType::Drop:
      CreateDrop(asset->subNum);
      break;
    case EventType::Ray:
      CreateRay(asset->subNum);
      break;
    default:
      for (int i = 0; i < asset->subNum; ++i) manager.CreateSubSkill<SubSkill>(*this, Position(), GetNode().Right());
      break;
  }
}

void BaseSkill::CreateArrow(Vec3 pos, Vec3 target, float flightSpeed, int num) {
  const Vec3 way = target - pos;
  const Vec3 across{way.x, 0, way.z};
  const float reach = glm::length(across);
  Vec3 launch = kDown;
  // With nothing to cover along the ground the arc has no time: the arrow is shot downwards and lands at once.
  if (flightSpeed > 0 && reach > 1e-4f) {
    const float t = reach / flightSpeed;
    const float gravity = GameOtherConfig::Instance().gravity;
    const Vec3 along = Normalized(across) * flightSpeed;
    // Solves way.y = rise * t + gravity * t * t / 2 for the upward speed. With 12 to cover at
    // speed 6, t is 2, and over level ground a gravity of -10 gives a rise of (0 + 20) / 2 = 10. A
    // target far below would need a steeper shot than the limit, and gets the limit.
    const float rise = std::max(kSteepestShot, (way.y + t * t * (gravity * -0.5f)) / t);
    launch = {along.x, rise, along.z};
  }
  GetForward(launch, num, tempVec3);
  for (const Vec3& direction : tempVec3) {
    // The speed is handed on because Judge may have changed it from the row's.
    SkillManager::Instance().CreateSubSkill<SubSkill>(*this, pos, direction)->SetFlightSpeed(flightSpeed);
  }
}

void BaseSkill::CreateRandomInSky(int num) {
  for (int i = 0; i < num; ++i) {
    Vec3 sky, landing;
    GameHelp::GetRandomDropPos(sky, landing);
    SkillManager::Instance().CreateSubSkill<SubSkill>(*this, sky, kDown, landing);
  }
}

void BaseSkill::CreateDrop(int num) {
  for (int i = 0; i < num; ++i) {
    SkillManager::Instance().CreateSubSkill<SubSkill>(*this, GetTarget() + kUp * kDropHeight, kDown, selectPos);
  }
}

void BaseSkill::CreateRay(int num) {
  for (int i = 0; i < num; ++i) {
    // The height is dropped, so the ray runs level even when the target stands higher or lower.
    const Vec3 way = GetTarget() - Position();
    SkillManager::Instance().CreateSubSkill<RaySkill>(*this, Position(), {way.x, 0, way.z});
  }
}

void BaseSkill::DrawBox(Guides& guides, Color color) const {
  guides.color = color;
  guides.DrawWireBox(Position(), asset->range * 2.0f);
}

void BaseSkill::PlaySound(const std::string& path) { SoundManager::Play(path); }

Vec3 PreJudge::Judge(const BaseSkill& skill, float& speed) {
  // Set before the early returns, so that each of them leaves the caller with the row's speed.
  speed = skill.Cfg().speed;
  const Handle<BaseObject> target = skill.SelectObject();
  if (!target || !target->CanBeAttacked()) return skill.SelectPos();
  const Vec3 p = target->AttackedNode()->Position();
  const Handle<BaseAI> brain = target->GetNode().GetComponent<BaseAI>();
  if (!brain || brain->IsMove() || speed <= 0) return p;
  const float t = glm::length(skill.Position() - p) / speed;
  const Vec3 way = brain->Target() - brain->GetNode().Position();
  const float walk = target->Speed();
  if (t <= 0) return p;
  // A target that gets to its goal before the shot could arrive is met at the goal: 4 units at a
  // walk of 2 take 2 seconds, less than a flight of 3. Adding the way to p keeps the height of the
  // attacked node above the ground node.
  if (walk > 0 && glm::length(way) / walk < t) return p + way;
  const Vec3 lead = p + Normalized(way) * t;
  speed = glm::length(skill.Position() - lead) / t;
  return lead;
}

}  // namespace orehold::Skill
