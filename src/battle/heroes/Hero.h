#pragma once

#include "battle/objects/Creature.h"
#include "data/enums/HeroType.h"

namespace orehold {

class HeroAI;
struct HeroData;

/// A defender on one of the castle's positions. Its level and its wounds live in the roster, and outlast the figure.
class Hero : public Creature {
 public:
  static void Describe(TypeBuilder<Hero>&) {}

  using Creature::Init;
  /// `type` is its own class, and `isFixed` that of the position, which decides how it fights.
  void Init(int id, orehold::HeroType type, orehold::HeroType isFixed);

  int ID() const { return id; }
  /// That of its position.
  orehold::HeroType HeroType() const { return isFixed; }
  /// False once it has been killed or called off the field.
  bool IsAlive() const { return state == State::Alive; }

  /// It has gained a level.
  void OnUpgrade();
  /// The global modifiers have changed.
  void UpdateAttribute();
  /// Its position has moved with a new castle.
  void UpdatePos(Vec3 pos);

  void SetHP(int value) override;
  ObjectGroup Group() const override { return ObjectGroup::Hero; }
  /// Never on the wall.
  bool CanBeAttacked() const override;
  void OnInjured(int atk, int flag) override;
  void OnUpdate() override;
  void Dead(bool immediately) override;

 private:
  HeroData& Entry() const;
  void RefreshMaxHp();
  void RefreshAtk();
  void LoadSkills();
  void TuneSkills();
  void InitAI();

  int id = 0;
  orehold::HeroType type{};
  orehold::HeroType isFixed{};
  Handle<HeroAI> heroAI;
  State state = State::Alive;
};

}  // namespace orehold
