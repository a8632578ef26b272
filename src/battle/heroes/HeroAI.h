#pragma once

#include "battle/objects/BaseAI.h"
#include "data/enums/HeroType.h"

namespace orehold {

class Hero;
struct SkillConfig;

/// A hero's brain. On the wall it stands and shoots; on the ground it leaves its post to fight, and then returns.
class HeroAI : public BaseAI {
 public:
  enum class State { Born, Idle, Move, MoveToBorn, Attack, Dead, Pause, Follow };

  static void Describe(TypeBuilder<HeroAI>&) {}

  /// Takes its reach from the hero's basic attack.
  void SetRanges(const SkillConfig& attack);
  /// Where the hero stands now becomes its post.
  void InitState(HeroType position, Handle<Hero> owner);
  void OnUpdate() override;

  void OnDrawGuides(Guides& guides) override;

 private:
  /// On the ground, and on the wall.
  void AI();
  void AI2();

  void Guard();
  void Follow();
  void Fight();
  void ReturnToPost();
  /// Whether it was too close to its target, and has got clear of it at this moment.
  bool BackOff();
  void Strike();

  bool HasTarget() const { return attackTarget && attackTarget->CanBeAttacked(); }
  Vec3 TargetPosition() const { return attackTarget->Root()->Position(); }
  static Handle<orehold::BaseObject> FindAroundObject(Vec3 center, float length, float width);
  Handle<orehold::BaseObject> FindFromWall() const;
  void ChangeAnimation(State next);

  float searchRangeLength = 0;
  float searchRangeWidth = 0;
  float attackRangeLength = 0;
  float attackRangeWidth = 0;
  float attackMinRange = 0;
  /// How far from its post it looks for monsters, and how often.
  float protectRange = 3.5f;
  float useInterval = 0.2f;

  HeroType heroType{};
  Handle<orehold::BaseObject> attackTarget;
  Vec3 bornPos;
  Quat rorate;
  State state = State::Born;
  State lastAniState = State::Born;
  Handle<Hero> hero;
  float nextTime = 0;
};

}  // namespace orehold
