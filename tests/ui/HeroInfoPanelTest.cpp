/*
 * Opens the detail panel of one hero and checks how it pages through the roster, sells levels for
 * gold and raises stars. Two limits work together: a star's row in the table caps the hero's
 * level, and only the next star lifts that cap. The tests therefore set star and level as a pair
 * before opening, then call the panel's handlers and compare both the roster entry and the shown
 * text.
 */
#include "PanelTest.h"
#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/heroes/HeroInfoPanel.h"

namespace orehold {
namespace {

class HeroDetail : public PanelTest {
 protected:
  HeroDetail() {}

  static HeroData& Hero(int id) { return *HeroDataManager::Instance().GetHero(id); }
  static const HeroConfig& ConfigOf(int id) { return GameDataHelp::Instance().GetHeroConfig(id); }
  // Passes the hero's id as the panel's argument and shows it on layer 5.
  Handle<HeroInfoPanel> Show(int id) { return Open<HeroInfoPanel>({id}, 5); }
  static std::string TextOf(Handle<BaseUI> panel, std::string_view path) {
    return panel->GetNode().Find(path)->GetComponent<Text>()->GetText();
  }
  static bool Shown(Handle<BaseUI> panel, std::string_view path) { return panel->GetNode().Find(path)->IsActive(); }
  // Sets the roster entry directly, at no cost. The level is not checked against the star's limit,
  // so the caller has to pick a pair that fits.
  static void Raise(int id, int star, int level) {
    Hero(id).is_unlock = true;
    Hero(id).star = star;
    Hero(id).hero_level = level;
  }
};

TEST_F(HeroDetail, StepsThroughTheRosterWithWrapAround) {
  Raise(4, 2, 1);
  const Handle<HeroInfoPanel> panel = Show(4);
  const std::vector<HeroInfoPanel::Info>& order = HeroInfoPanel::Heros();
  EXPECT_EQ(order.front().cfg->id, 4) << "the unlocked hero leads";
  // Hero 4 is at the front of the order, so one step back wraps to the last hero, and the step
  // forward after it wraps to the front again.
  panel->OnPre();
  EXPECT_EQ(panel->HeroId(), order.back().cfg->id);
  panel->OnNext();
  EXPECT_EQ(panel->HeroId(), 4);
  EXPECT_EQ(TextOf(panel, "Stage/Name/Text"), ConfigOf(4).name);
  EXPECT_EQ(panel->GetNode().Find("Stage/Figure")->ChildCount(), 1) << "one figure at a time";
  panel->OnClose();
  // Closing also removes the figure, so none is left under the stage for the next opening.
  EXPECT_EQ(panel->GetNode().Find("Stage/Figure")->ChildCount(), 0);
}

TEST_F(HeroDetail, WaitsForAStarAtTheStarsLevelLimit) {
  const int limit = ConfigOf(1).starConfig.Row(1).levelLimit;
  Raise(1, 1, limit);
  // More gold than a level costs, so the star's limit is the only thing left to refuse the
  // upgrade. The refusal shows a toast and leaves the level as it was.
  Player().AddGold(1e30);
  const Handle<HeroInfoPanel> panel = Show(1);
  EXPECT_TRUE(Shown(panel, "Upgrade/StarFirst"));
  EXPECT_FALSE(Shown(panel, "Upgrade/Gold"));
  panel->OnGoldUpgradeBtn();
  EXPECT_EQ(Hero(1).hero_level, limit);
  EXPECT_TRUE(IsShowing("Toast"));
}

TEST_F(HeroDetail, LevelsUpForGoldBelowTheLimit) {
  Raise(1, 1, 1);
  // Opens every line, so that progress cannot hold the level back and the price alone decides.
  Player().SetHighestUnlockLevel(GameDataHelp::Instance().LineCount(), true);
  const double price = ConfigOf(1).growthConfig.Row(1).upgradeGold;
  // Exactly the price of the step from level 1 to 2, so the purchase is allowed and leaves
  // nothing.
  Player().SetGold(price);
  const Handle<HeroInfoPanel> panel = Show(1);
  Step();
  EXPECT_TRUE(panel->GetNode().Find("Upgrade/Gold")->GetComponent<Button>()->IsInteractable());
  panel->OnGoldUpgradeBtn();
  EXPECT_EQ(Hero(1).hero_level, 2);
  EXPECT_DOUBLE_EQ(Player().GetGold2(), 0);
  EXPECT_EQ(TextOf(panel, "Level/From"), "LV.2");
}

TEST_F(HeroDetail, ShowsTheTopOfAFiveStarHero) {
  // Row 5 belongs to the last star, so its limit is the highest level the hero can reach.
  const int top = ConfigOf(1).starConfig.Row(5).levelLimit;
  Raise(1, 5, top);
  const Handle<HeroInfoPanel> panel = Show(1);
  EXPECT_EQ(TextOf(panel, "Star/Fragments/Count"), "最高等级");
  EXPECT_EQ(TextOf(panel, "Hp/Gain"), "");
  EXPECT_EQ(TextOf(panel, "Upgrade/Info/Text"), "最大等级");
  EXPECT_FALSE(Shown(panel, "Star/Up"));
  EXPECT_TRUE(Shown(panel, "Star/Top"));
  // Called although its button is hidden, to show that the handler itself also stops at five
  // stars.
  panel->OnUpStar();
  EXPECT_EQ(Hero(1).star, 5);
}

TEST_F(HeroDetail, RaisesAStarWithFragmentsAndDiamonds) {
  Raise(1, 1, 1);
  const StarConfig& step = ConfigOf(1).starConfig.Row(1);
  Hero(1).star_debris = step.itemNum;
  const Handle<HeroInfoPanel> panel = Show(1);
  Step();
  const Handle<Button> up = panel->GetNode().Find("Star/Up")->GetComponent<Button>();
  EXPECT_TRUE(Shown(panel, "Star/Ready"));
  // The starting diamonds are not assumed: the expected state is worked out from the balance.
  // After the full price is added below, the button has to be on whatever the start was.
  EXPECT_EQ(up->IsInteractable(), Player().GetDiamond() >= step.diamod);
  Player().AddDiamond(step.diamod);
  Step();
  EXPECT_TRUE(up->IsInteractable());
  // Goes through the button's own event rather than the panel's method, so the wiring between them
  // is covered too.
  up->onClick();
  EXPECT_EQ(Hero(1).star, 2);
  EXPECT_EQ(Hero(1).star_debris, 0);
  // The blast plays on the star just gained, the second, and has switched itself off after 1.1
  // seconds.
  EXPECT_TRUE(panel->GetNode().Find("Stage/Stars/S2/StarBlast")->IsActive());
  RunFor(1.1);
  EXPECT_FALSE(panel->GetNode().Find("Stage/Stars/S2/StarBlast")->IsActive());
}

}  // namespace
}  // namespace orehold
