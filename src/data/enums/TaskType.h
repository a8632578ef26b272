#pragma once

namespace orehold {

/// A kind of progress that tasks count.
enum class TaskType {
  UpCastle = 1,
  KillEnime = 2,
  UpPlayer = 3,
  TurnEveryReward = 4,
  KillBoss = 5,
  WatchAD = 6,
  UseSkill = 7,
  PassLevel = 8,
  UpMine = 9,
  UpSkill = 10,
  CompleteEveryDayTask = 11,
  UnlockMine = 12,
  BuyDiamond = 13,
  WatchIntAD = 14,
  DiamodAD = 15,
};

}  // namespace orehold
