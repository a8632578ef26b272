/*
 * Lists the enumerators of the data enums by name for OREHOLD_ENUM, in the order of their headers.
 * An enumerator that is added or renamed there needs the same change here.
 */
#include "data/enums/ChestType.h"
#include "data/enums/GlobalProperty.h"
#include "data/enums/GuideType.h"
#include "data/enums/HeroType.h"
#include "data/enums/ItemType.h"
#include "data/enums/TaskState.h"
#include "data/enums/TaskType.h"
#include "engine/types/TypeBuilder.h"

namespace orehold {

OREHOLD_ENUM(ChestType, Shop, Fight);
OREHOLD_ENUM(GlobalProperty, GoldTurbo, MinerTurbo, SkillHurt, Heal, DiamondTurbo, Defend, HP, MaxHp, MoveSpeed,
             AtkSpeed, ExpTurbo, MonsterDropDiamond, Offline);
// A place in this list is not the value: UnlockLine stands at index 4 but is 8, since these
// enumerators are bits.
OREHOLD_ENUM(GuideType, None, AttackMonster, LineUpgrade, CastleUpgrade, UnlockLine, PlayerUpgrade, UnlockTurnTable,
             Reborn, Dollar, Hero, MonsterDrop, CastleDead, Skill, Boss, Chest);
OREHOLD_ENUM(HeroType, Warrior, Archer);
OREHOLD_ENUM(ItemType, Prop, Buff, Gold, Diamond, HeroDebris, Chest);
OREHOLD_ENUM(TaskState, None, Daily, Achievement);
OREHOLD_ENUM(TaskType, UpCastle, KillEnime, UpPlayer, TurnEveryReward, KillBoss, WatchAD, UseSkill, PassLevel, UpMine,
             UpSkill, CompleteEveryDayTask, UnlockMine, BuyDiamond, WatchIntAD, DiamodAD);

}  // namespace orehold
