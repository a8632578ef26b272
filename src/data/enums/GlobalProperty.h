#pragma once

namespace orehold {

/// What a reborn buff or a fetter line improves.
enum class GlobalProperty {
  GoldTurbo = 1,
  MinerTurbo = 2,
  SkillHurt = 3,
  Heal = 4,
  DiamondTurbo = 5,
  Defend = 6,
  HP = 7,
  MaxHp = 8,
  MoveSpeed = 9,
  AtkSpeed = 10,
  ExpTurbo = 11,
  MonsterDropDiamond = 12,
  Offline = 13,
};

}  // namespace orehold
