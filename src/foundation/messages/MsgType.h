#pragma once

namespace orehold {

/// The game's messages, each with the values that it carries.
enum class MsgType {
  BattlefieldUpgrade,
  SummonerUpgrade,  ///< int line id
  BattlefieldSkillUpgrade,
  ExpChange,
  PlayerUpgrade,
  PlayerUpgradeAwardAD,  ///< int level reward id
  PlayerUpgradeAwardGet,
  GoldChange,
  HpChange,  ///< int castle hit points, int their maximum
  DeadComplete,
  Revive,  ///< bool after a video
  ProduceRevive,
  GameStart,
  StoryStop,
  CreateStoryMonster,  ///< Handle<StoryMonstory>
  StorySkip,
  UnlockLine,  ///< int line id
  ReviveLine,
  LineBuffChange,
  FetterDiamondChange,
  FetterAutoCollect,
  HandleTip,
  MonsterDead,  ///< Vec3 on screen, int experience, int 0, int item id, int count, bool a video may double it
  HeroDead,     ///< int hero id
  BattlefieldDead,
  DiamondChange,
  ItemChange,  ///< int item id, any number of them
  Reborn,
  RebornChange,  ///< int reborn buff id
  GroupBegin,
  BuffEvent,  ///< int buff slot, from 1
  KillBoss,
  TaskComplete,
  TaskEvent,  ///< TaskType, optionally int amount
  TaskCanGet,
  ChooseHero,   ///< int hero id, int position id
  UnLoadHero,   ///< int hero id, int position id
  UnlockHero,   ///< int hero id
  UpHeroLevel,  ///< int hero id
  UpHeroStar,   ///< int hero id
  PassLevel,
  FlyGold,  ///< int 1 for gold or 2 for diamonds
  MagicPropertyChange,
};

inline constexpr int kMsgTypeCount = static_cast<int>(MsgType::MagicPropertyChange) + 1;

}  // namespace orehold
