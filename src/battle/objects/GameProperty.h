/*
 * Stores a battle object's raw numbers and nothing more. The setters check no limits and leave the
 * other figures alone, so a caller that starts a new life has to set both the hit points and their
 * maximum, as Monster::Init does.
 */
#pragma once

#include "engine/scene/Component.h"

namespace orehold {

/// A battle object's figures before its buffs have had their say.
class GameProperty : public Component {
 public:
  static void Describe(TypeBuilder<GameProperty>& type);

  int Defend() const { return defend; }
  void SetDefend(int value) { defend = value; }
  int Atk() const { return atk; }
  void SetAtk(int value) { atk = value; }
  int HP() const { return hp; }
  void SetHP(int value) { hp = value; }
  int MaxHp() const { return maxHp; }
  void SetMaxHp(int value) { maxHp = value; }
  /// World units a second.
  float MoveSpeed() const { return moveSpeed; }
  void SetMoveSpeed(float value) { moveSpeed = value; }
  float AtkSpeed() const { return atkSpeed; }
  void SetAtkSpeed(float value) { atkSpeed = value; }

 private:
  int maxHp = 0;
  int hp = 0;
  int defend = 0;
  int atk = 0;
  float atkSpeed = 0;
  float moveSpeed = 0;
  float heal = 0;
  float skillHurt = 0;
};

}  // namespace orehold
