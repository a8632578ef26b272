#pragma once

#include "battle/objects/GameProperty.h"
#include "battle/objects/ObjectGroup.h"
#include "engine/queries/Collider.h"
#include "engine/scene/Node.h"

namespace orehold {

class BuffControl;
class SkeletonAnimation;

/// Anything that takes part in a fight: it has figures and buffs, and can be aimed at and hit.
class BaseObject : public Component {
 public:
  static void Describe(TypeBuilder<BaseObject>& type);

  virtual void Init();

  virtual int HP() const { return objProperty->HP(); }
  virtual void SetHP(int value) { objProperty->SetHP(value); }
  bool IsDead() const { return HP() <= 0; }
  /// Without its buffs: each skill applies those to its own attack.
  int Atk() const { return objProperty->Atk(); }
  void SetAtk(int value) { objProperty->SetAtk(value); }

  // These three are read with their buffs and set without them.
  int MaxHP() const;
  void SetMaxHP(int value) { objProperty->SetMaxHp(value); }
  int Defend() const;
  void SetDefend(int value) { objProperty->SetDefend(value); }
  float Speed() const;
  void SetSpeed(float value) { objProperty->SetMoveSpeed(value); }

  // Absent before Init.
  Handle<orehold::BuffControl> BuffControl() const { return buffControl; }
  Handle<GameProperty> ObjProperty() const { return objProperty; }
  Handle<orehold::Collider> Collider() const { return collider; }

  /// Its rig, if it has one.
  virtual Handle<SkeletonAnimation> Animation() const = 0;
  virtual ObjectGroup Group() const = 0;
  /// A point to aim at.
  virtual Vec3 AttackedPos() const = 0;
  /// What the effects of hits hang from.
  virtual Handle<Node> AttackedNode() const = 0;
  /// The node that carries its figure.
  virtual Handle<Node> Root() const = 0;
  virtual bool CanBeAttacked() const = 0;
  /// Where a walker at `pos` first touches it, at the walker's height.
  virtual Vec3 GetNearestPos(Vec3 pos) const;

  /// Takes a hit, or heals when `hurt` is negative. A `flag` of 1 marks a heavy blow.
  virtual void OnInjured(int hurt, int flag) = 0;
  virtual void PlayHitAnimation() {}

 protected:
  void SetColliderLayer(int layer) { collider->GetNode().SetLayer(layer); }

  Handle<orehold::BuffControl> buffControl;
  Handle<GameProperty> objProperty;
  Handle<orehold::Collider> collider;
};

}  // namespace orehold
