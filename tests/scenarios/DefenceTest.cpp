#include "battle/castle/Battlefield.h"
#include "battle/heroes/Hero.h"
#include "battle/waves/CreatureManager.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "engine/core/Time.h"
#include "foundation/messages/MsgCenter.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

void Man(int hero, int position) {
  HeroDataManager::Instance().UnLockHero(hero);
  PlayerData::Instance().SaveHeroUseList(position, hero);
  SendMsg(MsgType::ChooseHero, {hero, position});
}

TEST(Defence, AnArcherAndAWarriorHoldTheCastleThroughTheFirstCheckpoint) {
  Playthrough game(SaveWith().Lines(1).CastleLevel(3));
  game.RunUntilShowing("HUDPanel");
  Man(1, 0);
  Man(2, 1);
  ASSERT_EQ(CreatureManager::Instance().GetHeros().size(), 2U);

  game.RunUntil([] { return PlayerData::Instance().GetCheckpoint() == 2; }, "the first checkpoint is passed", 240);
  // Its three groups come 4, 15 and 26 seconds after the start.
  EXPECT_GT(Time::Now(), 26);
  EXPECT_FALSE(game.Find<Battlefield>().HasFallen());
  EXPECT_GT(PlayerData::Instance().GetPlayerExp(), 0);
  ForgiveMissingPanels(game);
}

TEST(Defence, WhenTheCastleFallsTheMonstersWalkHomeAndItLiesInRuins) {
  Playthrough game(SaveWith().Lines(1).CastleHp(1));
  const Battlefield& castle = game.Find<Battlefield>();
  game.RunUntil([&castle] { return castle.HasFallen(); }, "the castle falls", 120);
  game.RunUntil([] { return CreatureManager::Instance().Count() == 0; }, "the field is empty", 30);
  EXPECT_EQ(PlayerData::Instance().GetCheckpoint(), 1);
  EXPECT_EQ(PlayerData::Instance().GetBattlefieldHP(), 0);
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
