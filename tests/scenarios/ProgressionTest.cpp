#include "battle/buffs/BaseBuff.h"
#include "battle/buffs/BuffControl.h"
#include "battle/castle/Battlefield.h"
#include "battle/world/GameWorld.h"
#include "data/config/ConfigMgr.h"
#include "data/config/RewardRecords.h"
#include "data/save/PlayerData.h"
#include "foundation/panels/UIManager.h"
#include "scenarios/Forgive.h"
#include "ui/buffs/TurntablePanel.h"

namespace orehold {
namespace {

int Diamonds() { return PlayerData::Instance().GetDiamond(); }

TEST(LuckyWheel, GivesTheCastleTheBuffWhereItStopsAndSpendsTheFreeSpin) {
  Playthrough game(SaveWith().PlayerLevel(15).Lines(1));
  game.Tap("HUDPanel.OnTurntable");
  game.RunUntilShowing("TurntablePanel");
  game.Tap("TurntablePanel.OnClickedRotate");
  EXPECT_EQ(PlayerData::Instance().GetTurntabTimes(), 1);
  const auto& wheel = game.Find<TurntablePanel>();
  game.RunUntil([&] { return !wheel.IsTurning(); }, "the wheel to stop", 10);
  const int item = 6 + wheel.Slot();
  const int buff = ConfigMgr::Instance().RequireConfig<ItemConfig>(item).value;
  EXPECT_TRUE(GameWorld::Instance().Battlefield()->BuffControl()->CheckHasSuchBuff(buff));
  EXPECT_FALSE(game.FindControl("TurntablePanel.OnClickedRotate")) << "one free spin a day";
  ForgiveMissingPanels(game);
}

TEST(SignIn, PaysTheDayOnceHoweverOftenItIsOpened) {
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
  UIManager::Instance().Show("SignPanel", 8, true, true, true);
  game.Step();
  EXPECT_FALSE(game.FindControl("SignPanel.OnGetReward")) << "today's reward is taken";
  EXPECT_EQ(Diamonds(), day);
  ForgiveMissingPanels(game);
}

TEST(Shop, SellsADiamondPackForThreeVideosThreeTimesADay) {
  Playthrough game(SaveWith().Diamonds(0));
  game.Tap("HUDPanel.OpenStore");
  game.RunUntilShowing("ShopPanel");
  const StoreConfig& pack = ConfigMgr::Instance().RequireConfig<StoreConfig>(4);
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
  EXPECT_EQ(Diamonds(), 3 * (pack.num[0] + pack.extra));
  EXPECT_FALSE(game.FindControl("ShopButton.OnAdBtn", "Pack4")) << "sold out for today";
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
