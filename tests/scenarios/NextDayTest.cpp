/*
 * Follows one save through three sessions: a first day that uses up the free spin and buys a
 * diamond pack, a restart an hour later that must give nothing back, and a restart a whole day
 * later that must. The state is read through the singletons, so the same checks serve every
 * session. The order counts: the first day's steps use up what the last session expects to find
 * renewed.
 */
#include "data/config/ConfigMgr.h"
#include "data/config/RewardRecords.h"
#include "data/save/PlayerData.h"
#include "economy/tasks/TaskManager.h"
#include "scenarios/Checks.h"
#include "scenarios/Moves.h"
#include "ui/buffs/TurntablePanel.h"

namespace orehold {
namespace {

constexpr double kDay = 24 * 3600;

TEST(NextDay, BringsBackTheSignInTheFreeSpinTheShopsVideosAndTheDailyTasks) {
  // Today's first daily task is already claimed.
  Playthrough game(SaveWith()
                       .Int("key_sign_num", 1)
                       .Raw("DailyTask", "TaskData[]", R"([{"id": 1, "task_count": 100000, "completeNum": 1}])")
                       .PlayerLevel(15)
                       .Lines(1)
                       .Diamonds(0));
  // Fetches the manager anew at each call, so one lambda counts the claimed daily tasks of
  // whichever session is running.
  const auto claimedDaily = [] {
    int claimed = 0;
    for (const TaskManager::RuntimeTaskData& task : TaskManager::Instance().Tasks()) {
      claimed += task.State() == TaskState::Daily && task.Complate();
    }
    return claimed;
  };
  // Without a claimed task today, the zero expected tomorrow would prove nothing.
  ASSERT_EQ(claimedDaily(), 1);

  // Today: the free spin and one diamond pack.
  game.Tap("HUDPanel.OnTurntable");
  game.RunUntilShowing("TurntablePanel");
  game.Tap("TurntablePanel.OnClickedRotate");
  game.RunUntil([&] { return !game.Find<TurntablePanel>().IsTurning(); }, "the wheel to stop", 10);
  game.Tap("BaseUI.Hide", "TurntablePanel");
  game.RunUntilGone("TurntablePanel");
  game.Tap("HUDPanel.OpenStore");
  game.RunUntilShowing("ShopPanel");
  BuyPackForThreeVideos(game, "Pack4");
  const StoreConfig& pack = ConfigMgr::Instance().RequireConfig<StoreConfig>(4);
  // The save starts with 0 diamonds, so the balance after the purchase is exactly this sum.
  const int bought = pack.num[0] + pack.extra;
  ASSERT_EQ(PlayerData::Instance().GetDiamond(), bought);

  // The same day again: nothing comes back.
  game.Restart(3600);
  game.Wait(2);
  EXPECT_FALSE(game.IsShowing("SignPanel"));
  EXPECT_EQ(PlayerData::Instance().GetTurntabTimes(), 1);
  EXPECT_EQ(claimedDaily(), 1);

  // A full 24 hours away lands on the next calendar day whatever the hour of closing.
  game.Restart(kDay);
  EXPECT_EQ(claimedDaily(), 0) << "a new day's tasks";
  game.RunUntilShowing("SignPanel", 10);
  // What the day away earned is offered first; it can hold diamonds.
  game.RunUntilShowing("OfflinePanel", 10);
  game.Tap("OfflinePanel.OnGetBtn");
  game.RunUntilGone("OfflinePanel", 10);
  const int before = PlayerData::Instance().GetDiamond();
  // The save has one day signed, so the next reward is record 2.
  const int second = ConfigMgr::Instance().RequireConfig<DayRewardConfig>(2).num;
  game.Tap("SignPanel.OnGetReward");
  game.RunUntilShowing("GetPanel");
  EXPECT_EQ(PlayerData::Instance().GetDiamond(), before + second) << "the second day's reward";
  EXPECT_EQ(PlayerData::Instance().GetSignNum(), 2);
  game.Tap("BaseUI.Hide", "GetPanel");
  game.Tap("SignPanel.Close");
  game.RunUntilGone("SignPanel");

  game.Tap("HUDPanel.OnTurntable");
  game.RunUntilShowing("TurntablePanel");
  EXPECT_TRUE(game.FindControl("TurntablePanel.OnClickedRotate")) << "a new free spin";
  game.Tap("BaseUI.Hide", "TurntablePanel");
  game.RunUntilGone("TurntablePanel");
  game.Tap("HUDPanel.OpenStore");
  game.RunUntilShowing("ShopPanel");
  EXPECT_EQ(PlayerData::Instance().GetShopAdInfo(4), 0);
  EXPECT_TRUE(game.FindControl("ShopButton.OnAdBtn", "Pack4"));
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
