/*
 * Drives a monster from its spawn to the castle, and home again once the castle has fallen. Each
 * update first takes a step towards the target set earlier, then decides what comes next. Advance
 * walks until the victim is within attackRange and hands over to Fight, which hands back when the
 * victim is lost or lies beyond searchRange. GoHome leaves that cycle for good until InitState
 * starts a new life.
 */
#include "battle/monsters/MonsterAI.h"

#include "battle/castle/Battlefield.h"
#include "battle/monsters/Monster.h"
#include "battle/objects/BattleMath.h"
#include "battle/skills/MainSkill.h"
#include "battle/waves/CreatureManager.h"
#include "battle/world/GameWorld.h"
#include "data/config/GameOtherConfig.h"
#include "engine/core/Random.h"
#include "foundation/presentation/RiggetAnimationTool.h"

namespace orehold {
namespace {

/// How near home counts as there.
constexpr float kHomeReach = 0.1f;
/// The most that a monster walks inside its reach, as a share of it and in world units.
constexpr float kCloserShare = 0.4f;
constexpr float kCloserMost = 0.5f;
/// How far a shot at the castle may stray from the point nearest the shooter.
constexpr float kAimScatter = 0.5f;
// It is added to a squared distance, and absorbs small rounding when the random step closer is
// almost zero.
constexpr float kReachSlack = 0.0001f;

Handle<Battlefield> TheCastle() {
  if (const Handle<GameWorld> world = GameWorld::Existing())
    if (const Handle<Battlefield> castle = world->Battlefield()) return castle;
  return Service<Scene>().FindComponent<Battlefield>();
}

}  // namespace

OREHOLD_TYPE(MonsterAI, BaseAI);

void MonsterAI::SetReach(float reach) {
  // With a reach of 5 and a draw of 0.4 the share gives 2, which is cut to 0.5: it walks up to 4.5
  // but goes on fighting out to 5. The gap keeps small shifts from ending a fight.
  const float closer = std::min(reach * Random().Range(0.0f, kCloserShare), kCloserMost);
  attackRange = reach - closer;
  searchRange = reach;
}

void MonsterAI::InitState(Handle<Monster> owner) {
  monster = owner;
  BaseAI::Init(owner);
  state = State::Idle;
  // Advance and Fight ask only for Idle or Move, so Born makes the first request count as a
  // change.
  lastAniState = State::Born;
  battlefield = TheCastle();
  targetObj = {};
}

void MonsterAI::GoHome() {
  state = State::Finish;
  homePos = CreatureManager::Instance().GetMonsterHomePos(Position());
  monster->SetSpeed(GameOtherConfig::Instance().monsterSpeed);
  // It turns for home at once, not a step later.
  MoveToPos(homePos, kHomeReach);
  // The animation is started directly, because ChangeAnimation would skip a monster that is
  // already walking and leave it at the playback rate of its old speed.
  lastAniState = State::Move;
  if (const Handle<SkeletonAnimation> rig = monster->Animation())
    RiggetAnimationTool::PlayAnimation(rig, "move", true,
                                       monster->Speed() / GameOtherConfig::Instance().monsterBaseMoveSpeed);
}

void MonsterAI::OnUpdate() {
  if (state == State::Dead) return;
  BaseAI::OnUpdate();
  AI();
}

void MonsterAI::AI() {
  if (state == State::Finish) {
    if (MoveToPos(homePos, kHomeReach)) {
      // Dead does not call OnDie, so reaching home yields neither experience nor an item.
      monster->Dead(true);
      state = State::Dead;
    }
    return;
  }
  if (targetObj && !targetObj->CanBeAttacked()) targetObj = {};
  if (state == State::Idle) Advance();
  // This is a second test and not an else, so a monster that has just arrived can strike in the
  // same update.
  if (state == State::Attack) Fight();
}

void MonsterAI::Advance() {
  if (monster->IsInFightRange() && !targetObj) targetObj = FindFrontObject(searchRange, searchWidth);
  const Handle<orehold::BaseObject> victim = Victim();
  if (!victim) {
    // Nothing to attack at all: it stands where it is.
    StopMove();
    ChangeAnimation(State::Idle);
    return;
  }
  if (MoveToPos(victim->GetNearestPos(Position()), attackRange))
    state = State::Attack;
  else
    ChangeAnimation(State::Move);
}

void MonsterAI::Fight() {
  if (monster->IsPlayingSkill()) return;
  const Handle<orehold::BaseObject> victim = Victim();
  if (!victim) {
    state = State::Idle;
    return;
  }
  const Vec3 here = Position();
  // The castle is asked through its own overload, which takes the stored aim along.
  const Vec3 nearest = victim == battlefield ? battlefield->GetNearestPos(here, aim) : victim->GetNearestPos(here);
  if (GroundDistanceSqr(here, nearest) > searchRange * searchRange + kReachSlack) {
    state = State::Idle;
    return;
  }
  if (!monster->HasSkillReady()) {
    ChangeAnimation(State::Idle);
    return;
  }
  PlaySkill(victim);
  // The skill starts without ChangeAnimation, so this makes the next Idle or Move count as a
  // change.
  lastAniState = State::Attack;
}

void MonsterAI::PlaySkill(Handle<orehold::BaseObject> victim) {
  const Handle<Skill::MainSkill> skill = monster->GetPrioritySkill();
  if (victim != battlefield) {
    const Vec3 point = victim->AttackedNode()->Position();
    skill->Play(victim, point);
    Towards(point);
    return;
  }
  Vec3 point = victim->GetNearestPos(monster->Shoot()->Position());
  if (skill->RandomSelectPos()) {
    const float dy = Random().Range(-kAimScatter, kAimScatter);
    const float dz = Random().Range(-kAimScatter, kAimScatter);
    point = victim->GetNearestPos(point + Vec3{0, dy, dz});
  }
  skill->Play(point);
  Towards(point);
}

bool MonsterAI::MoveToPos(Vec3 point, float dis) {
  const Vec3 here = Position();
  // Only the ground distance matters. From 10 away with `dis` 4 the target lies 6 ahead; from 3
  // away the min gives 3, so the target is where it stands and it never backs off.
  const Vec3 goal{point.x, here.y, point.z};
  const Vec3 way = goal - here;
  SetTarget(goal - Normalized(way) * std::min(glm::length(way), dis));
  return IsMove();
}

Handle<orehold::BaseObject> MonsterAI::FindFrontObject(float dis, float width) const {
  const Vec3 root = monster->Root()->Position();
  // FindNearest reaches `length` both ways from the centre, so half of `dis` ahead covers the
  // strip from the root to `dis` in front, and nothing behind.
  const Vec3 centre = root + monster->GetNode().Right() * (dis / 2);
  constexpr int kMask = MaskOf(ObjectGroup::Battlefiled) | MaskOf(ObjectGroup::Hero);
  return FindNearest(centre, dis / 2, width, kMask, root);
}

void MonsterAI::ChangeAnimation(State next) {
  // Without this the loop would start afresh on each update.
  if (next == lastAniState) return;
  lastAniState = next;
  const Handle<SkeletonAnimation> rig = monster->Animation();
  if (!rig) return;
  if (next == State::Move)
    RiggetAnimationTool::PlayAnimation(rig, "move", true,
                                       monster->Speed() / GameOtherConfig::Instance().monsterBaseMoveSpeed);
  else if (next == State::Idle)
    RiggetAnimationTool::PlayAnimation(rig, "idle", true, 1);
}

}  // namespace orehold
