/*
 * Taps through the castle upgrade, the buff slots, the offers, the chest and the settings as a
 * player would, then compares the save, the battle and the screen with what the tap should have
 * done. Prices come from the config tables, so a change of balance there does not break the sums.
 * Several tests restart the game in the middle to tell what is saved from what belongs to one run.
 * After a restart everything has to be fetched again, which is why the helpers below look up their
 * object on each call.
 */
#include "battle/buffs/BuffControl.h"
#include "battle/castle/Battlefield.h"
#include "battle/world/GameWorld.h"
#include "data/config/BattleRecords.h"
#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/RewardRecords.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "economy/bonus/HotBall.h"
#include "economy/tasks/TaskManager.h"
#include "engine/drawing/Screen.h"
#include "foundation/audio/AudioManager.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

// An item id for GetItemConfig. The buff that the item gives has a number of its own, kept in the
// item's value.
constexpr int kRage = 3;

/// The game makes these anew on a restart.
PlayerData& Save() { return PlayerData::Instance(); }
const AudioManager& Audio() { return AudioManager::Instance(); }

// Goes through the world each time, so after a restart it asks about the castle of the new run.
bool CastleHas(int buff) { return GameWorld::Instance().Battlefield()->BuffControl()->CheckHasSuchBuff(buff); }

TEST(CastleUpgrade, PaysItsGoldOnceOpensTheFirstBuffSlotAndKeepsTheLevel) {
  Playthrough game(SaveWith().CastleLevel(1).Gold("100000").Diamonds(100).Lines(1));
  // The row of the level the castle is at now holds the price of leaving it: row 1 is paid to
  // reach level 2.
  const double price = ConfigMgr::Instance().RequireConfig<BattlefieldCfg>(1).upgradeGold;
  const ItemConfig& rage = GameDataHelp::Instance().GetItemConfig(kRage);
  // The test rests on this row: at castle level 1 the slot has to be locked, and a single upgrade
  // has to open it.
  ASSERT_EQ(rage.unlockLV, 2);
  // The tables are read anew on a restart.
  const int rageBuff = rage.value;
  const int ragePrice = rage.diamond;
  EXPECT_EQ(game.TextAt("Rage/Locked/Level/Text"), "城堡 2");
  const double gold = Save().GetGold2();

  game.Tap("HUDPanel.OnUpSkill");
  game.RunUntilShowing("CastlePanel");
  game.Tap("CastlePanel.OnGoldUpgradeBtn");
  game.Step();
  EXPECT_EQ(Save().GetBattlefieldLevel(), 2);
  EXPECT_DOUBLE_EQ(Save().GetGold2(), gold - price);
  EXPECT_EQ(game.TextAt("CastlePanel/Top/Level"), "LV:2");
  game.Tap("BaseUI.Hide", "CastlePanel");
  game.RunUntilGone("CastlePanel");

  // The castle's new level opens the rage slot, sold for diamonds while none are in stock.
  game.Tap("Rage", "BuffBar");
  game.Step();
  EXPECT_EQ(Save().GetDiamond(), 100 - ragePrice);
  EXPECT_TRUE(CastleHas(rageBuff));
  EXPECT_FALSE(game.FindControl("Rage", "BuffBar")) << "the slot waits while its buff runs";

  game.Restart();
  EXPECT_EQ(Save().GetBattlefieldLevel(), 2);
  EXPECT_EQ(Save().GetDiamond(), 100 - ragePrice);
  EXPECT_FALSE(CastleHas(rageBuff)) << "a battle buff ends with the run";
  EXPECT_TRUE(game.FindControl("Rage", "BuffBar")) << "and its slot is offered again";
  ForgiveMissingPanels(game);
}

