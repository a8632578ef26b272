/*
 * Checks the roster panel: how heroes are spread over pages, what each card offers and how a swipe
 * settles. Cards are looked up by hero id, because unlocked heroes move to the front and a card's
 * place says little about whose it is. After a card is built, changes to the save reach it through
 * Refresh, through a message followed by a step, or through its own unlock.
 */
#include <fmt/format.h>

#include "PanelTest.h"
#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/heroes/HeroPanel.h"

namespace orehold {
namespace {

class Roster : public PanelTest {
 protected:
  Roster() {}

  static HeroData& Hero(int id) { return *HeroDataManager::Instance().GetHero(id); }
  static const HeroConfig& ConfigOf(int id) { return GameDataHelp::Instance().GetHeroConfig(id); }
  // Gives an empty handle when no card carries the id, so callers pass ids that the roster holds.
  static Handle<HeroItem> CardOf(Handle<HeroPanel> panel, int id) {
    for (const Handle<HeroItem> item : panel->Items()) {
      if (item->Hero_id() == id) return item;
    }
    return {};
  }
  static Handle<Node> Part(Handle<HeroItem> card, std::string_view path) { return card->GetNode().Find(path); }
  static std::string Count(Handle<HeroItem> card) {
    return Part(card, "Info/Fragments/Count")->GetComponent<Text>()->GetText();
  }
};

TEST_F(Roster, PagesTheHeroesNineToAPageWithTheUnlockedFirst) {
  const int heroes = GameDataHelp::Instance().GetHeroLength();
  // Unlocks the hero with the highest id, which would otherwise come last. Finding it on the first
  // card proves the sorting.
  Hero(heroes).is_unlock = true;
  Hero(heroes).star = 2;
  const Handle<HeroPanel> panel = Open<HeroPanel>();
  // Adding 8 before dividing by 9 rounds up: 9 heroes fill one page, as 17 / 9 is 1, while 10 need
  // a second, as 18 / 9 is 2.
  EXPECT_EQ(panel->MaxPage(), (heroes + 8) / 9);
  EXPECT_EQ(panel->Items()[0]->Hero_id(), heroes) << "the only unlocked hero leads";
  const Handle<Node> pages = panel->GetNode().Find("Roster/Content");
  ASSERT_EQ(pages->ChildCount(), panel->MaxPage());
  EXPECT_EQ(pages->Child(0)->ChildCount(), 9);
  // The last page holds what the full ones leave over: 13 heroes on two pages would put 13 - 9 = 4
  // there.
  EXPECT_EQ(pages->Child(pages->ChildCount() - 1)->ChildCount(), heroes - 9 * (panel->MaxPage() - 1));
  EXPECT_EQ(panel->GetNode().Find("Owned/Have")->GetComponent<Text>()->GetText(), "1");
}

TEST_F(Roster, OffersTheUnlockOnceTheFragmentsAreThere) {
  const int id = 1;
  // One fragment short, so the card offers its details and the direct call to unlock below has to
  // change nothing.
  Hero(id).unlock_debris = ConfigOf(id).itemNum - 1;
  Handle<HeroPanel> panel = Open<HeroPanel>();
  Handle<HeroItem> card = CardOf(panel, id);
  EXPECT_EQ(Count(card), fmt::format("{} / {}", ConfigOf(id).itemNum - 1, ConfigOf(id).itemNum));
  EXPECT_TRUE(Part(card, "Details")->IsActive());
  EXPECT_FALSE(Part(card, "Unlock")->IsActive());
  card->OnUnlock();
  EXPECT_FALSE(Hero(id).is_unlock);

  // Four more than needed. The unlock takes its price and turns the rest into star fragments.
  Hero(id).unlock_debris = ConfigOf(id).itemNum + 4;
  // The entry was changed behind the card's back, so the card has to be told to read it again.
  card->Refresh();
  EXPECT_TRUE(Part(card, "Unlock")->IsActive());
  EXPECT_FALSE(Part(card, "Details")->IsActive());
  card->OnUnlock();
  EXPECT_TRUE(Hero(id).is_unlock);
  EXPECT_EQ(Hero(id).star_debris, 4);
  EXPECT_FALSE(Part(card, "Locked")->IsActive());
  EXPECT_EQ(panel->GetNode().Find("Owned/Have")->GetComponent<Text>()->GetText(), "1");
}

TEST_F(Roster, ShowsTheTopStarInPlaceOfTheFragments) {
  Hero(2).is_unlock = true;
  Hero(2).star = 5;
  const Handle<HeroPanel> panel = Open<HeroPanel>();
  EXPECT_EQ(Count(CardOf(panel, 2)), "最高星级");
}

TEST_F(Roster, MarksAHeroThatCanRiseOnlyAfterAGoldOrHeroMessage) {
  Hero(1).is_unlock = true;
  Hero(1).star = 1;
  Hero(1).hero_level = 1;
  Player().SetHighestUnlockLevel(GameDataHelp::Instance().LineCount(), true);
  // Without gold the hero cannot rise, so the dot starts out hidden.
  Player().SetGold(0);
  const Handle<HeroPanel> panel = Open<HeroPanel>();
  const Handle<Node> dot = Part(CardOf(panel, 1), "Dot");
  EXPECT_FALSE(dot->IsActive());
  Player().AddGold(1e30);
  // The gold is there by now, yet this message does not make the card look at it. The dot has to
  // wait for the gold message below.
  SendMsg(MsgType::DiamondChange);
  Step();
  EXPECT_FALSE(dot->IsActive()) << "diamonds only re-check the revives";
  SendMsg(MsgType::GoldChange);
  Step();
  EXPECT_TRUE(dot->IsActive());
}

TEST_F(Roster, SnapsASwipeToTheNextPageAndAShortOneBack) {
  const Handle<HeroPanel> panel = Open<HeroPanel>();
  // With exactly two pages the resting positions are 0 and 1. With more pages the next one would
  // lie at a fraction and the values below would not hold.
  ASSERT_EQ(panel->MaxPage(), 2);
  const Handle<ScrollView> scroll = panel->GetNode().Find("Roster")->GetComponent<ScrollView>();
  panel->OnBeginDrag();
  // A short pull of 0.05 falls back to the first page, while 0.2 further down goes on to the
  // second. The turn thus needs far less than half the way.
  scroll->SetHorizontalPosition(0.05f);
  panel->OnEndDrag();
  RunFor(1);
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 0);
  panel->OnBeginDrag();
  scroll->SetHorizontalPosition(0.2f);
  panel->OnEndDrag();
  RunFor(1);
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 1);
  // The second point is lit, so the page marks follow the swipe as well.
  EXPECT_TRUE(panel->GetNode().Find("Points")->Child(1)->Child(0)->IsActive());
}

}  // namespace
}  // namespace orehold
