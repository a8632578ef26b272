/*
 * Exercises the reborn screen: the diamonds a reborn pays, the level that gates it, the permanent
 * buffs sold for diamonds, and the badge. The tests put the player into a known state first, then
 * open a panel, drive it through its handlers and step simulated time, because a reborn finishes
 * seconds after the choice. Results are read from the player's save, from the texts and active
 * flags of the panel's nodes, and from the messages recorded by the fixture. Expected buff prices
 * and effects come from the config table, while the reborn rewards and level gates are fixed
 * numbers.
 */
#include <fmt/format.h>

#include "PanelTest.h"
#include "data/config/GameDataHelp.h"
#include "data/config/RewardRecords.h"
#include "engine/widgets/Text.h"
#include "platform/ads/ADButton.h"
#include "ui/reborn/RebornItem.h"
#include "ui/reborn/RebornPanel.h"
#include "ui/reborn/RebornTipsPanel.h"

namespace orehold {
namespace {

using testing::ElementsAre;

class Reborn : public PanelTest {
 protected:
  Reborn() {}

  // Sets the whole run at once. The number of entries in lines is also the highest unlocked level,
  // and entry i goes to summoner i + 1, so {1, 2} unlocks two and puts the second at level 2. The
  // reborn count is only ever raised here, so a caller that needs a lower one must reset it first.
  static void Progress(int castle, int level, std::vector<int> lines, int reborns) {
    Player().SetBattlefieldLevel(castle);
    Player().SetPlayerLevel(level);
    Player().SetHighestUnlockLevel(static_cast<int>(lines.size()), true);
    for (std::size_t i = 0; i < lines.size(); ++i) Player().SetSummonerLevel(static_cast<int>(i) + 1, lines[i]);
    while (Player().GetRebornTimes() < reborns) Player().AddRebornTimes(1);
  }
  static const RebornConfig& Buff(int id) { return *GameDataHelp::Instance().GetRebornConfig(id); }
  int Reborns() const { return CountOf(MsgType::Reborn); }
  static std::string TextOf(Handle<BaseUI> panel, std::string_view path) {
    return panel->GetNode().Find(path)->GetComponent<Text>()->GetText();
  }
};

// The first two cases differ only in the level of their single line, 1 against 3, and must both
// pay 19. The fourth has five reborns at level 12 and must pay nothing.
TEST_F(Reborn, RewardsTheRunInSinglePrecision) {
  const struct {
    int castle, level;
    std::vector<int> lines;
    int reborns, reward;
  } cases[]{
      {1, 10, {1}, 0, 19}, {1, 10, {3}, 0, 19}, {2, 10, {1, 2}, 0, 27}, {1, 12, {1}, 5, 0}, {10, 60, {9, 9, 9}, 4, 95}};
  for (const auto& c : cases) {
    // Adding the negated count brings it back to zero. Without this the last case, which wants 4
    // reborns, would keep the 5 left by the case before it.
    Player().AddRebornTimes(-Player().GetRebornTimes());
    Progress(c.castle, c.level, c.lines, c.reborns);
    EXPECT_EQ(RebornPanel::GetRebornDiamond(), c.reward) << c.castle << " " << c.level << " " << c.reborns;
  }
}

TEST_F(Reborn, GatesEachRebornByTheLevelThatItsCountNeeds) {
  EXPECT_EQ(RebornPanel::RequiredLevel(0), 10);
  EXPECT_EQ(RebornPanel::RequiredLevel(3), 80);
  EXPECT_EQ(RebornPanel::RequiredLevel(9), 200);
  EXPECT_EQ(RebornPanel::RequiredLevel(10), 0);

  // After one reborn, level 29 falls just short of what the next one asks for, so both the plain
  // choice and the video must be refused.
  Progress(1, 29, {1}, 1);
  const int diamonds = Player().GetDiamond();
  const Handle<RebornPanel> panel = Open<RebornPanel>();
  panel->OnReborn();
  // Longer than the 3.5 seconds within which an accepted reborn completes in the next test, so a
  // late one would be caught too.
  RunFor(4);
  EXPECT_EQ(Player().GetDiamond(), diamonds);
  EXPECT_EQ(Reborns(), 0);
  EXPECT_TRUE(IsShowing("Toast"));
  EXPECT_FALSE(panel->GetNode().Find("Double")->GetComponent<ADButton>()->clickCheck());
}

TEST_F(Reborn, PaysAChoiceOnceAndRebornsAfterItsShow) {
  Progress(1, 10, {1}, 0);
  const int diamonds = Player().GetDiamond();
  const Handle<RebornPanel> panel = Open<RebornPanel>();
  EXPECT_EQ(TextOf(panel, "Stage/Reward/Amount"), "19");
  EXPECT_EQ(TextOf(panel, "Double/Note"), "额外获取19钻石");
  panel->OnReborn();
  // The second press falls into the wait of the first and must be ignored. Otherwise the balance
  // would rise by 38 and two reborns would be announced.
  panel->OnReborn();
  const Handle<ADButton> video = panel->GetNode().Find("Double")->GetComponent<ADButton>();
  EXPECT_FALSE(video->clickCheck()) << "no video while a reborn is under way";
  // The two waits bracket the end of the show: nothing has happened after 3.3 seconds, and after
  // 3.5 the reborn is announced and the panel is gone.
  RunFor(3.3);
  EXPECT_EQ(Reborns(), 0);
  EXPECT_TRUE(IsShowing("RebornPanel"));
  RunFor(0.2);
  EXPECT_EQ(Reborns(), 1);
  EXPECT_FALSE(IsShowing("RebornPanel"));
  EXPECT_EQ(Player().GetDiamond(), diamonds + 19);
  EXPECT_EQ(Player().GetRebornBuffTime(), 1);
}

TEST_F(Reborn, DoublesTheRewardAfterAVideo) {
  Progress(1, 10, {1}, 0);
  const int diamonds = Player().GetDiamond();
  const Handle<RebornPanel> panel = Open<RebornPanel>();
  Watch(panel->GetNode().Find("Double")->GetComponent<ADButton>()->onClick);
  // Twice the plain reward of this same run, 2 × 19.
  EXPECT_EQ(Player().GetDiamond(), diamonds + 38);
  EXPECT_EQ(Reborns(), 1);
}

TEST_F(Reborn, BuysABuffLevelByLevelUpToItsTop) {
  const int id = 1;
  const RebornConfig& buff = Buff(id);
  const int levels = static_cast<int>(buff.attribute.size());
  // The sum of every step's price. As the test later expects a balance of exactly 0, the player
  // has to start without diamonds.
  int price = 0;
  for (const int step : buff.diamond) price += step;
  Player().AddDiamond(price);
  const Handle<RebornTipsPanel> panel = Open<RebornTipsPanel>({id, 0});
  EXPECT_EQ(TextOf(panel, "Level"), "未解锁");
  EXPECT_EQ(TextOf(panel, "Buy/Price"), std::to_string(buff.diamond[0]));
  EXPECT_TRUE(panel->GetNode().Find("Buy/Unlock")->IsActive());

  panel->OnClick();
  EXPECT_EQ(Player().GetRebornLevel(id), 1);
  EXPECT_THAT(Player().GetRebornBuffList(), ElementsAre(id));
  EXPECT_EQ(TextOf(panel, "Level"), "等级.1");
  EXPECT_TRUE(panel->GetNode().Find("Buy/Upgrade")->IsActive());
  EXPECT_EQ(sent.back().type, MsgType::RebornChange);
  // The table stores the effect in hundredths, so it is divided by 100 before it goes into the
  // buff's own format text.
  EXPECT_EQ(TextOf(panel, "Effect"), fmt::format(fmt::runtime(buff.tips), buff.attribute[0] / 100.0f));

  // Level 1 was bought above, so the loop makes levels - 1 further purchases and ends at the top.
  for (int lv = 2; lv <= levels; ++lv) panel->OnClick();
  EXPECT_EQ(TextOf(panel, "Level"), "最大等级");
  EXPECT_FALSE(panel->GetNode().Find("Buy")->IsActive());
  EXPECT_EQ(TextOf(panel, "Buy/Price"), "");
  EXPECT_EQ(Player().GetDiamond(), 0);
  EXPECT_THAT(Player().GetRebornBuffList(), ElementsAre(id));

  // Without the diamonds nothing is bought.
  panel->Hide();
  // The balance is 0 after the purchases above, so this attempt fails for lack of diamonds and
  // leaves a tip.
  const Handle<RebornTipsPanel> other = Open<RebornTipsPanel>({2, 0});
  other->OnClick();
  EXPECT_EQ(Player().GetRebornLevel(2), 0);
  EXPECT_TRUE(IsShowing("Toast"));

  // A buff that the table lacks is refused with a clear error.
  other->Hide();
  EXPECT_THROW(Open<RebornTipsPanel>({99, 0}), std::out_of_range);
}

TEST_F(Reborn, LightsTheBadgeForAnOwnedBuffBelowItsLastPaidStep) {
  const RebornConfig& buff = Buff(1);
  // The price at index n is what a buff of level n pays next, so at level last one step is still
  // for sale. The balance equals that step's price, which means the dark badge at level last is
  // not caused by missing diamonds.
  const int last = static_cast<int>(buff.diamond.size()) - 1;
  Player().AddDiamond(buff.diamond[static_cast<std::size_t>(last)]);
  EXPECT_FALSE(RebornPanel::Check()) << "a buff that is not owned never counts";
  // Buff 99 is not in the table. The badge check must pass over it and still reach buff 1.
  Player().SaveRebornBuffList({99, 1});
  Player().SetRebornLevel(1, last - 1);
  EXPECT_TRUE(RebornPanel::Check());
  Player().SetRebornLevel(1, last);
  EXPECT_FALSE(RebornPanel::Check());

  // The row still sells that step.
  const Handle<RebornPanel> panel = Open<RebornPanel>();
  const Handle<Node> row = panel->GetNode().Find("Buffs/Content")->Child(1);
  EXPECT_EQ(row->GetComponent<RebornItem>()->ID(), 1);
  EXPECT_TRUE(row->Find("Dot")->IsActive());
  EXPECT_TRUE(row->Find("Price")->IsActive());
}

}  // namespace
}  // namespace orehold