TEST(BuffBar, ExplainsASlotOnALongPressAndSellsItOnlyOnATap) {
  Playthrough game(SaveWith().CastleLevel(2).Diamonds(100).Lines(1));
  const int price = GameDataHelp::Instance().GetItemConfig(kRage).diamond;
  const std::optional<ScreenView::Control> slot = game.FindControl("Rage", "BuffBar");
  ASSERT_TRUE(slot);
  const Vec2 at = slot->rect.Center();
  // Both ends are the same point, so this is a press and a release without any movement between
  // them.
  game.Drag(at, at, 1);
  EXPECT_EQ(Save().GetDiamond(), 100 - price) << "a press too short for the tip is a tap";
  // The slot is away while the buff just bought runs, so that buff has to end before the long
  // press can be tried.
  game.Wait(40);

  // A finger held for three seconds, past the two that bring the tip.
  bool explained = false;
  game.RunUntil([&] { return game.FindControl("Rage", "BuffBar").has_value(); }, "the slot to be ready", 10);
  // Sent straight to the host because the finger must stay down while the test steps the game and
  // looks at the screen.
  game.host.Send({InputEvent::Kind::PointerDown, Screen::FlipY(at)});
  // At 30 frames a second, 90 frames make the three seconds.
  for (int frame = 0; frame < 90; ++frame) {
    game.Step();
    // Once seen, the tip stays noted, so it need not be on the screen in the last frame of the
    // press.
    explained = explained || game.Sees("全军攻击力大增");
  }
  game.host.Send({InputEvent::Kind::PointerUp, Screen::FlipY(at)});
  game.Step(2);
  EXPECT_TRUE(explained);
  EXPECT_FALSE(game.Sees("全军攻击力大增")) << "the tip goes with the finger";
  EXPECT_EQ(Save().GetDiamond(), 100 - price) << "reading the tip buys nothing";
  ForgiveMissingPanels(game);
}

TEST(SkillOffer, CastsItsSkillOnceItsVideoIsWatched) {
  Playthrough game(SaveWith().Lines(1));
  // Adds up the progress of every task that counts used skills. One cast may move several such
  // tasks, so the test asks for a rise and not for exactly one more.
  const auto used = [] {
    int count = 0;
    for (const TaskManager::RuntimeTaskData& task : TaskManager::Instance().Tasks()) {
      if (task.TaskType() == TaskType::UseSkill) count += task.TaskCount();
    }
    return count;
  };
  // An offer waits a while after the screen opens.
  game.Wait(101);
  // Taken after the long wait, so that skills used during it are not credited to the offer.
  const int before = used();
  SendMsg(MsgType::BuffEvent, {1});
  game.Step();
  game.WatchVideo("Offer", "SkillOffer");
  EXPECT_GT(used(), before) << "the offered skill is cast";
  EXPECT_FALSE(game.FindControl("Offer", "SkillOffer")) << "and the offer is gone";
  ForgiveMissingPanels(game);
}

TEST(RebornBuff, IsBoughtOnceForItsDiamondsAndKeptAfterARestart) {
  Playthrough game(SaveWith().PlayerLevel(20).Lines(1).Diamonds(100));
  game.Tap("HUDPanel.OnReborn");
  game.RunUntilShowing("RebornPanel");
  game.Tap("RebornItem.OnClick");
  game.RunUntilShowing("RebornTipsPanel");
  // Finds the first reborn buff in table order that the save holds at a level above zero, or null
  // if there is none. The tap on the item does not say which buff it picks, so the test learns it
  // from the save. The pointer leads into the config tables, hence the copies of id and price made
  // before the restart.
  const auto bought = [&] {
    for (const RebornConfig& buff : GameDataHelp::Instance().GameConfig().rebornConfig) {
      if (Save().GetRebornLevel(buff.id) > 0) return &buff;
    }
    // The returns of a lambda must agree in type, and a bare nullptr would not match the pointer
    // returned above.
    return static_cast<const RebornConfig*>(nullptr);
  };
  ASSERT_EQ(bought(), nullptr);
  game.Tap("RebornTipsPanel.OnClick");
  game.Step();
  const RebornConfig* buff = bought();
  ASSERT_NE(buff, nullptr);
  const int id = buff->id;
  // Entry 0 is the price of the step from level 0 to level 1.
  const int price = buff->diamond.at(0);
  EXPECT_EQ(Save().GetRebornLevel(id), 1);
  EXPECT_EQ(Save().GetDiamond(), 100 - price);

  game.Restart();
  EXPECT_EQ(Save().GetRebornLevel(id), 1);
  EXPECT_EQ(Save().GetDiamond(), 100 - price);
  ForgiveMissingPanels(game);
}

