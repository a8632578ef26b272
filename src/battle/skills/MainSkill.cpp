/*
 * Runs a creature's cast from its animations. Play checks IsReady, stores the target and starts
 * the first animation; the events of animations started through Strike lead to OnHitEvent, and
 * from there to CompleteEvent. A General cast ends with its animation, a Continuous one by time in
 * Update, and a Sing cast goes through wind-up, loop and release. Finish ends a cast and starts
 * the cooldown. A cast needs an owner, since the animations are played on the owner's skeleton.
 */
#include "battle/skills/MainSkill.h"

#include "battle/buffs/BuffControl.h"
#include "battle/objects/Creature.h"
#include "engine/core/Time.h"
#include "engine/drawing/Guides.h"
#include "engine/motion/SkeletonAnimation.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/presentation/RiggetAnimationTool.h"

namespace orehold::Skill {
namespace {

// Places in aniList. Sing uses all three, the other types only the first.
enum Step { kStrike, kLoop, kRelease };

}  // namespace

OREHOLD_TYPE(MainSkill, BaseSkill);

void MainSkill::Init(const SkillConfig& config, Handle<BaseSkillData> asset, ObjectGroup side) {
  BaseSkill::Init(config, asset, side);
  data = asset.As<MainSkillData>();
  atk = kNoOverride;
  atkSpeed = kNoOverride;
  isPlaying = false;
  runningTime = 0;
}

int MainSkill::Atk() const {
  const int base = atk != kNoOverride ? atk : Cfg().atk;
  return Owner() ? Owner()->BuffControl()->GetAtk(base) : base;
}

float MainSkill::CD() const { return Owner() ? Owner()->BuffControl()->GetSkillCD(Cfg().cd) : Cfg().cd; }

float MainSkill::AniScale() const {
  // Zero counts as an override here; only a negative value falls back on the row.
  const float base = atkSpeed >= 0 ? atkSpeed : Cfg().atkSpeed;
  return Owner() ? Owner()->BuffControl()->GetAtkSpeed(base) : base;
}

// With a cast finished at 10 and a cooldown of 3, it is ready after 13 but not at 13 itself, even
// though GetCD already gives 0 there.
bool MainSkill::IsReady() const { return !isPlaying && lastPlayTime + CD() < Time::Now(); }

float MainSkill::GetCD() const { return std::max(0.0f, lastPlayTime + CD() - Time::Now()); }

void MainSkill::Play(Handle<BaseObject> target) {
  if (target) Play(target, target->AttackedNode()->Position());
}

void MainSkill::Play(Handle<BaseObject> target, Vec3 pos) {
  if (!IsReady()) return;
  isPlaying = true;
  runningTime = 0;
  selectObject = target;
  selectPos = pos;
  switch (data->aniType) {
    case AnimationType::General:
      Strike(data->aniList[kStrike], false);
      break;
    case AnimationType::Continuous:
      Strike(data->aniList[kStrike], true);
      break;
    case AnimationType::Sing:
      // The wind-up is played without Strike, so its events do not hit.
      PlayAnimation(data->aniList[kStrike], false);
      break;
  }
  if (!data->selfEffect.empty()) EffectHelp::Instance().PlayEffect(data->selfEffect, Owner()->Root(), data->damageTime);
  if (!data->selfSound.empty()) PlaySound(data->selfSound);
}

void MainSkill::ChangeTarget(Handle<BaseObject> target, Vec3 pos) {
  selectObject = target;
  selectPos = pos;
}

void MainSkill::ChangeTarget(Handle<BaseObject> target) {
  if (target) ChangeTarget(target, target->AttackedNode()->Position());
}

// Taking the listeners off keeps an animation that plays on from striking or finishing for a cast
// that has ended.
void MainSkill::Stop() {
  isPlaying = false;
  for (const Handle<TrackEntry>& entry : tracks) {
    if (!entry) continue;
    entry->complete.RemoveAllOf(this);
    entry->event.RemoveAllOf(this);
  }
  tracks.clear();
}

void MainSkill::Finish() {
  Stop();
  lastPlayTime = Time::Now();
}

Creature& MainSkill::Caster() const { return *Owner().As<Creature>(); }

TrackEntry& MainSkill::PlayAnimation(const std::string& name, bool loop) {
  const Handle<SkeletonAnimation> rig = Owner()->Animation();
  RiggetAnimationTool::PlayAnimation(rig, name, loop, AniScale(), RiggetAnimationTool::kUsualMix);
  TrackEntry& entry = *rig->Current();
  entry.loop = loop;
  entry.complete.Add(Bind(this, &MainSkill::OnAnimationComplate));
  tracks.push_back(entry);
  curAni = name;
  return entry;
}

void MainSkill::Strike(const std::string& name, bool loop) {
  // Every event of the animation is a moment of impact, whatever it is called.
  PlayAnimation(name, loop).event.Add(Bind(this, &MainSkill::OnHitEvent));
}

void MainSkill::OnHitEvent() {
  const Handle<Node> shoot = Caster().Shoot();
  // Moved before CompleteEvent, since the selection box and the arrows both start from this node's
  // position.
  GetNode().SetPosition(shoot->TransformPoint(data->shootOffset));
  CompleteEvent();
  if (data->type != EventType::Damage && !data->atkSound.empty()) PlaySound(data->atkSound);
}

void MainSkill::OnAnimationComplate(TrackEntry& entry) {
  entry.complete.RemoveAllOf(this);
  switch (data->aniType) {
    case AnimationType::General:
      Finish();
      break;
    case AnimationType::Continuous:
      break;
    case AnimationType::Sing:
      // The phase is told by the name of the animation, so the three names have to differ. The end
      // of a round of the loop matches neither branch; Update ends the loop by time.
      if (curAni == data->aniList[kStrike]) {
        runningTime = 0;
        PlayAnimation(data->aniList[kLoop], true);
      } else if (curAni == data->aniList[kRelease]) {
        Finish();
      }
      break;
  }
}

void MainSkill::Update() {
  if (!isPlaying) return;
  if (data->aniType == AnimationType::Continuous) {
    runningTime += Time::Delta();
    if (runningTime >= data->damageTime) Finish();
  } else if (data->aniType == AnimationType::Sing && curAni == data->aniList[kLoop]) {
    runningTime += Time::Delta();
    // Strike also sets curAni to the release, which keeps the next frame from starting it again.
    if (runningTime >= data->singTime) Strike(data->aniList[kRelease], false);
  }
}

void MainSkill::Hit() {
  // The box grows with the caster: a half extent of 2 becomes 3 at a scale of 1.5.
  BoxSelect(selectObjs, data->useRepeatSelect, Caster().Scale());
  Hit(selectObjs);
}

void MainSkill::OnDrawGuides(Guides& guides) {
  if (data && data->type == EventType::Damage) DrawBox(guides, {0, 1, 0, 1});
}

}  // namespace orehold::Skill
