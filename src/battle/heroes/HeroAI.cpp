/*
 * Decides on each update what a hero does, with a separate state machine for wall and ground. A
 * wall hero switches between Idle and Attack without moving. A ground hero goes from Idle through
 * Follow to Attack, and walks back to its post when Guard finds no target. The states share
 * attackTarget, and may pass control on within the same update; walking is left to the base class,
 * and the animation changes only when the state to show does.
 */
#include "battle/heroes/HeroAI.h"

#include "battle/heroes/Hero.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/GameHelp.h"
#include "battle/skills/MainSkill.h"
#include "data/config/GameOtherConfig.h"
#include "engine/core/Time.h"
#include "engine/drawing/Guides.h"
#include "foundation/presentation/RiggetAnimationTool.h"

namespace orehold {
namespace {

/// How much closer than its shortest reach a target may come before a warrior steps back, squared.
constexpr float kBackOffSlack = 0.0004f;
constexpr float kGuideHeight = 0.1f;

}  // namespace

OREHOLD_TYPE(HeroAI, BaseAI);

void HeroAI::SetRanges(const SkillConfig& attack) {
  searchRangeLength = attack.rangLength;
  searchRangeWidth = attack.rangWidth;
  // Stopping at 0.8 of the reach leaves a margin: with a length of 5 the hero closes in to 4,
  // while Fight keeps the target up to 5, so a small move of the monster does not cost it its
  // target.
  attackRangeLength = 0.8f * attack.rangLength;
  attackRangeWidth = 0.8f * attack.rangWidth;
  attackMinRange = attack.minDistance;
  protectRange = 3.5f;
  useInterval = 0.2f;
}

void HeroAI::InitState(HeroType position, Handle<Hero> owner) {
  hero = owner;
  heroType = position;
  if (heroType == HeroType::Warrior) {
    const Vec3 here = owner->GetNode().Position();
    // Has to precede the reading of bornPos below, so that the post itself lies at ground height.
    owner->GetNode().SetPosition({here.x, GameHelp::GroundHeight(), here.z});
  }
  BaseAI::Init(owner);
  bornPos = owner->GetNode().Position();
  rorate = glm::identity<Quat>();
  state = State::Idle;
  // Differs from Idle on purpose, so that the first idle animation counts as a change and is
  // played.
  lastAniState = State::Born;
  attackTarget = {};
  nextTime = 0;
}

void HeroAI::OnUpdate() {
  BaseAI::OnUpdate();
  if (heroType == HeroType::Archer)
    AI2();
  else
    AI();
}

Handle<orehold::BaseObject> HeroAI::FindAroundObject(Vec3 center, float length, float width) {
  return FindNearest(center, length, width, MaskOf(ObjectGroup::Monster), center);
}

Handle<orehold::BaseObject> HeroAI::FindFromWall() const {
  return FindAroundObject(Position(), searchRangeLength, 2 * searchRangeLength);
}

// ---- On the wall ----

void HeroAI::AI2() {
  if (state == State::Idle) {
    if (!HasTarget()) attackTarget = FindFromWall();
    if (HasTarget() && hero->HasSkillReady()) {
      Towards(TargetPosition());
      hero->GetPrioritySkill()->Play(attackTarget);
      state = State::Attack;
    }
    // For Attack this merely records the state, which makes the later return to Idle a change that
    // starts the idle animation again.
    ChangeAnimation(state);
  }
  if (state != State::Attack) return;
  if (!hero->IsPlayingSkill()) {
    state = State::Idle;
    return;
  }
  for (const Handle<Skill::MainSkill>& skill : hero->GetSkillEnumerator()) {
    if (!skill->IsPlaying()) continue;
    const Handle<orehold::BaseObject> chosen = skill->SelectObject();
    // A cast under way is redirected only if its chosen object can no longer be attacked. When the
    // search finds no other, the skill keeps the one it has.
    if (!chosen || chosen->CanBeAttacked()) continue;
    if (const Handle<orehold::BaseObject> next = FindFromWall()) skill->ChangeTarget(next);
  }
}

// ---- On the ground ----

void HeroAI::AI() {
  switch (state) {
    case State::Idle:
      return Guard();
    case State::Follow:
      return Follow();
    case State::Attack:
      return Fight();
    case State::MoveToBorn:
      return ReturnToPost();
    default:
      return;
  }
}

void HeroAI::Guard() {
  if (Time::Now() > nextTime && !HasTarget()) {
    // Limits the search to one per interval: after one at 10.0 the next can come only past 10.2.
    nextTime = Time::Now() + useInterval;
    const Vec3 here = Position();
    // The centre takes x from the post and z from the hero, so a hero drawn forward does not look
    // further ahead. With the post at x 2 and the hero at 4, a reach of 3.5 ends at 5.5, not 7.5.
    attackTarget = FindAroundObject({bornPos.x, here.y, here.z}, protectRange, 2 * protectRange);
  }
  if (attackTarget && hero->HasSkillReady()) {
    state = State::Follow;
    Follow();
  } else if (!attackTarget) {
    // No search is made on the way back. Once at the post, ReturnToPost sets Idle again and Guard
    // resumes looking.
    state = State::MoveToBorn;
    ReturnToPost();
  } else {
    ChangeAnimation(State::Idle);
  }
}

void HeroAI::Follow() {
  if (!attackTarget) {
    state = State::Idle;
    return;
  }
  MoveToRange(attackRangeLength, attackRangeWidth, TargetPosition());
  if (IsMove()) {
    state = State::Attack;
    Fight();
  } else {
    ChangeAnimation(State::Follow);
  }
}

void HeroAI::Fight() {
  if (hero->IsPlayingSkill()) return;
  // The target is kept only while it can be attacked and is within the full search range.
  // Otherwise a new one is sought around the hero itself, not around its post.
  const bool keep = HasTarget() && IsInRange(searchRangeLength, searchRangeWidth, TargetPosition());
  if (!keep) attackTarget = FindAroundObject(Position(), searchRangeLength, searchRangeWidth);
  if (!attackTarget) {
    state = State::Idle;
    return;
  }
  if (BackOff()) return;
  Strike();
}

bool HeroAI::BackOff() {
  const Vec3 foe = TargetPosition();
  const Vec3 here = Position();
  // Backing off aims at exactly the minimum distance, and the slack lets a landing a hair short of
  // it pass: for a minimum of 2, a distance of 1.99995 squares to about 3.9998, above the limit of
  // 3.9996. With a minimum of 0 the limit is negative, so the hero never backs off.
  if (GroundDistanceSqr(foe, here) >= attackMinRange * attackMinRange - kBackOffSlack) return false;
  Vec3 away{here.x - foe.x, 0, here.z - foe.z};
  // Right on top of it: step back towards the castle.
  if (SqrLength(away) <= kArrivedSqr) away = {-1, 0, 0};
  // Measured from the target, not from the hero: a foe at x 10, a hero at 11 and a minimum of 2
  // give a destination of 12.
  SetTarget(foe + Normalized(away) * attackMinRange);
  if (!IsMove()) return false;
  ChangeAnimation(State::Move);
  return true;
}

void HeroAI::Strike() {
  if (!hero->HasSkillReady()) {
    ChangeAnimation(State::Idle);
    return;
  }
  Towards(TargetPosition());
  hero->GetPrioritySkill()->Play(attackTarget);
  // The cast has its own animation, and standing must start again once it is over.
  lastAniState = State::Attack;
}

void HeroAI::ReturnToPost() {
  SetTarget(bornPos);
  // A true IsMove is taken as arrival. Until then the state stays MoveToBorn, and this method runs
  // again on the next update.
  if (!IsMove()) {
    ChangeAnimation(State::MoveToBorn);
    return;
  }
  GetNode().SetRotation(rorate);
  state = State::Idle;
  ChangeAnimation(State::Idle);
}

void HeroAI::ChangeAnimation(State next) {
  // The states call this on every update, so without this check a looping animation would be
  // started over each time.
  if (next == lastAniState) return;
  lastAniState = next;
  const Handle<SkeletonAnimation> rig = hero->Animation();
  if (!rig) return;
  switch (next) {
    case State::Idle:
      RiggetAnimationTool::PlayAnimation(rig, "idle", true, 1);
      break;
    case State::Move:
    case State::MoveToBorn:
    case State::Follow:
      RiggetAnimationTool::PlayAnimation(rig, "move", true,
                                         hero->Speed() / GameOtherConfig::Instance().monsterBaseMoveSpeed);
      break;
    default:
      break;
  }
}

void HeroAI::OnDrawGuides(Guides& guides) {
  guides.color = Color{0, 1, 1, 1};
  const bool ground = heroType == HeroType::Warrior;
  // The length counts to either side, so it is doubled, while the width is the whole extent. A
  // wall hero with a length of 5 gets a square of 10 by 10, matching what FindFromWall asks for.
  const float across = ground ? searchRangeWidth : 2 * searchRangeLength;
  guides.DrawWireBox(Position(), {2 * searchRangeLength, kGuideHeight, across});
}

}  // namespace orehold