TEST(LimitedChest, PaysItsContentsOnceWhenItsTimeHasCome) {
  // Earned at the turn of the century, so long ready.
  Playthrough game(SaveWith().Int("key_pass_chest_time", 1).Diamonds(0).Lines(1));
  // Adds both kinds of fragments over all heroes, so the test does not depend on which heroes the
  // chest favours.
  const auto fragments = [] {
    int sum = 0;
    for (const HeroData& hero : HeroDataManager::Instance().LoadHeroList())
      sum += hero.unlock_debris + hero.star_debris;
    return sum;
  };
  game.Tap("HUDPanel.OpenLimitedBoxPanel");
  game.RunUntilShowing("LimitedBoxPanel");
  EXPECT_TRUE(game.Sees("可领取"));
  game.Tap("LimitedBoxPanel.OnGetBtn");
  game.RunUntilGone("LimitedBoxPanel", 5);
  // Both chests hold 40 diamonds and 8 + 5 + 3 fragments.
  EXPECT_EQ(Save().GetDiamond(), 40);
  EXPECT_EQ(fragments(), 16);
  // A time of -1 marks the chest as taken. It is saved, so the button must stay away after the
  // restart too.
  EXPECT_EQ(Save().GetPassChestTime(), -1);
  game.Wait(2);
  EXPECT_FALSE(game.FindControl("HUDPanel.OpenLimitedBoxPanel")) << "the chest is gone";

  game.Restart();
  game.Wait(2);
  EXPECT_FALSE(game.FindControl("HUDPanel.OpenLimitedBoxPanel"));
  EXPECT_EQ(Save().GetDiamond(), 40);
  ForgiveMissingPanels(game);
}

TEST(BonusBall, PaysTheDiamondsItShowsOnceTheVideoIsWatched) {
  Playthrough game(SaveWith().Lines(1).Diamonds(0));
  const HotBall& ball = game.Find<HotBall>();
  game.RunUntil([&] { return ball.Flying(); }, "the bonus ball", 120);
  game.Tap("HotBall.OnAD");
  game.RunUntilShowing("HotBallAwardPanel", 2);
  // The ball reports each tap in the error log.
  for (const std::string& line : game.TakeErrors()) EXPECT_THAT(line, testing::HasSubstr("hot ball :True"));
  // The test does not fix the amount but reads it off the panel. The text has to begin with a
  // number, or stoi throws. As the save starts with no diamonds, the balance afterwards must equal
  // this very number.
  const int shown = std::stoi(game.TextAt("Amount/Count"));
  ASSERT_GT(shown, 0);
  game.WatchVideo("video_HotBallAward");
  game.RunUntilGone("HotBallAwardPanel", 5);
  EXPECT_EQ(Save().GetDiamond(), shown);

  game.Restart();
  EXPECT_EQ(Save().GetDiamond(), shown);
  ForgiveMissingPanels(game);
}

TEST(Settings, SoundAndMusicSwitchedOffStayOffAfterARestart) {
  Playthrough game;
  // The sound has to be on at the start, or the tap below would switch it on instead of off.
  ASSERT_GT(Audio().EffectVolume(), 0);
  game.Tap("HUDPanel.OnSetting");
  game.RunUntilShowing("SettingPanel");
  game.Tap("SettingPanel.SoundSwtich");
  game.Tap("SettingPanel.MiuscSwtich");
  game.Step();
  EXPECT_EQ(Audio().EffectVolume(), 0);
  EXPECT_EQ(Audio().BackgroundVolme(), 0);

  game.Restart();
  EXPECT_EQ(Audio().EffectVolume(), 0);
  EXPECT_EQ(Audio().BackgroundVolme(), 0);
  // Silence alone does not prove that the switch itself remembers its state. If it came back
  // showing on, this tap would turn it off and the volume would stay at 0.
  game.Tap("HUDPanel.OnSetting");
  game.RunUntilShowing("SettingPanel");
  game.Tap("SettingPanel.SoundSwtich");
  game.Step();
  EXPECT_GT(Audio().EffectVolume(), 0) << "the switch shows off, so one tap turns it on";
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
