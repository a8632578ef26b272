#pragma once

#include <map>

#include "data/enums/GlobalProperty.h"
#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

class Args;
enum class MsgType;

/// The game-wide bonuses of reborn buffs and fetter lines, summed by kind, and the values that timed buffs set.
class MagicProperty : public MonoSingleton<MagicProperty> {
 public:
  /// One bonus, in ten-thousandths; an Offline one is in hundredths of a minute.
  struct Info {
    GlobalProperty property{};
    int value = 0;
  };
  /// Where a bonus comes from.
  enum class Type { Reborn = 1, Line = 2 };

  // The sums as of the last recompute, which MagicPropertyChange announces. All but Offline are fractions.
  static float RebornGoldTurbo() { return Shared().sums.goldTurbo; }
  static float MinerTurbo() { return Shared().sums.minerTurbo; }
  static float DiamondTurbo() { return Shared().sums.diamondTurbo; }
  static float Heal() { return Shared().sums.heal; }
  static float SkillHurt() { return Shared().sums.skillHurt; }
  static float MaxHp() { return Shared().sums.maxHp; }
  static float AtkSpeed() { return Shared().sums.atkSpeed; }
  static float ExpTurbo() { return Shared().sums.expTurbo; }
  static float Offline() { return Shared().sums.offline; }

  // The timed values count at once. Whoever sets one of the first two sends LineBuffChange.
  static float BuffTurbo() { return Shared().buffTurbo; }
  static void SetBuffTurbo(float value) { Shared().buffTurbo = value; }
  static float BuffDoudleGold() { return Shared().buffDoudleGold; }
  static void SetBuffDoudleGold(float value) { Shared().buffDoudleGold = value; }
  static bool StopMonsterCreate() { return Shared().stopMonsterCreate; }
  static void SetStopMonsterCreate(bool value) { Shared().stopMonsterCreate = value; }

  /// Gives a fetter line the bonus of a FetterLineAttConfig row, or with -1 takes its bonus away.
  static void FetterLineModify(int fetterID, int id);

  /// Enters the reborn buffs that the player owns.
  void Begin();
  void RebronModify(int id);
  /// Once a frame: heals the castle each second, and recomputes the sums when a bonus has changed.
  void Run();

 private:
  struct Sums {
    float goldTurbo = 0, diamondTurbo = 0, heal = 0, minerTurbo = 0, skillHurt = 0, expTurbo = 0, maxHp = 0;
    float atkSpeed = 0, offline = 0;
  };
  struct State {
    std::map<int, Info> atts;
    bool change = false;
    Sums sums;
    float buffTurbo = 0;
    float buffDoudleGold = 0;
    bool stopMonsterCreate = false;
  };

  static State& Shared() { return Service<State>(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnRebornItemChange(MsgType, const Args& arguments);
  void UpdateAtt();

  /// The whole second of game time after which it may heal again.
  int last = 0;
};

}  // namespace orehold
