#pragma once

#include "battle/buffs/BaseBuff.h"

namespace orehold {

/// Takes every blow down to nothing.
class InvincibleBuff final : public BaseBuff {
 public:
  int OnDamage(int /*damage*/) const override { return 0; }
};

/// Shortens the cooldowns and quickens the blows by its share.
class AttackSpeed : public BaseBuff {
 public:
  float OnSkillCD(float cd) const override { return (1 - AtkSpeed) * cd; }
  float GetAtkSpeed(float speed) const override { return (1 + AtkSpeed) * speed; }
};

/// Holds back the waves while it lasts.
class StopMonsterCreate final : public BaseBuff {
 public:
  void OnUpdate() override;
  void OnDie() override;
};

/// Speeds up every line. There is one speed-up: the last to set it wins, and the one that ends sets it to nothing.
class ProuduceLineTurbo final : public BaseBuff {
 public:
  void OnActive() override;
  void OnUpdate() override;
  void OnDie() override;
};

/// Adds its share to the gold of every line, on top of any other.
class DoubleGold final : public BaseBuff {
 public:
  void OnActive() override;
  void OnDie() override;
};

/// Raises the attack by its share.
class ED final : public BaseBuff {
 public:
  int GetAtk(int atk) const override;
};

/// A creature grows, with more hit points and a harder blow, and shrinks back when it ends.
class BigBuff final : public BaseBuff {
 public:
  int GetAtk(int atk) const override;
  int GetMaxHP(int maxHp) const override;
  void OnActive() override;
  void OnUpgrade() override;
  void OnDie() override;

 private:
  /// Grants the share of the bearer's maximum hit points, as they are without this buff.
  void Grow();
  void ScaleTo(float size) const;

  float addS = 0;
  int addH = 0;
  int remainH = 0;
};

/// Heals a share of the maximum hit points each time its interval has passed.
class RespondHealth final : public BaseBuff {
 public:
  void OnActive() override;
  void OnUpdate() override;

 private:
  float t = 0;
};

/// Heals a share of the maximum hit points once.
class AddHpBuff final : public BaseBuff {
 public:
  void OnActive() override;
};

/// The castle's rage: every hero on the field gets the heroes' rage.
class CastleAtkSpeedBuff final : public BaseBuff {
 public:
  void OnActive() override;
};

/// The heroes' rage, which shows one effect on the ground and another on the wall.
class HeroAttackSpeed final : public AttackSpeed {
 public:
  void OnActive() override;
};

/// Heals the bearer by a share of its maximum hit points.
void HealShare(BaseObject& target, float share);

}  // namespace orehold
