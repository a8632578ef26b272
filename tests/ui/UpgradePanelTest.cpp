/*
 * Tests the list of level rewards, where a reached level offers gold and, for a limited time, a
 * chest that is claimed with a video. The state of a row follows from the time at which its level
 * was reached and two flags for the gold and the chest, all kept in the player's save. The tests
 * write that state before opening the panel, or change it while open and send a message so that
 * the panel catches up. Time is moved by setting the stamp into the past or by running the clock.
 */
#include <fmt/format.h>

#include "PanelTest.h"
#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/RewardRecords.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "foundation/utilities/Util.h"
#include "platform/ads/ADButton.h"
#include "ui/levels/UpgradeItem.h"
#include "ui/levels/UpgradePanel.h"

namespace orehold {
namespace {

using testing::ElementsAre;

// Seconds for which the chest can be claimed after its level is reached.
constexpr int kChestLife = 600;

class LevelRewards : public PanelTest {
 protected:
  static const LevelRewardConfig& Record(int id) { return ConfigMgr::Instance().RequireConfig<LevelRewardConfig>(id); }
  /// The player at the level of a record, which was reached so many seconds ago.
  static void Reach(int id, int secondsAgo) {
    // Never lowers the level, so several records can be reached in any order within one test.
    Player().SetPlayerLevel(std::max(Player().GetPlayerLevel(), Record(id).lv));
    Player().SetPlayerUpgradeTime(id, Util::CurrentTimeToSeconds() - secondsAgo);
  }
  static std::vector<int> Listed(Handle<UpgradePanel> panel) {
    std::vector<int> ids;
    for (const Handle<UpgradeItem> row : panel->Rows()) ids.push_back(row->ID());
    return ids;
  }
  // Gives an empty handle if the record is not listed, so test the result before use wherever a
  // row may be gone.
  static Handle<UpgradeItem> RowOf(Handle<UpgradePanel> panel, int id) {
    for (const Handle<UpgradeItem> row : panel->Rows()) {
      if (row->ID() == id) return row;
    }
    return {};
  }
  static Handle<Node> Part(Handle<UpgradeItem> row, std::string_view path) { return row->GetNode().Find(path); }
  static std::string Countdown(Handle<UpgradeItem> row) {
    return Part(row, "Countdown/Time")->GetComponent<Text>()->GetText();
  }
};

TEST_F(LevelRewards, CountsTheChestDownAndLetsItExpire) {
  // One second of life is left here, while record 2 stands exactly on the limit, which already
  // counts as expired.
  Reach(1, kChestLife - 1);
  Reach(2, kChestLife);
  Reach(3, 0);
  // Replaces the stamp that was just written, which leaves a level that is reached but has no
  // time.
  Player().SetPlayerUpgradeTime(3, -1);
  const Handle<UpgradePanel> panel = Open<UpgradePanel>();
  const Handle<UpgradeItem> soon = RowOf(panel, 1);
  EXPECT_EQ(Countdown(soon), "00:01后过期");
  EXPECT_TRUE(Part(soon, "Countdown")->IsActive());
  EXPECT_TRUE(Part(soon, "Chest")->GetComponent<Button>()->IsInteractable());
  // The row expires while the panel is open, on its own tick and without being opened again.
  RunFor(1);
  EXPECT_TRUE(soon->IsPastAD());
  EXPECT_TRUE(Part(soon, "Expired")->IsActive());
  EXPECT_FALSE(Part(soon, "Countdown")->IsActive());
  EXPECT_FALSE(Part(soon, "Chest")->GetComponent<Button>()->IsInteractable());

  // Reached a full chest's life ago, or never stamped: expired at once.
  for (const int id : {2, 3}) EXPECT_TRUE(RowOf(panel, id)->IsPastAD()) << id;
  // Record 4 lies above the player's level. Its chest has not started to run, so it is neither
  // expired nor glowing.
  EXPECT_FALSE(RowOf(panel, 4)->IsPastAD());
  EXPECT_FALSE(Part(RowOf(panel, 4), "Chest/Glow")->IsActive());
}

TEST_F(LevelRewards, ListsAFinishedRowForAnHourAfterItsChestExpired) {
  // A row leaves the list once its gold is taken and its chest is settled. A taken chest settles
  // at once, an expired one 3600 seconds later: at 600 + 3599 seconds the row is still listed, at
  // 600 + 3600 it is gone. Gold not yet taken keeps the row, however old it is.
  const struct {
    int secondsAgo;
    bool gold, chest, listed;
  } cases[]{{kChestLife + 3599, true, false, true},
            {kChestLife + 3600, true, false, false},
            {kChestLife + 3600, false, false, true},
            {10, false, true, true},
            {10, true, true, false}};
  for (const auto& c : cases) {
    Reach(1, c.secondsAgo);
    Player().SetPlayerUpgradeGetFlag(1, c.gold);
    Player().SetPlayerUpgradeADFlag(1, c.chest);
    const Handle<UpgradePanel> panel = Open<UpgradePanel>();
    EXPECT_EQ(static_cast<bool>(RowOf(panel, 1)), c.listed) << c.secondsAgo << c.gold << c.chest;
    if (c.listed && !c.gold) {
      EXPECT_TRUE(Part(RowOf(panel, 1), "Gold")->GetComponent<Button>()->IsInteractable());
    }
    panel->Hide();
  }
}

TEST_F(LevelRewards, PaysTheGoldOnceAndAnnouncesItInOrder) {
  Reach(1, 0);
  const Handle<UpgradePanel> panel = Open<UpgradePanel>();
  const Handle<UpgradeItem> row = RowOf(panel, 1);
  const double gold = Player().GetGold2();
  Part(row, "Gold")->GetComponent<Button>()->onClick();
  // A second claim right after the first must neither pay nor send anything, which the exact list
  // of messages below also proves.
  row->OnGetGoldBtn();
  EXPECT_DOUBLE_EQ(Player().GetGold2(), gold + Record(1).generalAward);
  EXPECT_TRUE(Player().GetPlayerUpgradeGetFlag(1));
  EXPECT_TRUE(Part(row, "Gold/Check")->IsActive());
  EXPECT_FALSE(Part(row, "Gold")->GetComponent<Button>()->IsInteractable());
  // Collects everything sent since the test began, so opening the panel must not send a message
  // either. The claim itself is announced last, after the gold has changed.
  std::vector<MsgType> order;
  for (const Sent& message : sent) order.push_back(message.type);
  EXPECT_THAT(order, ElementsAre(MsgType::FlyGold, MsgType::GoldChange, MsgType::PlayerUpgradeAwardGet));
  // The coins' item number, where a diamond reward sends 2.
  EXPECT_EQ(sent[0].args.Get<int>(), 1);

  // A level ahead offers neither.
  const Handle<UpgradeItem> ahead = RowOf(panel, 5);
  EXPECT_FALSE(Part(ahead, "Gold")->GetComponent<Button>()->IsInteractable());
  EXPECT_FALSE(Part(ahead, "Track/Upper")->IsActive());
}

TEST_F(LevelRewards, GrantsTheChestThroughItsPreviewsVideo) {
  Reach(1, 0);
  const Handle<UpgradePanel> panel = Open<UpgradePanel>();
  const Handle<UpgradeItem> row = RowOf(panel, 1);
  const int diamonds = Player().GetDiamond();
  row->OnAdBtn();
  // The preview can be found only after a step.
  Step();
  const Handle<BaseUI> preview = UIManager::Instance().FindUI("ChestAwardPanel");
  ASSERT_TRUE(preview);
  EXPECT_TRUE(IsShowing("UpgradePanel")) << "the preview shares the screen";
  // The chest is granted by the preview's video, not by the row's button, which only opens the
  // preview. The row behind it is ticked without reopening the panel.
  Watch(preview->GetNode().Find("Claim")->GetComponent<ADButton>()->onClick);
  EXPECT_FALSE(IsShowing("ChestAwardPanel"));
  EXPECT_TRUE(Player().GetPlayerUpgradeADFlag(1));
  EXPECT_GT(Player().GetDiamond(), diamonds);
  EXPECT_TRUE(Part(row, "Chest/Check")->IsActive());

  // A message for a row that is not listed changes nothing.
  SendMsg(MsgType::PlayerUpgradeAwardAD, {999});
  const int after = Player().GetDiamond();
  // The chest of this row is already taken, so a repeated message must not pay it again.
  SendMsg(MsgType::PlayerUpgradeAwardAD, {1});
  EXPECT_EQ(Player().GetDiamond(), after);

  // A level ahead previews its chest without a video.
  RowOf(panel, 5)->OnAdBtn();
  Step();
  EXPECT_FALSE(UIManager::Instance().FindUI("ChestAwardPanel")->GetNode().Find("Claim")->IsActive());
}

TEST_F(LevelRewards, StartsTheCountdownOfALevelReachedWhileOpen) {
  const Handle<UpgradePanel> panel = Open<UpgradePanel>();
  EXPECT_EQ(panel->GetNode().Find("Progress/Now")->GetComponent<Text>()->GetText(), "等级1");
  // Changes only the save. The open panel learns of the new level through the message that
  // follows.
  Reach(1, 0);
  SendMsg(MsgType::PlayerUpgrade);
  RunFor(1);
  EXPECT_TRUE(Part(RowOf(panel, 1), "Countdown")->IsActive());
  // 600 seconds less the one that has just run leaves 599, which is 09:59.
  EXPECT_EQ(Countdown(RowOf(panel, 1)), "09:59后过期");
  EXPECT_EQ(panel->GetNode().Find("Progress/Now")->GetComponent<Text>()->GetText(),
            fmt::format("等级{}", Record(1).lv));
}

TEST_F(LevelRewards, FillsTheBarAtTheTopLevel) {
  // Finds the top level by asking for the experience each level needs, as -1 marks the one that
  // has no next.
  int top = 1;
  while (GameDataHelp::Instance().GetNeedExp(top) != -1) ++top;
  Player().SetPlayerLevel(top);
  const Handle<UpgradePanel> panel = Open<UpgradePanel>();
  const Handle<Slider> bar = panel->GetNode().Find("Progress/Bar")->GetComponent<Slider>();
  EXPECT_EQ(panel->GetNode().Find("Progress/Next")->GetComponent<Text>()->GetText(), "最大等级");
  EXPECT_FLOAT_EQ(bar->Value(), 1);
  // Experience can still arrive at the top. As the need is -1 there, a plain ratio would make no
  // sense, and the bar has to stay full.
  Player().AddPlayerExp(50);
  SendMsg(MsgType::ExpChange);
  EXPECT_FLOAT_EQ(bar->Value(), 1);
  EXPECT_TRUE(panel->GetNode().Find("Rewards/Content/End/Light")->IsActive());
}

}  // namespace
}  // namespace orehold
