#pragma once

#include <vector>

#include "battle/buffs/BuffControl.h"
#include "battle/objects/Creature.h"
#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "support/EngineTest.h"

namespace orehold {

/// A creature of either side that keeps its hit points and remembers its blows.
class Dummy : public Creature {
 public:
  static void Describe(TypeBuilder<Dummy>&) {}

  ObjectGroup Group() const override { return group; }
  bool CanBeAttacked() const override { return attackable; }
  void OnInjured(int hurt, int flag) override {
    Creature::OnInjured(hurt, flag);
    const int taken = hurt > 0 ? BuffControl()->OnDamage(hurt) : hurt;
    blows.push_back(taken);
    SetHP(std::min(HP() - taken, MaxHP()));
  }
  using Creature::LoadSkill;

  ObjectGroup group = ObjectGroup::Monster;
  bool attackable = true;
  std::vector<int> blows;
};

/// A small field to fight on: creatures with a rig of a few short moves, and the tables as packed.
class BattleTest : public EngineTest {
 protected:
  BattleTest();

  /// Stands on the ground at `pos`, with full health, a one-unit box and the nodes that skills look for.
  Handle<Dummy> MakeCreature(ObjectGroup group, Vec3 pos = {}, int hp = 100);

  /// Lets a case set the numbers that it is about, whatever the balance says.
  static BuffConfig& Buff(int id) { return const_cast<BuffConfig&>(GameDataHelp::Instance().GetBuffConfig(id)); }
  static SkillConfig& SkillRow(int id) { return const_cast<SkillConfig&>(GameDataHelp::Instance().GetSkillConfig(id)); }
  /// Rewrites a row of the buff table as a buff of this kind, with no effect and in a group of its own.
  static BuffConfig& BuffRow(int id, int type, float duration = 10);

  static constexpr float kFrame = 1.0f / 30;
};

}  // namespace orehold
