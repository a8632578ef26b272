/*
 * Takes heroes from fragments to a place on the castle wall, mostly through the same panels a
 * player uses. The saved records, the balances and the figures on the field are compared with the
 * hero configuration after each step, and a restart shows what was really saved. Fragments come
 * either ready in the save or from a shop chest. Placing a hero is shared by two tests and takes
 * whichever hero the choice panel offers first.
 */
#include <fmt/format.h>

#include "battle/heroes/Hero.h"
#include "battle/waves/CreatureManager.h"
#include "data/config/GameDataHelp.h"
#include "data/config/HeroRecords.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "foundation/messages/MsgCenter.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

constexpr int kHero = 1;

const HeroConfig& Hero() { return GameDataHelp::Instance().GetHeroConfig(kHero); }

/// Hero 1 holds fragments to spare; no other hero has any.
constexpr int kFragments = 1000;

SaveWith WithFragmentsForHeroOne() {
  // A list with one locked hero at level 1 and star 1. The doubled braces are fmt's way of writing
  // a plain brace; the two single pairs take the hero's number and its fragments.
  return SaveWith()
      .Raw(
          "key_hero_list", "HeroData[]",
          fmt::format(R"([{{"is_unlock": false, "hero_id": {}, "hero_level": 1, "star": 1, "hp": 0, "unlock_debris": {},
                          "star_debris": 0, "reviveTime": 0}}])",
                      kHero, kFragments))
      .Gold("100000")
      .Diamonds(1000)
      .Lines(1);
}

/// Opens the castle from the main screen and puts the first hero on offer on its first position.
void ChooseAHeroForTheFirstPosition(Playthrough& game) {
  // Expects the main screen to be free. Only the choice panel is waited away at the end, so a
  // caller can look at the castle's position straight after.
  game.Tap("HUDPanel.OnUpSkill");
  game.RunUntilShowing("CastlePanel");
  game.Tap("CastleItem.OnChooseHero");
  game.RunUntilShowing("HeroChoosePanel");
  game.Tap("HeroChooseItem.OnChoose");
  game.RunUntilGone("HeroChoosePanel", 5);
}

TEST(HeroRoad, UnlocksLevelsStarsAndPlacesAHeroByTapsAndKeepsItAfterARestart) {
  Playthrough game(WithFragmentsForHeroOne());
  const HeroConfig& hero = Hero();
  // The star checks below read the costs of row 1 and expect star 2, which only fits a hero that
  // starts at one star.
  ASSERT_EQ(hero.baseStar, 1);
  const double goldBefore = PlayerData::Instance().GetGold2();

  game.Tap("HUDPanel.OpenHero");
  game.RunUntilShowing("HeroPanel");
  game.Tap("HeroItem.OnUnlock");
  game.Step();
  // Kept across the later taps and read again after each one, so it relies on the record being
  // changed in place. After the restart the hero is fetched anew.
  const HeroData* data = HeroDataManager::Instance().GetHero(kHero);
  ASSERT_TRUE(data->is_unlock);
  // All the fragments sit on the locked hero at first. If the unlock cost 10, the other 990 would
  // move over to the star.
  EXPECT_EQ(data->star_debris, kFragments - hero.itemNum) << "what the unlock did not need goes to the star";
  EXPECT_FALSE(game.FindControl("HeroItem.OnUnlock")) << "no other hero has fragments";

  // The unlocked hero sorts to the front of the roster.
  game.Tap("HeroItem.OnHeroInfo");
  game.RunUntilShowing("HeroInfoPanel");
  game.Tap("HeroInfoPanel.OnGoldUpgradeBtn");
  game.Step();
  EXPECT_EQ(data->hero_level, 2);
  // Row 1 holds the price of going from level 1 to level 2, so the row is that of the level being
  // left.
  EXPECT_DOUBLE_EQ(PlayerData::Instance().GetGold2(), goldBefore - hero.growthConfig.Row(1).upgradeGold);

  game.Tap("Up", "HeroInfoPanel");
  game.Step();
  EXPECT_EQ(data->star, 2);
  EXPECT_EQ(data->star_debris, kFragments - hero.itemNum - hero.starConfig.Row(1).itemNum);
  EXPECT_EQ(PlayerData::Instance().GetDiamond(), 1000 - hero.starConfig.Row(1).diamod);

  game.Tap("HeroInfoPanel.OnClose");
  // Both panels are closed before the castle is opened, because the helper starts from a button of
  // the main screen.
  game.Tap("BaseUI.Hide", "HeroPanel");
  game.RunUntilGone("HeroPanel");
  ChooseAHeroForTheFirstPosition(game);
  EXPECT_TRUE(PlayerData::Instance().IsHeroUse(kHero));
  EXPECT_TRUE(game.FindControl("CastleItem.OnUnload")) << "the position now holds the hero";

  game.Restart();
  const HeroData* again = HeroDataManager::Instance().GetHero(kHero);
  EXPECT_TRUE(again->is_unlock);
  EXPECT_EQ(again->hero_level, 2);
  EXPECT_EQ(again->star, 2);
  EXPECT_TRUE(PlayerData::Instance().IsHeroUse(kHero));
  ForgiveMissingPanels(game);
}

