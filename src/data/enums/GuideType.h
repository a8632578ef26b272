#pragma once

namespace orehold {

/// A chapter of the tutorial, as its bit in the saved set of finished chapters.
enum class GuideType {
  None = 0,
  AttackMonster = 1,
  LineUpgrade = 2,
  CastleUpgrade = 4,
  UnlockLine = 8,
  PlayerUpgrade = 16,
  UnlockTurnTable = 32,
  Reborn = 64,
  Dollar = 128,
  Hero = 256,
  MonsterDrop = 512,
  CastleDead = 1024,
  Skill = 2048,
  Boss = 4096,
  Chest = 8192,
};

}  // namespace orehold
