/*
 * Sets a monster up from its wave figures, applies hits to it, and reports what its death earns.
 * Init fills in the figures, skills and brain in that order, as the brain's reach comes from the
 * first skill. A deadly hit runs Dead and then OnDie, whereas a monster that walks home after Win
 * ends in Dead alone and earns nothing.
 */
#include "battle/monsters/Monster.h"

#include "battle/buffs/BuffControl.h"
#include "battle/monsters/MonsterAI.h"
#include "battle/objects/BattleMath.h"
#include "battle/skills/MainSkill.h"
#include "battle/waves/CreatureManager.h"
#include "data/enums/TaskType.h"
#include "engine/core/Random.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"
#include "foundation/messages/MsgCenter.h"

namespace orehold {
namespace {

/// How far from its place in the formation a monster may stand, either way.
constexpr float kScatter = 0.5f;

}  // namespace

OREHOLD_TYPE(Monster, Creature);

void Monster::Init(int hp, int atk, float speed, const std::vector<int>& skillIDs, int earned) {
  // This creates the property and buff components that the setters below write to, so it comes
  // first.
  Creature::Init();
  exp = earned;
  SetSpeed(speed);
  SetAtk(atk);
  ObjProperty()->SetHP(hp);
  SetMaxHP(hp);

  if (renderer) renderer->SetEnabled(true);
  state = State::Alive;
  GetNode().SetRight({-1, 0, 0});
  // Dead moved the collider to the untouchable layer, so a reused figure could not be hit without
  // this.
  SetColliderLayer(LayerOf(ObjectGroup::Monster));

  skills.clear();
  for (const int id : skillIDs) {
    Skill::MainSkill& skill = LoadSkill(id);
    skill.ModifyAtk(SaturatedSum(skill.Cfg().atk, atk));
  }

  const float dx = Random().Range(-kScatter, kScatter);
  const float dz = Random().Range(-kScatter, kScatter);
  // The brain takes the current position as its first target, so the scatter has to happen before
  // InitState.
  GetNode().SetPosition(GetNode().Position() + Vec3{dx, 0, dz});

  monsterAI = GetNode().GetOrAddComponent<MonsterAI>();
  monsterAI->SetReach(skills.front()->RangLength());
  monsterAI->InitState(this);
}

void Monster::OnInjured(int atk, int flag) {
  Creature::OnInjured(atk, flag);
  int hurt = atk;
  if (atk >= 1) hurt = buffControl->OnDamage(std::max(1, atk - Defend()));
  // A monster already at zero HP stops here, so a second hit cannot report its death twice.
  if (!CanBeAttacked()) return;
  int shown = hurt;
  if (hurt < HP()) {
    SetHP(SaturatedSum(HP(), -std::int64_t{hurt}));
    PlayHitEffect();
  } else {
    // The number shown is what was really lost: a hit of 40 on 30 HP shows 30.
    shown = HP();
    SetHP(0);
    Dead(false);
    OnDie();
    SendMsg(MsgType::TaskEvent, {TaskType::KillEnime});
  }
  PlayAtkInfoEffect(shown, flag);
}

void Monster::OnUpdate() {
  // A figure whose skills failed to load has no brain, and stands still.
  if (state != State::Dead && monsterAI) monsterAI->OnUpdate();
}

void Monster::Dead(bool immediately) {
  Creature::Dead(immediately);
  state = State::Dead;
  UnloadSkills();
}

void Monster::OnDie() {
  const CreatureManager::Drop drop = CreatureManager::Instance().GetMonsterDrop();
  ReportDeath(drop.id, drop.count, false);
}

void Monster::ReportDeath(int itemID, int count, bool canAD) const {
  const Handle<Camera> camera = Camera::Main();
  const Vec3 screen = camera ? camera->WorldToScreenPoint(GetNode().Position()) : Vec3{};
  SendMsg(MsgType::MonsterDead, {screen, exp, 0, itemID, count, canAD});
}

void Monster::Win() {
  state = State::Finish;
  UnloadSkills();
  monsterAI->GoHome();
}

}  // namespace orehold
