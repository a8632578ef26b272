/*
 * Checks the main screen from both sides: messages are sent in and the captions, balances and
 * panels that follow are read back. Experience, castle health, checkpoints and defeats are brought
 * about by such messages or direct calls, while buttons are tapped for real. Several tests run a
 * small table of cases, either with a new game for each row or in one game where the order of the
 * rows counts. Changes show up only after a frame or more, so a step or a wait stands between
 * cause and check.
 */
#include <fmt/core.h>

#include "data/config/GameDataHelp.h"
#include "data/config/RewardRecords.h"
#include "data/save/PlayerData.h"
#include "engine/widgets/ScreenSpace.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"
#include "scenarios/Checks.h"
#include "ui/hud/HUDPanel.h"
#include "ui/system/Toast.h"

namespace orehold {
namespace {

// The experience needed to leave a level. The record is used without a check, so the level must
// have one, which the top level does not.
int Need(int level) { return GameDataHelp::Instance().GetPlayerLevelConfig(level)->exp; }

TEST(MainScreen, LevelsUpOneLevelAFrameWhileTheExperienceLasts) {
  Playthrough game(SaveWith().PlayerLevel(1).Lines(1));
  // Has to exist before the experience is announced, since it counts only the messages sent during
  // its life.
  const Heard upgrades(MsgType::PlayerUpgrade);
  PlayerData& save = PlayerData::Instance();
  // With needs of 10, 20 and 30 this adds 59. The first frame takes 10 for level 2, the second
  // takes 20 for level 3, and the 29 left fall one short, so the third frame changes nothing.
  save.AddPlayerExp(Need(1) + Need(2) + Need(3) - 1, true);
  SendMsg(MsgType::ExpChange);
  for (const int level : {2, 3, 3}) {
    game.Step();
    EXPECT_EQ(save.GetPlayerLevel(), level) << "one short of the third level stays";
  }
  EXPECT_EQ(upgrades.count, 2);
  EXPECT_EQ(save.GetPlayerExp(), Need(3) - 1);
  game.Step();
  EXPECT_EQ(game.TextAt("LevelCaption"), "角色等级:3");

  // The one missing point fills the level exactly, so the player rises to level 4 and the bar
  // starts from zero.
  save.AddPlayerExp(1, false);
  SendMsg(MsgType::ExpChange);
  game.Step(2);
  EXPECT_EQ(save.GetPlayerLevel(), 4);
  EXPECT_EQ(game.TextAt("ExpBar/Caption"), fmt::format("0 / {}", Need(4)));
  ForgiveMissingPanels(game);
}

TEST(MainScreen, ShowsTheTopLevelWithoutABar) {
  Playthrough game;
  // Each row is the step from one level to the next, so the top lies one above their number: 30
  // rows make 31 levels.
  const int top = GameDataHelp::Instance().GameConfig().levelConfig.size() + 1;
  PlayerData::Instance().SetPlayerLevel(top);
  PlayerData::Instance().AddPlayerExp(70, true);
  SendMsg(MsgType::ExpChange);
  game.Step(2);
  EXPECT_EQ(game.TextAt("LevelCaption"), "最大等级");
  EXPECT_EQ(game.TextAt("ExpBar/Caption"), "") << "the bar is hidden";
  EXPECT_EQ(PlayerData::Instance().GetPlayerLevel(), top);

  // A reborn takes the player back to the first level, and the levels must come again.
  SendMsg(MsgType::Reborn);
  game.Step(2);
  ASSERT_EQ(PlayerData::Instance().GetPlayerLevel(), 1);
  // Exactly what the first level needs, so one rise and no more is expected. It would fail if the
  // screen stayed in its top-level state after the reborn.
  PlayerData::Instance().AddPlayerExp(Need(1), true);
  SendMsg(MsgType::ExpChange);
  game.Step(2);
  EXPECT_EQ(PlayerData::Instance().GetPlayerLevel(), 2);
  EXPECT_EQ(game.TextAt("LevelCaption"), "角色等级:2");
  ForgiveMissingPanels(game);
}

TEST(MainScreen, EveryButtonOpensItsPanelAndEveryPanelCanBeLeft) {
  // Far enough on for the wheel, the reborn and the boss to be open.
  Playthrough game(SaveWith().Lines(1).PlayerLevel(30).Diamonds(100).Checkpoint(5));
  const std::vector<std::pair<std::string, std::string>> buttons{
      {"HUDPanel.OnUpSkill", "CastlePanel"},       {"HUDPanel.OpenHero", "HeroPanel"},
      {"HUDPanel.OpenTask", "TaskPanel"},          {"HUDPanel.OnTurntable", "TurntablePanel"},
      {"HUDPanel.OnReborn", "RebornPanel"},        {"HUDPanel.OpenStore", "ShopPanel"},
      {"HUDPanel.OnLevelUpgrade", "UpgradePanel"}, {"HUDPanel.OpenCashOut", "CashOutPanel"},
      {"HUDPanel.OnSetting", "SettingPanel"},      {"PassPanel.ChallengeBoss", "BossInfoPanel"}};
  for (const auto& [button, panel] : buttons) {
    SCOPED_TRACE(panel);
    game.Tap(button);
    game.RunUntilShowing(panel, 5);
    // Every panel has to close before the next button is tapped, so one that cannot be left fails
    // under its own name from the trace.
    game.Tap("Close", panel);
    game.RunUntilGone(panel, 5);
  }
  ForgiveMissingPanels(game);
}

TEST(MainScreen, TallPanelsFitWholeOnAWideScreen) {
  // A tablet's 3:4 screen is shorter than the tallest sheets at the interface's width; a phone's is not.
  for (const IVec2& size : {IVec2(600, 800), IVec2(540, 960)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    HarnessOptions options;
    options.size = size;
    Playthrough game(SaveWith().Lines(1).PlayerLevel(30).Diamonds(100).Checkpoint(5), options);
    for (const auto& [button, panel] : std::vector<std::pair<std::string, std::string>>{
             {"HUDPanel.OpenHero", "HeroPanel"}, {"HUDPanel.OnUpSkill", "CastlePanel"}}) {
      SCOPED_TRACE(panel);
      game.Tap(button);
      game.RunUntilShowing(panel, 5);
      game.Wait(0.5);  // its opening spring is over
      const Node& frame = *UIManager::Instance().FindUI(panel)->GetNode().Find("Frame");
      // The frame's own rectangle turned into screen pixels, so it can be held against the
      // window's size on all four sides.
      const Rect drawn = ScreenSpace::RectOf(frame, frame.GetRect()->LocalRect());
      EXPECT_GE(drawn.y, 0);
      EXPECT_LE(drawn.Max().y, static_cast<float>(size.y));
      EXPECT_GE(drawn.x, 0);
      EXPECT_LE(drawn.Max().x, static_cast<float>(size.x));
      // A phone's screen shows it at full width, as laid out.
      if (size.x * 16 == size.y * 9) {
        // Only 540x960 gets here, as 540 * 16 equals 960 * 9. The layout is 1080 wide, so a frame
        // of 1000 units must be drawn 500 pixels wide, give or take one.
        EXPECT_NEAR(drawn.width, frame.GetRect()->Size().x * size.x / 1080.0f, 1);
      }
      game.Tap("Close", panel);
      game.RunUntilGone(panel, 5);
    }
    ForgiveMissingPanels(game);
  }
}

TEST(MainScreen, WritesLargeDiamondBalancesInMyriadUnits) {
  // Below ten thousand the number stands in full. 12345 / 10000 is cut to 1.2万, and the largest
  // int, divided by a hundred million, is 21.47 and shows as 21.5亿.
  for (const auto& [diamonds, shown] :
       std::vector<std::pair<int, std::string>>{{9999, "9999"}, {12345, "1.2万"}, {2147483647, "21.5亿"}}) {
    Playthrough game(SaveWith().Lines(1).Diamonds(diamonds));
    game.Step();
    EXPECT_EQ(game.TextAt("Top/Diamond/Amount"), shown);
    ForgiveMissingPanels(game);
  }
}

TEST(MainScreen, GrantsAMonstersExperienceOnceWhenItsOrbLands) {
  for (const bool stopped : {false, true}) {
    Playthrough game(SaveWith().Lines(1).PlayerLevel(2));
    PlayerData& save = PlayerData::Instance();
    // Set before the monsters fall, so it covers the whole flight of the orbs.
    save.StopEarning = stopped;
    const Heard changes(MsgType::ExpChange);
    const int before = save.GetPlayerExp();
    SendMsg(MsgType::MonsterDead, {Vec3(270, 400, 0), 7, 0, 0, 0, false});
    SendMsg(MsgType::MonsterDead, {Vec3(100, 300, 0), 7, 0, 0, 0, false});
    // The orbs must land between 1.4 and 1.6 seconds after the deaths. Two orbs of 7 then add 14,
    // or nothing while earning is stopped.
    game.Wait(1.4);
    EXPECT_EQ(save.GetPlayerExp(), before) << "the orbs are still flying";
    game.Wait(0.2);
    EXPECT_EQ(save.GetPlayerExp(), stopped ? before : before + 14) << stopped;
    // The change is announced once for each orb even when nothing was added.
    EXPECT_EQ(changes.count, 2) << stopped;
    game.Wait(3);
    EXPECT_EQ(save.GetPlayerExp(), stopped ? before : before + 14) << "each orb pays once";
    ForgiveMissingPanels(game);
  }
}

TEST(MainScreen, FlashesTheCastlesHealthBelowAFifthAndMarksItsRuin) {
  Playthrough game;
  // A fifth of 100 is 20, so 19 flashes and 20 does not. All three run in one game, so the second
  // row also shows that the flashing stops again, and zero health adds the ruin.
  for (const auto& [hp, flash, ruin] : {std::tuple{19, true, false}, {20, false, false}, {0, true, true}}) {
    SendMsg(MsgType::HpChange, {hp, 100});
    game.Step();
    EXPECT_EQ(Harness::Get("HUDPanel.is_flash").AsBool(), flash) << hp;
    EXPECT_EQ(game.TextAt("CastleHp/Caption"), std::to_string(hp));
    EXPECT_EQ(Service<Scene>().FindComponent<HUDPanel>()->GetNode().Find("RuinMask")->IsActive(), ruin) << hp;
  }
  ForgiveMissingPanels(game);
}

TEST(MainScreen, ShowsTheMinesYieldOnlyWhileALineMayRun) {
  // The first two rows each differ from the last in one value, so either having no shafts or a
  // zero in the saved entry is enough to hide the yield.
  for (const auto& [lines, reviveLine, shown] : {std::tuple{0, 1000, false}, {2, 0, false}, {2, 1000, true}}) {
    Playthrough game(SaveWith().Lines(lines).Int("key_revive_level", reviveLine));
    game.Wait(0.5);
    EXPECT_EQ(game.Sees("/秒"), shown) << lines << " " << reviveLine;
    ForgiveMissingPanels(game);
  }
}

TEST(MainScreen, TellsTheLevelThatOpensTheWheelAndTheReborn) {
  Playthrough game(SaveWith().PlayerLevel(3));
  game.Tap("HUDPanel.OnTurntable");
  game.Step();
  EXPECT_TRUE(game.Sees("角色等级达到15级解锁"));
  game.Tap("HUDPanel.OnReborn");
  game.Step();
  EXPECT_TRUE(game.Sees("角色等级达到20级解锁！"));
  ForgiveMissingPanels(game);
}

TEST(MainScreen, EarnsTheLimitedChestOnTheFifthCheckpointOfTheDay) {
  // Zero stands for a chest still to be earned and -1 for one already had. In both cases four
  // passes must leave the value alone, and the fifth may change only the zero.
  for (const int key : {0, -1}) {
    Playthrough game(SaveWith().Int("key_pass_chest_time", key));
    for (int pass = 1; pass <= 4; ++pass) SendMsg(MsgType::PassLevel);
    EXPECT_EQ(PlayerData::Instance().GetPassChestTime(), key) << "four are not enough";
    SendMsg(MsgType::PassLevel);
    game.Step(2);
    if (key == 0) {
      EXPECT_GT(PlayerData::Instance().GetPassChestTime(), 0);
      EXPECT_TRUE(game.IsShowing("LimitedBoxPanel"));
    } else {
      EXPECT_EQ(PlayerData::Instance().GetPassChestTime(), -1) << "one chest a day";
      EXPECT_FALSE(game.IsShowing("LimitedBoxPanel"));
    }
    ForgiveMissingPanels(game);
  }
}

TEST(MainScreen, CountsDownToTheChestAlsoAfterARestart) {
  Playthrough game;
  for (int pass = 1; pass <= 5; ++pass) SendMsg(MsgType::PassLevel);
  game.Step();
  // The fifth pass brings this panel up, so it is put away before the countdown on the main screen
  // is read.
  UIManager::Instance().Hide("LimitedBoxPanel");
  game.Wait(1.5);
  // Two minutes less the second and a half just waited leave 118.5 seconds. Two captions are
  // accepted because a frame more or less can tip the rounding.
  EXPECT_THAT(game.TextAt("Chest/Time"), testing::AnyOf("01分59秒", "01分58秒"));
  game.Restart(30);
  // The time away counts: 30 seconds would leave about 88, and the accepted 83 to 85 allow some
  // four seconds more for the start itself.
  EXPECT_THAT(game.TextAt("Chest/Time"), testing::AnyOf("01分23秒", "01分24秒", "01分25秒"));
  // Longer than what is left, so the countdown has to end as ready to collect and not run below
  // zero.
  game.Restart(200);
  EXPECT_EQ(game.TextAt("Chest/Time"), "可领取");
  ForgiveMissingPanels(game);
}

TEST(Toast, ComesBackAfterADefeatHasHiddenItsPanel) {
  Playthrough game;
  Toast::Show("第一条");
  game.Step();
  // Hides the tip's panel from outside, before its time is up. The next tip must bring the panel
  // back without the first text still on it.
  UIManager::Instance().HideAllExcept({"HUDPanel", "GuidePanel"});
  game.Step();
  ASSERT_FALSE(game.IsShowing("Toast"));
  Toast::Show("第二条");
  game.Step();
  EXPECT_TRUE(game.IsShowing("Toast"));
  EXPECT_TRUE(game.Sees("第二条"));
  EXPECT_FALSE(game.Sees("第一条"));
  game.Wait(2.5);
  EXPECT_FALSE(game.Sees("第二条")) << "a tip goes by itself";
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