TEST(HeroRoad, AHeroChosenForAMannedPositionTakesTheFigureOfTheOneBeforeOffTheWall) {
  // Heroes 1 and 3 are both archers, and the first position is an archer's.
  constexpr int kBefore = 1;
  constexpr int kAfter = 3;
  Playthrough game(SaveWith().Lines(1).Gold("100000"));
  game.RunUntilShowing("HUDPanel");
  HeroDataManager::Instance().UnLockHero(kBefore);
  HeroDataManager::Instance().UnLockHero(kAfter);
  // The position is saved first and announced second, so whoever handles the message finds the
  // list already up to date. Position 0 is the one the castle panel fills below.
  PlayerData::Instance().SaveHeroUseList(0, kBefore);
  SendMsg(MsgType::ChooseHero, {kBefore, 0});
  game.Step();

  ChooseAHeroForTheFirstPosition(game);
  game.Wait(1);

  const auto heroes = CreatureManager::Instance().GetHeros();
  ASSERT_EQ(heroes.size(), 1U) << "one position holds one figure";
  // The helper takes the first hero on offer, so this also shows that the hero already on the wall
  // was not offered again in front.
  EXPECT_EQ(heroes.front()->ID(), kAfter);
  EXPECT_EQ(PlayerData::Instance().LoadHeroUseList().at(0), kAfter);
  EXPECT_FALSE(PlayerData::Instance().IsHeroUse(kBefore));
  ForgiveMissingPanels(game);
}

TEST(HeroRoad, AShopChestBoughtWithVideosHandsItsFragmentsToTheRoster) {
  Playthrough game(SaveWith().Lines(1));
  // Sums both kinds of fragments over the whole roster. The total does not depend on which hero
  // the chest favours, nor on whether that hero is already unlocked.
  const auto fragments = [] {
    int sum = 0;
    for (const HeroData& hero : HeroDataManager::Instance().LoadHeroList())
      sum += hero.unlock_debris + hero.star_debris;
    return sum;
  };
  ASSERT_EQ(fragments(), 0);
  game.Tap("HUDPanel.OpenStore");
  game.RunUntilShowing("ShopPanel");
  // The reward comes after the third video, with eleven seconds let pass after each one.
  for (int video = 0; video < 3; ++video) {
    game.WatchVideo("ShopButton.OnAdBtn", "Chest1");
    game.Wait(11);
  }
  game.RunUntilShowing("GetPanel");
  game.Tap("BaseUI.Hide", "GetPanel");
  game.RunUntilGone("GetPanel");
  const int got = fragments();
  // What the chest holds is not fixed here, so any gain will do; the restart must then keep
  // exactly that sum.
  EXPECT_GT(got, 0);

  game.Restart();
  EXPECT_EQ(fragments(), got);
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
