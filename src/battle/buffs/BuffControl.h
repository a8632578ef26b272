#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/buffs/BaseBuff.h"

namespace orehold {

/// The buffs of one battle object, oldest first.
class BuffControl : public Component {
 public:
  static void Describe(TypeBuilder<BuffControl>&) {}

  /// False when it is refused. It counts in the figures at once, and is started by the next update.
  bool AddBuff(int buffId, Handle<BaseObject> target, Handle<BaseObject> attacker = {}, Vec3 attackerPos = {});

  // A figure after each buff in turn has had its say.
  int GetAtk(int atk) const { return Fold(atk, &BaseBuff::GetAtk); }
  int GetDefend(int defence) const { return Fold(defence, &BaseBuff::GetDefend); }
  int GetMaxHP(int maxHp) const { return Fold(maxHp, &BaseBuff::GetMaxHP); }
  float GetMoveSpeed(float speed) const { return Fold(speed, &BaseBuff::GetMoveSpeed); }
  float GetAtkSpeed(float speed) const { return Fold(speed, &BaseBuff::GetAtkSpeed); }
  float GetSkillCD(float cd) const { return Fold(cd, &BaseBuff::OnSkillCD); }
  int OnDamage(int damage) const { return Fold(damage, &BaseBuff::OnDamage); }

  void OnUpgrade();
  /// Goes on for as long as `visit` returns true.
  void Foreach(const std::function<bool(BaseBuff&)>& visit) const;

  bool CheckHasSuchBuff(int id) const { return FindEffect(id) != nullptr; }
  /// The first with that id, or null. Not to be kept past the frame.
  BaseBuff* FindEffect(int id) const;
  /// Marks the first only-one buff with that id to end.
  void RemoveBuff(int id);
  /// Marks the first with that id to end.
  void RemoveBuffId(int id);
  /// Takes it out at once without ending it, so that what it has done stays done.
  bool RemoveEffect(int id);
  /// Ends those that have started, and drops the rest.
  void Clear();

  /// The castle's lasting buffs, to and from the save.
  void SerializeBuff() const;
  void UnSerializeBuff(Handle<BaseObject> target);
  void ClearSerialize() const;

 private:
  void Update() override;

  template <class Figure>
  Figure Fold(Figure figure, Figure (BaseBuff::*apply)(Figure) const) const {
    for (const auto& buff : buffList) figure = (*buff.*apply)(figure);
    return figure;
  }

  /// Shared, because a buff that hurts may kill its bearer, which clears the list under its feet.
  std::vector<std::shared_ptr<BaseBuff>> buffList;
};

}  // namespace orehold
