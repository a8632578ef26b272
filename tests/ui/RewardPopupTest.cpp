/*
 * Covers the pop-ups that show and grant rewards: packs and chests, the timed chest, the single
 * reward that a video can double, and the bonus ball. The tests compare balances taken before and
 * after a step to find out which step pays, since some pop-ups grant as they open, some on a
 * button and some leave it to their caller. Shown counts are read from the reward list's entries,
 * and FlyGold messages tell when diamonds are sent flying. The fixture takes the outcome of its
 * videos as a parameter, so a derived fixture can repeat the setup with videos that are skipped.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "PanelTest.h"
#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/RewardRecords.h"
#include "data/enums/ChestType.h"
#include "data/save/HeroDataManager.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/utilities/Util.h"
#include "platform/ads/ADButton.h"
#include "ui/rewards/GetPanel.h"
#include "ui/rewards/HotBallAwardPanel.h"
#include "ui/rewards/LimitedBoxPanel.h"
#include "ui/rewards/RewardList.h"
#include "ui/rewards/RewardPanel.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Item numbers. The one for diamonds is also what a FlyGold message carries when diamonds fly.
constexpr int kDiamonds = 2;
constexpr int kLimitedChest = 27;

class RewardPopups : public PanelTest {
 protected:
  explicit RewardPopups(AdOutcome outcome = AdOutcome::Full) : PanelTest(outcome) {}

  // Returns the counts as they are written, in the order of the entries. Large ones are
  // abbreviated, so only small counts can be turned back into numbers.
  static std::vector<std::string> Counts(Handle<BaseUI> panel) {
    std::vector<std::string> counts;
    for (const Handle<Node> entry : panel->GetNode().GetComponentInChildren<RewardList>()->Entries()) {
      counts.push_back(entry->Find("num")->GetComponent<Text>()->GetText());
    }
    return counts;
  }
  // Adds both kinds of fragments over all heroes, so a test need not know which hero or which kind
  // a random share went to.
  static int Fragments() {
    int all = 0;
    for (const HeroData& hero : HeroDataManager::Instance().LoadHeroList())
      all += hero.unlock_debris + hero.star_debris;
    return all;
  }
  static Handle<Node> Find(Handle<BaseUI> panel, std::string_view path) { return panel->GetNode().Find(path); }
};

TEST_F(RewardPopups, GrantsADiamondPackOnceAndFliesTheDiamondsHomeAsItCloses) {
  const int before = Player().GetDiamond();
  const Handle<GetPanel> panel = Open<GetPanel>({4, ChestType::Shop}, 8);
  const StoreConfig& pack = ConfigMgr::Instance().RequireConfig<StoreConfig>(4);
  // The pack's amount and its bonus are granted together on opening and appear as one entry, not
  // two.
  EXPECT_EQ(Player().GetDiamond(), before + pack.num[0] + pack.extra);
  EXPECT_THAT(Counts(panel), ElementsAre(std::to_string(pack.num[0] + pack.extra)));
  EXPECT_EQ(CountOf(MsgType::FlyGold), 0);
  panel->Hide();
  EXPECT_EQ(CountOf(MsgType::FlyGold), 1);
  EXPECT_EQ(sent.back().args.Get<int>(), kDiamonds);
}

TEST_F(RewardPopups, SpreadsAFragmentPackOverDistinctHeroesOfEachQuality) {
  // Ten fragments are enough for all four heroes, while two or one may not be. If three heroes
  // were drawn for a single fragment, each would still get one and the total would be max(1, 3) =
  // 3.
  for (const int count : {10, 2, 1}) {
    const std::vector<GetPanel::Share> shares = GetPanel::RandomAllocationHeroDebris(3, count);
    std::set<int> heroes;
    int total = 0;
    for (const auto& [hero, n] : shares) {
      EXPECT_EQ(GameDataHelp::Instance().GetHeroConfig(hero).quality, 3);
      EXPECT_GE(n, 1);
      heroes.insert(hero);
      total += n;
    }
    EXPECT_EQ(heroes.size(), shares.size());
    EXPECT_GE(shares.size(), 1u);
    EXPECT_LE(shares.size(), 4u) << "there are four heroes of that quality";
    // Too few fragments for the heroes drawn still give each of them one.
    EXPECT_EQ(total, std::max<int>(count, static_cast<int>(shares.size())));
  }

  // Taken before the panel opens, because opening is what grants the fragments.
  const int before = Fragments();
  const Handle<GetPanel> panel = Open<GetPanel>({3, ChestType::Shop}, 8);
  int shown = 0;
  for (const std::string& count : Counts(panel)) shown += std::stoi(count);
  EXPECT_EQ(Fragments() - before, shown);
  // A lower bound, since a share that is too small for its drawn heroes is rounded up. The exact
  // amount is checked against the shown counts instead.
  EXPECT_GE(shown, 30 + 20 + 15);
  panel->Hide();
  EXPECT_EQ(CountOf(MsgType::FlyGold), 0) << "no diamonds were shown";
}

TEST_F(RewardPopups, OffersAVideoForAFoundRewardOnlyWhenAsked) {
  Handle<GetPanel> panel = Open<GetPanel>({kLimitedChest, ChestType::Fight, 1}, 8);
  // This handle comes from the first opening and is used again after the second, so the test
  // relies on the hidden panel being reused and not rebuilt.
  const Handle<ADButton> again = Find(panel, "Buttons/Again")->GetComponent<ADButton>();
  EXPECT_FALSE(again->GetNode().IsActive());
  EXPECT_THAT(Counts(panel), ElementsAre("40", "8", "5", "3"));
  panel->Hide();

  const int before = Player().GetDiamond();
  // The fourth argument asks for the video offer. Without it, as above, the button stays hidden.
  panel = Open<GetPanel>({kLimitedChest, ChestType::Fight, 1, true}, 8);
  EXPECT_EQ(Player().GetDiamond(), before) << "whoever opens it grants the reward";
  ASSERT_TRUE(again->GetNode().IsActiveInHierarchy());
  Watch(again->onClick);
  // The video pays the chest's 40 diamonds once; the opening itself paid none.
  EXPECT_EQ(Player().GetDiamond(), before + 40);
  EXPECT_FALSE(IsShowing("GetPanel"));
}

TEST_F(RewardPopups, WritesLargeCountsInMyriadUnits) {
  // From 10000 on the count is divided and kept to one decimal: 56000 / 10000 gives 5.6万, and
  // 2147483647 / 100000000 is about 21.47, shown as 21.5亿. The last case is also the largest int.
  for (const auto& [count, shown] :
       std::vector<std::pair<int, std::string>>{{9999, "9999"}, {56000, "5.6万"}, {2147483647, "21.5亿"}}) {
    const Handle<GetPanel> panel = Open<GetPanel>({kDiamonds, ChestType::Fight, count}, 8);
    EXPECT_THAT(Counts(panel), ElementsAre(shown));
    panel->Hide();
  }
}

TEST_F(RewardPopups, ShowsTheCloseButtonOnTheRealClockAfterTheLastEntry) {
  // With game time at a tenth of its speed, an animation on the scaled clock would have covered
  // only 0.09 seconds by the end of this test, and the button would still be hidden.
  Time::SetScale(0.1f);
  const Handle<GetPanel> panel = Open<GetPanel>({kLimitedChest, ChestType::Fight, 1}, 8);
  const Handle<Node> take = Find(panel, "Buttons/Take");
  RunFor(0.7);
  EXPECT_FALSE(take->IsActive());
  // Child 3 is the last of the chest's four entries. It is still growing at 0.7 seconds and has
  // its full size by 0.9, when the button is there too.
  EXPECT_LT(Find(panel, "Rewards")->Child(3)->LocalScale().x, 1);
  RunFor(0.2);
  EXPECT_TRUE(take->IsActive());
  EXPECT_FLOAT_EQ(Find(panel, "Rewards")->Child(3)->LocalScale().x, 1);
}

TEST_F(RewardPopups, CountsTheLimitedChestDownAndThenGrantsItOnce) {
  const int now = Util::CurrentTimeToSeconds();
  // The argument is the moment at which the chest opens, in seconds. 65 seconds ahead reads as one
  // minute and five seconds.
  Handle<LimitedBoxPanel> panel = Open<LimitedBoxPanel>({now + 65});
  const Handle<Text> time = Find(panel, "Time")->GetComponent<Text>();
  const Handle<Text> tip = Find(panel, "Get/Label")->GetComponent<Text>();
  const Handle<Button> get = Find(panel, "Get")->GetComponent<Button>();
  EXPECT_EQ(time->GetText(), "00:01:05后可领取");
  EXPECT_EQ(tip->GetText(), "稍后再说");
  // Either of two chests may be drawn. The choice is remembered, so closing and reopening the
  // panel cannot draw another one.
  const int chest = LimitedBoxPanel::PendingChest();
  EXPECT_THAT(chest, testing::AnyOf(27, 28));
  RunFor(1);
  EXPECT_TRUE(get->IsInteractable());

  // Before its time the button only puts the chest away.
  const int diamonds = Player().GetDiamond();
  get->onClick();
  EXPECT_FALSE(IsShowing("LimitedBoxPanel"));
  // The time has already come, yet the panel first shows a zero countdown and turns claimable with
  // the tick one second later.
  panel = Open<LimitedBoxPanel>({Util::CurrentTimeToSeconds()});
  EXPECT_EQ(LimitedBoxPanel::PendingChest(), chest);
  EXPECT_EQ(time->GetText(), "00:00:00后可领取");
  RunFor(1);
  EXPECT_EQ(time->GetText(), "");
  EXPECT_EQ(tip->GetText(), "可领取");

  get->onClick();
  // 40 diamonds are expected whichever of the two chests was drawn.
  EXPECT_EQ(Player().GetDiamond(), diamonds + 40);
  // Claiming clears the stored time to -1 and the pending chest to 0, so nothing is left to claim
  // again.
  EXPECT_EQ(Player().GetPassChestTime(), -1);
  EXPECT_EQ(LimitedBoxPanel::PendingChest(), 0);
  EXPECT_EQ(CountOf(MsgType::FlyGold), 1);
  // The claimed panel is destroyed with the next step, after which the handle tests as empty.
  // Putting the chest away earlier only hid the panel.
  Step();
  EXPECT_FALSE(panel);
}

TEST_F(RewardPopups, DoublesASingleRewardWithAVideoAndReportsTheMultiple) {
  const int coins = 1;
  const Handle<RewardPanel> panel = Open<RewardPanel>({coins});
  const Handle<Node> take = Find(panel, "Take");
  EXPECT_FALSE(take->IsActive());
  // The plain button is held back at first and has appeared by the end of three seconds.
  RunFor(3);
  EXPECT_TRUE(take->IsActive());
  const int single = GameDataHelp::Instance().GetItemConfig(coins).num;
  EXPECT_EQ(Find(panel, "Count")->GetComponent<Text>()->GetText(), fmt::format("×{}", single));

  Watch(Find(panel, "Double")->GetComponent<ADButton>()->onClick);
  EXPECT_EQ(Find(panel, "Count")->GetComponent<Text>()->GetText(), fmt::format("×{}", 2 * single));
  // Read after the video, so the check proves that the button pays the whole doubled amount. The
  // video only changes the multiple.
  const double gold = Player().GetGold2();
  take->GetComponent<Button>()->onClick();
  EXPECT_DOUBLE_EQ(Player().GetGold2(), gold + 2 * single);
  EXPECT_FALSE(IsShowing("RewardPanel"));
  Step();
  // The amount in the log is the multiple, 2, and not the number of coins.
  EXPECT_THAT(dataFolder.Read("analytics.jsonl"), HasSubstr(R"("scene":"RewardPanel","amount":"2")"));
}

class UnfinishedVideos : public RewardPopups {
 protected:
  // Each video in these tests ends early, so a watch must count as not completed.
  UnfinishedVideos() : RewardPopups(AdOutcome::Skip) {}
};

TEST_F(UnfinishedVideos, LeaveTheBonusBallWaitingWithATip) {
  const int before = Player().GetDiamond();
  const Handle<HotBallAwardPanel> panel = Open<HotBallAwardPanel>({30});
  EXPECT_EQ(Find(panel, "Amount/Count")->GetComponent<Text>()->GetText(), "30");
  Watch(Find(panel, "Watch")->GetComponent<ADButton>()->onClick);
  // A skipped video pays nothing, leaves the panel open for another try and shows a tip.
  EXPECT_EQ(Player().GetDiamond(), before);
  EXPECT_TRUE(IsShowing("HotBallAwardPanel"));
  EXPECT_TRUE(IsShowing("Toast"));
  EXPECT_EQ(CountOf(MsgType::FlyGold), 0);
}

}  // namespace
}  // namespace orehold
