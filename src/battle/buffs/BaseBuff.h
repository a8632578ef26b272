#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/scene/Node.h"

namespace orehold {

class BaseObject;

/// A timed effect on a battle object, made from a row of the buff table. As it stands it only shows its effect and
/// runs out; each kind overrides what it changes.
class BaseBuff {
 public:
  virtual ~BaseBuff() = default;

  /// Null for a row whose type is no kind. Throws for an id outside the table.
  static std::unique_ptr<BaseBuff> CreateBuff(int buffID);
  static int GetBuffGroupID(int buffID);
  static int GetUniqueNum();

  virtual float OnSkillCD(float cd) const { return cd; }
  virtual int OnDamage(int damage) const { return damage; }
  /// Its hero has gained a level.
  virtual void OnUpgrade() {}
  virtual int GetAtk(int atk) const { return atk; }
  virtual int GetDefend(int defence) const { return defence; }
  virtual int GetMaxHP(int maxHp) const { return maxHp; }
  virtual float GetMoveSpeed(float speed) const { return speed; }
  virtual float GetAtkSpeed(float speed) const { return speed; }

  virtual void Init(Handle<BaseObject> bearer, Handle<BaseObject> giver);
  /// Takes over the time of a newcomer of its group.
  virtual void Mix(const BaseBuff& other) { Duration += other.Duration; }
  virtual void OnActive();
  /// The first comes just before OnActive.
  virtual void OnUpdate();
  virtual void OnDie();

  float Remain() const { return Duration - passTime; }
  /// No more than its duration.
  void ModifyRemainTime(float remain) { passTime = std::max(Duration - remain, 0.0f); }

  /// Its list ends it at the next update.
  bool IsDie = false;
  bool IsActive = false;
  /// On the castle it outlasts a restart.
  bool Persist = false;
  int UniqueID = 0;
  int ID = 0;
  int GroupID = 0;
  int Type = 0;

  // What a newcomer of its group does: lengthen it, be refused, or end it.
  bool IsMix = false;
  bool KeepOld = false;
  bool IsOnlyOne = false;

  float Duration = 0;
  float Interval = 0;
  // Shares of one, of which each kind reads its own.
  float Hp = 0;
  float MoveSpeed = 0;
  float AtkSpeed = 0;
  float Atk = 0;
  float Scale = 0;
  float Defense = 0;
  float MaxHp = 0;

  int StandInID = 0;
  std::span<const std::string> Effcets;
  Vec3 AttackerPos;

 protected:
  /// Hangs one of its effects on its bearer until it ends. Nothing happens when the row has no such effect.
  void ShowEffect(std::size_t index);

  Handle<BaseObject> target;
  Handle<BaseObject> attacker;
  std::string name;

 private:
  float passTime = 0;
  Handle<Node> effect;
};

}  // namespace orehold
