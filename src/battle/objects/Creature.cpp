/*
 * Holds what heroes and monsters share: the parts of their figure, their list of skills, and the
 * way they leave the fight. Init looks the parts up and clears the marks of an earlier life. Dead
 * takes the creature out of the fight, and IsDestroy turns true at once or when the death
 * animation completes.
 */
#include "battle/objects/Creature.h"

#include "battle/buffs/BuffControl.h"
#include "battle/skills/MainSkill.h"
#include "battle/skills/SkillManager.h"
#include "engine/drawing/Guides.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/queries/BoxCollider.h"
#include "engine/widgets/Text.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/effects/HitEffect.h"
#include "foundation/presentation/RiggetAnimationTool.h"

namespace orehold {
namespace {

constexpr std::string_view kNumber = "Effect/UiEffect/P_FlyWord_01";
constexpr std::string_view kHeavyNumber = "Effect/UiEffect/P_FlyWord_02";
constexpr float kNumberLife = 1;
constexpr int kHeavyFlag = 1;
constexpr std::string_view kDie = "die";

}  // namespace

OREHOLD_TYPE(Creature, BaseObject);

void Creature::Init() {
  BaseObject::Init();
  const Node& node = GetNode();
  // Parts found in an earlier life are kept, so a reused figure is not searched again.
  if (!ani) ani = node.GetComponentInChildren<SkeletonAnimation>(Include::Inactive);
  if (!shoot) shoot = node.Find("root/shoot");
  if (!hit) hit = node.Find("hit");
  if (!hud) hud = node.Find("root/hud");
  if (!renderer) renderer = node.GetComponentInChildren<Renderer>(Include::Inactive);
  scale = 1;
  IsDestroy = false;
}

void Creature::Dead(bool immediately) {
  buffControl->Clear();
  // The body stays in place while its death plays, and the layer change takes its collider out of
  // the group it fought in.
  SetColliderLayer(kUntouchableLayer);
  // A figure with no death to play is finished at once.
  if (immediately || !ani || !ani->HasAnimation(kDie)) {
    IsDestroy = true;
    return;
  }
  RiggetAnimationTool::PlayAnimation(ani, kDie, false, 1, RiggetAnimationTool::kUsualMix);
  ani->Current()->complete.Add(Bind(this, [this](TrackEntry& entry) {
    // The handler removes itself, so it runs once for this entry.
    entry.complete.RemoveAllOf(this);
    OnDeathPlayed();
  }));
}

// Listeners are told before any damage is worked out.
void Creature::OnInjured(int /*hurt*/, int /*flag*/) { Injured(this); }

// Both limits are exclusive: a creature standing exactly on one is out of range.
bool Creature::IsInFightRange() const {
  const float x = GetNode().Position().x;
  return x > FightRange.x && x < FightRange.y;
}

bool Creature::HasSkillReady() const {
  return std::ranges::any_of(skills, [](const Handle<Skill::MainSkill>& skill) { return skill->IsReady(); });
}

bool Creature::IsPlayingSkill() const {
  return std::ranges::any_of(skills, [](const Handle<Skill::MainSkill>& skill) { return skill->IsPlaying(); });
}

Handle<Skill::MainSkill> Creature::GetPrioritySkill() const {
  Handle<Skill::MainSkill> soonest;
  float shortest = 0;
  for (const Handle<Skill::MainSkill>& skill : skills) {
    // List order is the priority among ready skills. If none is ready and the cooldowns are 3, 1
    // and 2, the second is returned; equal cooldowns favour the earlier one, and an empty list
    // gives an empty handle.
    if (skill->IsReady()) return skill;
    const float cd = skill->GetCD();
    if (!soonest || cd < shortest) {
      soonest = skill;
      shortest = cd;
    }
  }
  return soonest;
}

void Creature::UnloadSkills() {
  for (const Handle<Skill::MainSkill>& skill : skills) Skill::SkillManager::Instance().DestorySkill(skill);
  // With the list empty, HasSkillReady and IsPlayingSkill are both false, and a second call finds
  // nothing to destroy.
  skills.clear();
}

Skill::MainSkill& Creature::LoadSkill(int id) {
  return *skills.emplace_back(Skill::SkillManager::Instance().CreateMainSkill(id, this));
}

void Creature::PlayIdle() {
  if (ani) RiggetAnimationTool::PlayAnimation(ani, "idle", true);
}

void Creature::PlayMove() {
  if (ani) RiggetAnimationTool::PlayAnimation(ani, "move", true);
}

void Creature::PlayHitEffect() {
  // The effect is looked up on the first hit and then kept.
  if (!hitEffect) hitEffect = GetNode().GetComponentInChildren<HitEffect>(Include::Inactive);
  if (hitEffect) hitEffect->Play();
}

void Creature::PlayAtkInfoEffect(int atk, int flag) {
  // A figure without its overlay node still shows the blow, from its feet.
  const Vec3 at = hud ? hud->Position() : GetNode().Position();
  const Handle<Node> number =
      EffectHelp::Instance().PlayEffect(flag == kHeavyFlag ? kHeavyNumber : kNumber, at, kRight, kNumberLife);
  if (!number) return;
  if (const Handle<Text> text = number->GetComponentInChildren<Text>(Include::Inactive)) {
    text->SetText("-" + std::to_string(atk));
  }
}

void Creature::Hide() {
  if (renderer) renderer->SetEnabled(false);
}

void Creature::OnDrawGuides(Guides& guides) {
  const Handle<BoxCollider> box = collider.As<BoxCollider>();
  if (!box) return;
  const Color before = guides.color;
  const Mat4 matrix = guides.matrix;
  guides.color = {0, 0, 1, 1};
  // The box's centre and size are in the space of its own node, so the guides draw there and get
  // their former matrix and colour back afterwards.
  guides.matrix = box->GetNode().LocalToWorld();
  guides.DrawWireBox(box->Center(), box->Size());
  guides.matrix = matrix;
  guides.color = before;
}

}  // namespace orehold
