/*
 * Gives each kind of buff what it does beyond showing an effect and running out. Some change
 * figures through the Get hooks, some act on the bearer's hit points, and some set values in
 * MagicProperty that the rest of the game shares. Whatever OnActive changes in shared state, OnDie
 * must take back. BuffControl calls OnUpdate once before OnActive, and several kinds here depend
 * on that order.
 */
#include "battle/buffs/BuffKinds.h"

#include <cmath>

#include "battle/buffs/BuffControl.h"
#include "battle/heroes/Hero.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/Creature.h"
#include "battle/waves/CreatureManager.h"
#include "economy/modifiers/MagicProperty.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/messages/MsgCenter.h"

namespace orehold {
namespace {

/// The rage that the castle's rage hands to each hero.
constexpr int kHeroRageBuff = 21;
constexpr std::string_view kRageSound = "Audio/Sound_CastleBuff_KuangBao_01";
constexpr float kGrowSeconds = 0.3f;

}  // namespace

void HealShare(BaseObject& target, float share) {
  // Rounds up, so a share of 0.05 of 250 heals 13 and a small share still heals at least 1.
  // Healing is a negative injury, which Battlefield::OnInjured does not pass through the damage
  // buffs.
  const int heal = Saturated(std::ceil(share * static_cast<float>(target.MaxHP())));
  target.OnInjured(-heal, 0);
}

void StopMonsterCreate::OnUpdate() {
  BaseBuff::OnUpdate();
  // Set again on each update, because another buff of this kind clears the flag for all when it
  // ends. On the last update it is set here and then cleared by OnDie.
  MagicProperty::SetStopMonsterCreate(true);
}

void StopMonsterCreate::OnDie() {
  BaseBuff::OnDie();
  MagicProperty::SetStopMonsterCreate(false);
}

void ProuduceLineTurbo::OnActive() {
  BaseBuff::OnActive();
  MagicProperty::SetBuffTurbo(Atk);
  SendMsg(MsgType::LineBuffChange);
}

void ProuduceLineTurbo::OnUpdate() {
  BaseBuff::OnUpdate();
  // Restores this buff's value after another has ended and set 0. No message goes out here; the
  // lines are told only at the start and the end.
  MagicProperty::SetBuffTurbo(Atk);
}

void ProuduceLineTurbo::OnDie() {
  BaseBuff::OnDie();
  MagicProperty::SetBuffTurbo(0);
  SendMsg(MsgType::LineBuffChange);
}

void DoubleGold::OnActive() {
  BaseBuff::OnActive();
  // Added, not set, so that several can run together: 0.5 and 1 give 1.5, and when the first ends
  // 1 remains.
  MagicProperty::SetBuffDoudleGold(MagicProperty::BuffDoudleGold() + Atk);
  SendMsg(MsgType::LineBuffChange);
}

void DoubleGold::OnDie() {
  BaseBuff::OnDie();
  MagicProperty::SetBuffDoudleGold(MagicProperty::BuffDoudleGold() - Atk);
  SendMsg(MsgType::LineBuffChange);
}

int ED::GetAtk(int atk) const { return Boosted(atk, Atk); }

int BigBuff::GetAtk(int atk) const { return Boosted(atk, Atk); }

// Adds nothing until OnActive has run, since addH starts at 0 though the buff already counts in
// the list.
int BigBuff::GetMaxHP(int maxHp) const { return SaturatedSum(maxHp, addH); }

void BigBuff::OnActive() {
  BaseBuff::OnActive();
  const Handle<Creature> creature = target.As<Creature>();
  if (!creature) return;
  // Kept as an amount and not a factor, so OnDie can subtract just what was added: size 1 with a
  // Scale of 0.5 gives 1.5, then 1 again.
  addS = creature->Scale() * Scale;
  Grow();
  creature->SetScale(creature->Scale() + addS);
  ScaleTo(creature->Scale());
}

void BigBuff::OnUpgrade() {
  if (target.As<Creature>()) Grow();
}

void BigBuff::Grow() {
  // MaxHP counts this buff's own addH, so it is zeroed first; otherwise each upgrade would take
  // its share of an already raised maximum.
  addH = 0;
  addH = Saturated(std::ceil(MaxHp * static_cast<float>(target->MaxHP())));
  // Remembered as the ceiling for the end. With 150 of 200 and a share of 0.5, the bearer goes to
  // 250; ending at 180 it falls to 150, ending at 120 it keeps 120.
  remainH = target->HP();
  target->SetHP(SaturatedSum(target->HP(), addH));
}

void BigBuff::OnDie() {
  BaseBuff::OnDie();
  const Handle<Creature> creature = target.As<Creature>();
  if (!creature) return;
  creature->SetHP(std::min(creature->HP(), remainH));
  creature->SetScale(creature->Scale() - addS);
  ScaleTo(creature->Scale());
}

void BigBuff::ScaleTo(float size) const { Tweens::Scale(target->GetNode(), Vec3(size), kGrowSeconds); }

void RespondHealth::OnActive() {
  BaseBuff::OnActive();
  // Drops the time counted by the update that ran just before the start.
  t = 0;
}

void RespondHealth::OnUpdate() {
  BaseBuff::OnUpdate();
  t += Time::Delta();
  if (t <= Interval || !target) return;
  // Starts from 0 and drops the excess, so there is at most one heal per update. With an interval
  // of 1 and steps of 0.4 it heals on every third.
  t = 0;
  HealShare(*target, Hp);
}

void AddHpBuff::OnActive() {
  BaseBuff::OnActive();
  if (target) HealShare(*target, Hp);
}

void CastleAtkSpeedBuff::OnActive() {
  BaseBuff::OnActive();
  const Handle<CreatureManager> field = CreatureManager::Existing();
  // Only heroes on the field at this moment are reached. Without a creature manager the list is
  // empty, and neither buff nor sound follows.
  const std::vector<Handle<Hero>> heroes = field ? field->GetHeros() : std::vector<Handle<Hero>>{};
  for (const Handle<Hero>& hero : heroes) hero->BuffControl()->AddBuff(kHeroRageBuff, hero);
  if (!heroes.empty()) SoundManager::Play(kRageSound);
}

void HeroAttackSpeed::OnActive() {
  // BaseBuff::OnActive is left out on purpose of the choice below: it would show effect 0 for
  // every hero.
  const Handle<Hero> hero = target.As<Hero>();
  if (Effcets.empty() || Effcets.front().empty() || !hero) return;
  // A warrior's position is on the ground before the walls; every other one is on them.
  ShowEffect(hero->HeroType() == HeroType::Warrior ? 0 : 1);
}

}  // namespace orehold
