/*
 * Plays the features that pay the player, such as the wheel, the sign-in, the shop, the task book,
 * level gold and rebirth, by tapping their buttons as a player would. Expected amounts come from
 * the config records or the panel itself, and where a sum is checked the save starts at zero, so
 * the balance is the sum paid. Most tests then try to collect again, often after a restart, and
 * expect neither a button nor a second payment.
 */
#include <fmt/format.h>

#include "battle/buffs/BaseBuff.h"
#include "battle/buffs/BuffControl.h"
#include "battle/castle/Battlefield.h"
#include "battle/world/GameWorld.h"
#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/RewardRecords.h"
#include "data/save/PlayerData.h"
#include "foundation/panels/UIManager.h"
#include "scenarios/Checks.h"
#include "ui/buffs/TurntablePanel.h"
#include "ui/reborn/RebornPanel.h"

namespace orehold {
namespace {

int Diamonds() { return PlayerData::Instance().GetDiamond(); }

TEST(LuckyWheel, GivesTheCastleTheBuffWhereItStopsAndSpendsTheFreeSpin) {
  Playthrough game(SaveWith().PlayerLevel(15).Lines(1));
  game.Tap("HUDPanel.OnTurntable");
  game.RunUntilShowing("TurntablePanel");
  game.Tap("TurntablePanel.OnClickedRotate");
  // The free spin is spent at the tap, while the wheel is still turning.
  EXPECT_EQ(PlayerData::Instance().GetTurntabTimes(), 1);
  const auto& wheel = game.Find<TurntablePanel>();
  game.RunUntil([&] { return !wheel.IsTurning(); }, "the wheel to stop", 10);
  // The wheel's items lie in a row from record 6: stopping at slot 3 means item 9, whose value is
  // the id of the buff.
  const int item = 6 + wheel.Slot();
  // Copied out as an int, so the check after the restart need not touch the panel of the earlier
  // session.
  const int buff = ConfigMgr::Instance().RequireConfig<ItemConfig>(item).value;
  EXPECT_TRUE(GameWorld::Instance().Battlefield()->BuffControl()->CheckHasSuchBuff(buff));
  EXPECT_FALSE(game.FindControl("TurntablePanel.OnClickedRotate")) << "one free spin a day";
  // The first round looks at the panel as the spin left it, the second after closing and opening
  // it again; both must show the same text.
  for (const bool reopened : {false, true}) {
    if (reopened) {
      UIManager::Instance().Hide("TurntablePanel");
      game.Tap("HUDPanel.OnTurntable");
      game.RunUntilShowing("TurntablePanel");
    }
    game.Wait(1.2);
    EXPECT_TRUE(game.Sees("加成生效中")) << "reopened " << reopened;
    EXPECT_FALSE(game.Sees("转动转盘")) << "reopened " << reopened;
  }

  game.Restart();
  EXPECT_TRUE(GameWorld::Instance().Battlefield()->BuffControl()->CheckHasSuchBuff(buff)) << "the wheel's buff is kept";
  EXPECT_EQ(PlayerData::Instance().GetTurntabTimes(), 1);
  ForgiveMissingPanels(game);
}

TEST(SignIn, PaysTheDayOnceHoweverOftenItIsOpened) {
  // The sign-in flag of 0 replaces the 1 that SaveWith sets by default; this is what makes the
  // panel open by itself.
  Playthrough game(SaveWith().Int("key_sign_flag", 0).Int("key_sign_num", 1).Diamonds(0));
  game.RunUntilShowing("SignPanel");
  game.Tap("SignPanel.OnGetReward");
  game.RunUntilShowing("GetPanel");
  const int day = ConfigMgr::Instance().RequireConfig<DayRewardConfig>(2).num;
  EXPECT_EQ(Diamonds(), day);
  game.Tap("BaseUI.Hide", "GetPanel");
  game.Tap("SignPanel.Close");
  game.RunUntilGone("SignPanel");

  game.Restart();
  game.Wait(2);
  EXPECT_FALSE(game.IsShowing("SignPanel"));
  // The panel no longer comes up by itself, so it is forced open to show that even then it offers
  // no reward.
  UIManager::Instance().Show("SignPanel", 8, true, true, true);
  game.Step();
  EXPECT_FALSE(game.FindControl("SignPanel.OnGetReward")) << "today's reward is taken";
  EXPECT_EQ(Diamonds(), day);
  ForgiveMissingPanels(game);
}

TEST(SignIn, IsNotOfferedAgainWhenTakenWhileAPassIsCelebrated) {
  Playthrough game(SaveWith().Int("key_sign_flag", 0).Int("key_sign_num", 1).Checkpoint(3).Diamonds(0));
  game.RunUntilShowing("SignPanel");
  // The pass sets its reminder while the day is still open.
  SendMsg(MsgType::PassLevel);
  game.Tap("SignPanel.OnGetReward");
  game.RunUntilShowing("GetPanel");
  game.Tap("BaseUI.Hide", "GetPanel");
  game.Tap("SignPanel.Close");
  game.RunUntilGone("SignPanel");
  // An absence proves something only after the reminder has had time to act.
  game.Wait(4);
  EXPECT_FALSE(game.IsShowing("SignPanel"));
  EXPECT_EQ(Diamonds(), ConfigMgr::Instance().RequireConfig<DayRewardConfig>(2).num);
  ForgiveMissingPanels(game);
}

TEST(Shop, SellsADiamondPackForThreeVideosThreeTimesADay) {
  Playthrough game(SaveWith().Diamonds(0));
  game.Tap("HUDPanel.OpenStore");
  game.RunUntilShowing("ShopPanel");
  const StoreConfig& pack = ConfigMgr::Instance().RequireConfig<StoreConfig>(4);
  // One purchase takes three videos, so the three purchases below watch nine in all.
  const auto buy = [&] {
    for (int video = 0; video < 3; ++video) {
      game.WatchVideo("ShopButton.OnAdBtn", "Pack4");
      // The placement's slot rests after each video.
      game.Wait(11);
    }
    game.RunUntilShowing("GetPanel");
    game.Tap("BaseUI.Hide", "GetPanel");
    game.RunUntilGone("GetPanel");
  };
  buy();
  EXPECT_EQ(Diamonds(), pack.num[0] + pack.extra);
  buy();
  buy();
  // Counted from 0 diamonds, so this is the total of all three packs.
  EXPECT_EQ(Diamonds(), 3 * (pack.num[0] + pack.extra));
  EXPECT_FALSE(game.FindControl("ShopButton.OnAdBtn", "Pack4")) << "sold out for today";
  ForgiveMissingPanels(game);
}

TEST(TaskBook, PaysAFinishedTaskOnceThroughItsRow) {
  // Far past any target.
  Playthrough game(
      SaveWith().Raw("DailyTask", "TaskData[]", R"([{"id": 1, "task_count": 100000, "completeNum": 0}])").Diamonds(0));
  const int reward = ConfigMgr::Instance().RequireConfig<TaskConfig>(1).reward_num[0];
  game.Tap("HUDPanel.OpenTask");
  game.RunUntilShowing("TaskPanel");
  game.Tap("TaskDailyItem.OnTaskComplete");
  game.Step();
  // An exact match, so a payment from any other task would show as well.
  EXPECT_EQ(Diamonds(), reward);
  EXPECT_FALSE(game.FindControl("TaskDailyItem.OnTaskComplete", "TaskPanel")) << "nothing else is finished";

  game.Restart();
  game.Tap("HUDPanel.OpenTask");
  game.RunUntilShowing("TaskPanel");
  EXPECT_FALSE(game.FindControl("TaskDailyItem.OnTaskComplete", "TaskPanel"));
  EXPECT_EQ(Diamonds(), reward);
  ForgiveMissingPanels(game);
}

TEST(TaskBook, CountsEachVideoOfTheVideoTaskAndThenPaysItThroughTheSameRow) {
  constexpr int kVideoTask = 8;
  Playthrough game(SaveWith()
                       .Raw("DailyTask", "TaskData[]",
                            fmt::format(R"([{{"id": {}, "task_count": 0, "completeNum": 0}}])", kVideoTask))
                       .Diamonds(0));
  const TaskConfig& task = ConfigMgr::Instance().RequireConfig<TaskConfig>(kVideoTask);
  // The two videos watched below and the "2 / 2" rest on this target.
  ASSERT_EQ(task.num.at(0), 2);
  const int reward = task.reward_num.at(0);
  game.Tap("HUDPanel.OpenTask");
  game.RunUntilShowing("TaskPanel");
  EXPECT_TRUE(game.Sees("观看广告"));
  for (int video = 0; video < 2; ++video) {
    // While the task is unfinished, its row's button starts a video; once the count is full, the
    // same button pays.
    game.WatchVideo("TaskDailyItem.OnTaskComplete", "TaskPanel");
    // The placement's slot rests after each video.
    game.Wait(11);
  }
  EXPECT_TRUE(game.Sees("2 / 2"));
  EXPECT_EQ(Diamonds(), 0) << "watching pays nothing by itself";
  // A plain Tap, since no video starts now: WatchVideo would wait for a pause that never comes,
  // and throw.
  game.Tap("TaskDailyItem.OnTaskComplete", "TaskPanel");
  game.Step();
  EXPECT_EQ(Diamonds(), reward);
  EXPECT_FALSE(game.FindControl("TaskDailyItem.OnTaskComplete", "TaskPanel"));
  ForgiveMissingPanels(game);
}

TEST(LevelRewards, PayTheGoldOfAReachedLevelOnce) {
  Playthrough game(SaveWith().PlayerLevel(2).Gold("0"));
  // Held by value, so it stays usable after the restart.
  const LevelRewardConfig first = ConfigMgr::Instance().RequireConfig<LevelRewardConfig>(1);
  ASSERT_EQ(first.lv, 2);
  // The save puts the player at level 2 without a level-up in play, so the time of reaching it is
  // recorded by hand.
  GameDataHelp::Instance().RecordUpgradeLevelTime(first.lv);
  game.Tap("HUDPanel.OnLevelUpgrade");
  game.RunUntilShowing("UpgradePanel");
  game.Tap("UpgradeItem.OnGetGoldBtn");
  game.Step();
  EXPECT_DOUBLE_EQ(PlayerData::Instance().GetGold2(), first.generalAward);
  EXPECT_FALSE(game.FindControl("UpgradeItem.OnGetGoldBtn")) << "the next level is not reached";

  game.Restart();
  game.Tap("HUDPanel.OnLevelUpgrade");
  game.RunUntilShowing("UpgradePanel");
  EXPECT_FALSE(game.FindControl("UpgradeItem.OnGetGoldBtn"));
  // Only a lower bound, unlike the exact match before the restart, so gold gained in between does
  // no harm.
  EXPECT_GE(PlayerData::Instance().GetGold2(), first.generalAward);
  ForgiveMissingPanels(game);
}

TEST(Reborn, PaysItsDiamondsOnceHoweverOftenItIsChosen) {
  Playthrough game(SaveWith().PlayerLevel(20).Lines(2).Diamonds(0));
  game.Tap("HUDPanel.OnReborn");
  game.RunUntilShowing("RebornPanel");
  // Asked before the tap, while the run to be given up still stands; afterwards the level is back
  // at 1.
  const int reward = RebornPanel::GetRebornDiamond();
  ASSERT_GT(reward, 0);
  game.Tap("RebornPanel.OnReborn");
  // Taps again before the panel has gone. Tap throws if the button can no longer be reached, so
  // this also relies on the button staying in reach for a moment after the first tap.
  game.Tap("RebornPanel.OnReborn");
  game.RunUntilGone("RebornPanel", 10);
  game.Wait(1);
  EXPECT_EQ(Diamonds(), reward);
  EXPECT_EQ(PlayerData::Instance().GetRebornTimes(), 1);
  EXPECT_EQ(PlayerData::Instance().GetPlayerLevel(), 1) << "the run starts over";

  game.Restart();
  EXPECT_EQ(Diamonds(), reward);
  EXPECT_EQ(PlayerData::Instance().GetRebornTimes(), 1);
  EXPECT_EQ(PlayerData::Instance().GetPlayerLevel(), 1);
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
