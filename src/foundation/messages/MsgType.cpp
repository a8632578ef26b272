/*
 * Lists the message values for the type system, so that they can be handled by name as well as by
 * number.
 */
#include "foundation/messages/MsgType.h"

#include "engine/types/TypeBuilder.h"

namespace orehold {

// The names repeat the enumerators of the header in the same order, so a message added there has
// to be added here too.
OREHOLD_ENUM(MsgType, BattlefieldUpgrade, SummonerUpgrade, BattlefieldSkillUpgrade, ExpChange, PlayerUpgrade,
             PlayerUpgradeAwardAD, PlayerUpgradeAwardGet, GoldChange, HpChange, DeadComplete, Revive, ProduceRevive,
             GameStart, StoryStop, CreateStoryMonster, StorySkip, UnlockLine, ReviveLine, LineBuffChange,
             FetterDiamondChange, FetterAutoCollect, HandleTip, MonsterDead, HeroDead, BattlefieldDead, DiamondChange,
             ItemChange, Reborn, RebornChange, GroupBegin, BuffEvent, KillBoss, TaskComplete, TaskEvent, TaskCanGet,
             ChooseHero, UnLoadHero, UnlockHero, UpHeroLevel, UpHeroStar, PassLevel, FlyGold, MagicPropertyChange);

}  // namespace orehold
