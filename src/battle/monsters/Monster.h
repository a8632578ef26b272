#pragma once

#include "battle/objects/Creature.h"

namespace orehold {

class MonsterAI;

/// An attacker. It leaves experience behind when it dies, and sometimes an item.
class Monster : public Creature {
 public:
  static void Describe(TypeBuilder<Monster>&) {}

  using Creature::Init;
  /// It needs at least one skill, the first of which gives it its reach.
  virtual void Init(int hp, int atk, float speed, const std::vector<int>& skillIDs, int exp);
  /// Reports what its death has earned.
  virtual void OnDie();
  /// The castle has fallen: it stops fighting and walks home.
  virtual void Win();

  int Exp() const { return exp; }

  ObjectGroup Group() const override { return ObjectGroup::Monster; }
  bool CanBeAttacked() const override { return HP() > 0 && IsActiveAndEnabled() && IsInFightRange(); }
  void OnInjured(int atk, int flag) override;
  void OnUpdate() override;
  void Dead(bool immediately) override;

 protected:
  void ReportDeath(int itemID, int count, bool canAD) const;

 private:
  int exp = 0;
  State state = State::Alive;
  Handle<MonsterAI> monsterAI;
};

}  // namespace orehold
