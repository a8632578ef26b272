/*
 * Drives the castle panel and its hero choice over a save prepared in code, then reads the outcome
 * from nodes found by path, from the save and from the recorded messages. The save is filled
 * before a panel is opened, since opening is what first brings those values onto the nodes. Later
 * changes reach an open panel through a step, a sent message or one of its own handlers. Button
 * handlers are mostly called directly, so the checks cover what a press does rather than how the
 * touch arrives. Expected prices, names and limits come mostly from the packed tables.
 */
#include <fmt/format.h>

#include "PanelTest.h"
#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "foundation/utilities/Util.h"
#include "ui/castle/CastlePanel.h"
#include "ui/castle/HeroChoosePanel.h"

namespace orehold {
namespace {

using testing::ElementsAre;

class Castle : public PanelTest {
 protected:
  static std::string TextOf(Handle<BaseUI> panel, std::string_view path) {
    return panel->GetNode().Find(path)->GetComponent<Text>()->GetText();
  }
  static bool Shown(Handle<BaseUI> panel, std::string_view path) { return panel->GetNode().Find(path)->IsActive(); }
  static const BattlefieldCfg& Level(int lv) { return GameDataHelp::Instance().GetBattlefieldModelConfig(lv); }
  static HeroData& Hero(int id) { return *HeroDataManager::Instance().GetHero(id); }
  // Writes the two roster fields directly, so no fragments are spent on the way. It is called
  // before a panel is opened, which then finds the hero already owned.
  static void Unlock(int id) {
    Hero(id).is_unlock = true;
    Hero(id).star = 1;
  }
};

// Opens the panel once for each row of the table. In each row exactly one of the three nodes is
// expected to show: the gold price, the diamond price or the line of text that says why neither is
// offered.
TEST_F(Castle, OffersTheNextLevelByItsPriceOrSaysWhatItWaitsFor) {
  const GameDataHelp& data = GameDataHelp::Instance();
  const int top = data.GetBattlefieldMaxLevel();
  // An empty info means that the text is expected to be hidden. Level 1 is sold for gold and level
  // 10 for diamonds. The third row has one line fewer than level 10 asks for, so it names that
  // line in place of a price. The last row has lines to spare, which leaves the top level as its
  // only reason to refuse.
  const struct {
    int level, lines;
    std::string info;
    bool gold, diamond;
  } cases[]{{1, 1, "", true, false},
            {10, 10, "", false, true},
            {10, Level(10).unlockLine - 1, fmt::format("解锁第{}层", Level(10).unlockLine), false, false},
            {top, 50, "最大等级", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Player().SetBattlefieldLevel(c.level);
    Player().SetHighestUnlockLevel(c.lines, true);
    const Handle<CastlePanel> panel = Open<CastlePanel>();
    EXPECT_EQ(Shown(panel, "Top/Info"), !c.info.empty());
    if (!c.info.empty()) {
      EXPECT_EQ(TextOf(panel, "Top/Info/Text"), c.info);
    }
    EXPECT_EQ(Shown(panel, "Top/Gold"), c.gold);
    EXPECT_EQ(Shown(panel, "Top/Diamond"), c.diamond);
    // Hidden before the next row changes the save, so that the following Open shows the panel anew
    // with that row's level.
    panel->Hide();
  }
  // The last row left the castle at its top level, and this opening relies on that. With no level
  // to come, the next label repeats the top, the gain is empty and the bar is full.
  const Handle<CastlePanel> panel = Open<CastlePanel>();
  EXPECT_EQ(TextOf(panel, "Top/Next/Level"), fmt::format("LV:{}", top));
  EXPECT_EQ(TextOf(panel, "Top/Hp/Gain"), "");
  EXPECT_FLOAT_EQ(panel->GetNode().Find("Top/Next/Bar")->GetComponent<Slider>()->Value(), 1) << "nowhere to go";
}

TEST_F(Castle, FollowsTheLooksOnItsBar) {
  Player().SetBattlefieldLevel(1);
  const Handle<CastlePanel> panel = Open<CastlePanel>();
  int begin = 0;
  // The bar leads to the level this call returns, which need not be level 2. The call also takes
  // begin as an argument, and the test makes no use of it afterwards.
  const int next = GameDataHelp::Instance().GetBattlefieldNextLevel(1, begin);
  EXPECT_EQ(TextOf(panel, "Top/Level"), "LV:1");
  EXPECT_EQ(TextOf(panel, "Top/Next/Level"), fmt::format("LV:{}", next));
  EXPECT_FLOAT_EQ(panel->GetNode().Find("Top/Next/Bar")->GetComponent<Slider>()->Value(), 0);
  // The gain looks a single level ahead, from 1 to 2, even where the bar's end lies further off.
  EXPECT_EQ(TextOf(panel, "Top/Hp/Gain"), std::to_string(Level(2).hp - Level(1).hp));
}

TEST_F(Castle, UpgradesForGoldOnlyWhileThePlayerCanPay) {
  Player().SetBattlefieldLevel(1);
  Player().SetHighestUnlockLevel(1, true);
  // One short of the price, so that adding a single gold lands exactly on it. This shows that the
  // exact price is enough to pay.
  Player().SetGold(Level(1).upgradeGold - 1);
  const Handle<CastlePanel> panel = Open<CastlePanel>();
  const Handle<Button> gold = panel->GetNode().Find("Top/Gold")->GetComponent<Button>();
  EXPECT_FALSE(gold->IsInteractable());
  Player().AddGold(1);
  Step();
  EXPECT_TRUE(gold->IsInteractable());
  // Drops what opening the panel and adding gold have recorded, so that the list below holds the
  // upgrade's messages alone.
  sent.clear();
  panel->OnGoldUpgradeBtn();
  EXPECT_EQ(Player().GetBattlefieldLevel(), 2);
  EXPECT_DOUBLE_EQ(Player().GetGold2(), 0);
  std::vector<MsgType> order;
  for (const Sent& message : sent) order.push_back(message.type);
  // Both the order and the number count here: the payment is announced first, then the new level,
  // then the task event. A further message or a swapped pair fails the check.
  EXPECT_THAT(order, ElementsAre(MsgType::GoldChange, MsgType::BattlefieldUpgrade, MsgType::TaskEvent));
  EXPECT_EQ(TextOf(panel, "Top/Level"), "LV:2");
}

TEST_F(Castle, ShowsWhoStandsOnEachOpenPosition) {
  Unlock(1);
  Player().SetBattlefieldLevel(3);
  // The arguments are the position, counted from 0, and the hero's id.
  Player().SaveHeroUseList(0, 1);
  const Handle<CastlePanel> panel = Open<CastlePanel>();
  // At castle level 3 the first three rows cover every state: the first has a hero, the second is
  // open but empty, and the third is still locked.
  const Handle<Node> rows = panel->GetNode().Find("Positions/Content");
  EXPECT_TRUE(rows->Child(0)->Find("Manned")->IsActive());
  EXPECT_EQ(rows->Child(0)->Find("Manned/Name")->GetComponent<Text>()->GetText(),
            GameDataHelp::Instance().GetHeroConfig(1).name);
  EXPECT_TRUE(rows->Child(1)->Find("Open")->IsActive());
  EXPECT_TRUE(rows->Child(2)->Find("Locked")->IsActive());
  // The markers in the picture count from 1 while the rows count from 0, so P1 belongs to row 0
  // and P3 to row 2.
  EXPECT_TRUE(Shown(panel, "Top/Picture/Markers/P1/Open/Hero"));
  EXPECT_TRUE(Shown(panel, "Top/Picture/Markers/P3/Needs"));

  rows->Child(0)->GetComponent<CastleItem>()->OnUnload();
  // Hero id 0 in the list stands for an empty position.
  EXPECT_EQ(Player().LoadHeroUseList()[0], 0);
  EXPECT_TRUE(rows->Child(0)->Find("Open")->IsActive());
}

// Opens the choice for position 0, which takes archers, while hero 3 already stands on position 1.
// That gives the rows three possible labels: wrong kind, already placed and free to place.
TEST_F(Castle, PutsAHeroOnAPositionOfItsKindOnly) {
  for (const int id : {1, 2, 3}) Unlock(id);
  Player().SaveHeroUseList(1, 3);
  const HeroType archer = HeroType::Archer;
  const Handle<HeroChoosePanel> panel = Open<HeroChoosePanel>({0, archer});
  std::vector<std::string> buttons;
  for (const Handle<HeroChooseItem> row : panel->Rows()) {
    buttons.push_back(row->GetNode().Find("Alive/Choose/Label")->GetComponent<Text>()->GetText());
  }
  // The kind is tested before the placement, so a hero of another kind is labelled as unsuitable
  // even when it already stands somewhere. Comparing whole lists also checks that the rows run in
  // id order and that locked heroes get none.
  std::vector<std::string> expected;
  for (const int id : {1, 2, 3}) {
    if (GameDataHelp::Instance().GetHeroConfig(id).type != archer) {
      expected.push_back("职业不符");
    } else {
      expected.push_back(id == 3 ? "已上阵" : "上阵");
    }
  }
  EXPECT_EQ(buttons, expected);

  const auto open = std::ranges::find(expected, "上阵");
  // Without a free archer the index below would point past the last row, so the test stops here
  // instead.
  ASSERT_NE(open, expected.end());
  const Handle<HeroChooseItem> row = panel->Rows()[static_cast<std::size_t>(open - expected.begin())];
  row->OnChoose();
  EXPECT_EQ(Player().LoadHeroUseList()[0], row->HeroID());
  EXPECT_FALSE(IsShowing("HeroChoosePanel"));
}

TEST_F(Castle, TheHeroChoiceGrowsWithTheRosterAndScrollsPastItsTallestList) {
  // Opens the choice, measures the heights of the sheet, the visible list and the rows inside it,
  // and hides the panel again. The heights are returned as numbers, so they outlive the panel they
  // came from.
  const auto open = [&] {
    const Handle<HeroChoosePanel> panel = Open<HeroChoosePanel>({0, HeroType::Archer});
    const Node& root = panel->GetNode();
    const float frame = root.Find("Frame")->GetRect()->Size().y;
    const float list = root.Find("Heroes")->GetRect()->Size().y;
    const float rows = root.Find("Heroes/Content")->GetRect()->Size().y;
    panel->Hide();
    return std::tuple{frame, list, rows};
  };
  Unlock(1);
  const auto [oneFrame, oneList, oneRows] = open();
  EXPECT_GE(oneList, oneRows) << "a single row is shown whole";
  // Hero ids run from 1 without gaps, so counting up to the size of the table unlocks them all.
  for (int id = 2; id <= GameDataHelp::Instance().GetHeroConfigs().size(); ++id) Unlock(id);
  const auto [allFrame, allList, allRows] = open();
  EXPECT_LT(oneFrame, allFrame / 2) << "one hero does not sit in an empty sheet";
  EXPECT_GT(allRows, allList) << "a long roster scrolls";
  EXPECT_FLOAT_EQ(allFrame - allList, oneFrame - oneList) << "the sheet keeps its margins around the list";
}

TEST_F(Castle, CountsADeadHeroDownAndRevivesItForDiamonds) {
  Unlock(1);
  // The revive time is a point in time in seconds, not a duration. The row shows what is left of
  // it, hence 25 here.
  Hero(1).reviveTime = Util::CurrentTimeToSeconds() + 25;
  const Handle<HeroChoosePanel> panel = Open<HeroChoosePanel>({0, GameDataHelp::Instance().GetHeroConfig(1).type});
  const Handle<Node> row = panel->Rows()[0]->GetNode();
  Step();
  EXPECT_TRUE(row->Find("Dead")->IsActive());
  EXPECT_EQ(row->Find("Dead/Time")->GetComponent<Text>()->GetText(), "25S");
  EXPECT_EQ(row->Find("Dead/Revive/Cost/Price")->GetComponent<Text>()->GetText(), "3");
  EXPECT_FALSE(row->Find("Dead/Revive")->GetComponent<Button>()->IsInteractable());

  Player().AddDiamond(3);
  // The button is checked right after this message without a step, so the row has to react to the
  // message itself.
  SendMsg(MsgType::DiamondChange);
  EXPECT_TRUE(row->Find("Dead/Revive")->GetComponent<Button>()->IsInteractable());
  panel->Rows()[0]->OnRevival();
  // The three diamonds added above are exactly the price shown, so the revival leaves none.
  EXPECT_EQ(Player().GetDiamond(), 0);
  EXPECT_FALSE(Hero(1).IsDead());
  EXPECT_TRUE(row->Find("Alive")->IsActive());

  // The row template shows no hero: its buttons are refused with an error and leave the positions alone.
  const Handle<HeroChooseItem> blank = panel->GetNode().GetComponentInChildren<HeroChooseItem>(Include::Inactive);
  ASSERT_EQ(blank->HeroID(), 0);
  // Kept as a copy, to compare with the list after both refusals.
  const PlayerData::HeroUseList positions = Player().LoadHeroUseList();
  EXPECT_THROW(blank->OnRevival(), std::out_of_range);
  EXPECT_THROW(blank->OnChoose(), std::out_of_range);
  EXPECT_EQ(Player().LoadHeroUseList(), positions);
  EXPECT_EQ(TakeErrors().size(), 2U) << "the roster says, each time, that it has no such hero";
}

}  // namespace
}  // namespace orehold
