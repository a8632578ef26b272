/*
 * Ties a hero's figure to its roster entry: level, star and hit points are read from there, and
 * new hit points are written back. Set-up and upgrade follow a fixed order, since clamping the hit
 * points needs the maximum, and tuning the skills needs the attack. An injury passes through the
 * buffs to SetHP, and a fatal one goes on to Dead, the use list and a HeroDead message.
 */
#include "battle/heroes/Hero.h"

#include "battle/buffs/BuffControl.h"
#include "battle/heroes/HeroAI.h"
#include "battle/objects/BattleMath.h"
#include "battle/skills/MainSkill.h"
#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "economy/modifiers/MagicProperty.h"
#include "foundation/messages/MsgCenter.h"

namespace orehold {

OREHOLD_TYPE(Hero, Creature);

void Hero::Init(int heroId, orehold::HeroType heroClass, orehold::HeroType position) {
  Creature::Init();
  id = heroId;
  type = heroClass;
  isFixed = position;
  RefreshMaxHp();
  // The entry may hold more than the present maximum: 900 saved against 800 becomes 800, and SetHP
  // writes that back.
  SetHP(std::clamp(Entry().hp, 0, MaxHP()));
  SetSpeed(GameDataHelp::Instance().GetHeroConfig(id).baseSpeed);
  RefreshAtk();
  // Monsters never look up at the wall.
  SetColliderLayer(isFixed == HeroType::Archer ? kUntouchableLayer : LayerOf(ObjectGroup::Hero));
  state = State::Alive;
  LoadSkills();
  InitAI();
}

HeroData& Hero::Entry() const { return *HeroDataManager::Instance().GetHero(id); }

void Hero::RefreshMaxHp() {
  const HeroData& entry = Entry();
  SetMaxHP(Boosted(GameDataHelp::Instance().GetHeroHp(id, entry.hero_level, entry.star), MagicProperty::MaxHp()));
}

void Hero::RefreshAtk() {
  const HeroData& entry = Entry();
  SetAtk(GameDataHelp::Instance().GetHeroAtk(id, entry.hero_level, entry.star));
}

void Hero::LoadSkills() {
  const HeroData& entry = Entry();
  skills.clear();
  for (const int skill : GameDataHelp::Instance().GetHeroSkills(id, entry.hero_level, entry.star)) LoadSkill(skill);
  TuneSkills();
}

void Hero::TuneSkills() {
  for (const Handle<Skill::MainSkill>& skill : skills) {
    const SkillConfig& row = skill->Cfg();
    // Both values are worked out from the config row and the hero's attack, not from the last
    // result, so tuning again does not pile up bonuses. An atkSpeed of 1.5 with a modifier of 0.2
    // gives 1.8.
    skill->ModifyAtk(Boosted(SaturatedSum(Atk(), row.atk), MagicProperty::SkillHurt()));
    skill->ModifyAtkSpeed(row.atkSpeed * (MagicProperty::AtkSpeed() + 1));
  }
}

void Hero::InitAI() {
  heroAI = GetNode().GetOrAddComponent<HeroAI>();
  // The first skill supplies the ranges, so LoadSkills must have run before and found at least
  // one.
  heroAI->SetRanges(skills.front()->Cfg());
  heroAI->InitState(isFixed, this);
}

void Hero::OnUpgrade() {
  RefreshMaxHp();
  SetHP(std::clamp(Entry().hp, 0, ObjProperty()->MaxHp()));
  RefreshAtk();
  // Must come before LoadSkills, which by itself just empties the list.
  UnloadSkills();
  LoadSkills();
  buffControl->OnUpgrade();
}

void Hero::UpdateAttribute() {
  RefreshMaxHp();
  TuneSkills();
}

void Hero::UpdatePos(Vec3 pos) {
  GetNode().SetPosition(pos);
  if (isFixed == HeroType::Archer) heroAI->SetTarget(pos);
}

void Hero::SetHP(int value) {
  Creature::SetHP(value);
  Entry().hp = value;
  if (value <= 0) HeroDataManager::Instance().SetHeroHP(id, 0);
}

bool Hero::CanBeAttacked() const { return HP() > 0 && isFixed == HeroType::Warrior && IsActiveAndEnabled(); }

void Hero::OnInjured(int atk, int flag) {
  Creature::OnInjured(atk, flag);
  // Heroes on the wall leave here, and so does one without hit points, which keeps a later hit
  // from announcing the death again.
  if (!CanBeAttacked()) return;
  const int hurt = buffControl->OnDamage(atk);
  int shown = hurt;
  // A hit equal to the remaining hit points is already fatal. The number shown is then cut to what
  // was left: 50 against 30 shows 30, which is why it is read before SetHP(0).
  if (hurt < HP()) {
    SetHP(SaturatedSum(HP(), -std::int64_t{hurt}));
    PlayHitEffect();
    HeroDataManager::Instance().SetHeroHP(id, HP());
  } else {
    shown = HP();
    SetHP(0);
    Dead(false);
    PlayerData::Instance().RemoveHeroUseList(id);
    SendMsg(MsgType::HeroDead, {id});
  }
  PlayAtkInfoEffect(shown, flag);
}

void Hero::OnUpdate() {
  if (state != State::Dead && heroAI) heroAI->OnUpdate();
}

void Hero::Dead(bool immediately) {
  Creature::Dead(immediately);
  state = State::Dead;
  UnloadSkills();
}

}  // namespace orehold
