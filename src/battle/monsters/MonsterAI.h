#pragma once

#include "battle/castle/Battlefield.h"
#include "battle/objects/BaseAI.h"

namespace orehold {

class Monster;

/// A monster's brain. It makes for the castle, and fights whatever stands in its way.
class MonsterAI : public BaseAI {
 public:
  /// Idle is also the state in which it advances.
  enum class State { Born, Idle, Move, Attack, Dead, Pause, Finish };

  static void Describe(TypeBuilder<MonsterAI>&) {}

  /// It strikes from `reach`, but first walks a random bit closer, so that a crowd does not stand in one line.
  void SetReach(float reach);
  void InitState(Handle<Monster> owner);
  /// It runs back to where the waves come from, and vanishes there.
  void GoHome();
  void OnUpdate() override;

 private:
  void AI();
  void Advance();
  void Fight();
  void PlaySkill(Handle<orehold::BaseObject> victim);

  Handle<orehold::BaseObject> Victim() const { return targetObj ? targetObj : battlefield; }
  /// Heads for the place `dis` short of a point, and says whether it is there.
  bool MoveToPos(Vec3 point, float dis);
  Handle<orehold::BaseObject> FindFrontObject(float dis, float width) const;
  void ChangeAnimation(State next);

  float searchRange = 0;
  float searchWidth = 0.2f;
  float attackRange = 0;
  Handle<Battlefield> battlefield;
  /// Its last look at the castle's walls, from where it stands.
  Battlefield::Aim aim;
  /// What it has found in its way.
  Handle<orehold::BaseObject> targetObj;
  Vec3 homePos;
  Handle<Monster> monster;
  State state = State::Born;
  State lastAniState = State::Born;
};

}  // namespace orehold
