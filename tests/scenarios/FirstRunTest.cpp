/*
 * Follows a new player's mine through real taps and drags, then a later save in which a fifth
 * shaft completes a band. Each step waits for the control it needs to appear, so the gold has to
 * be earned by the running mine and not handed out by the test. Balances are read just before the
 * event they are compared with, and shafts are looked up anew at each question, which keeps the
 * same helpers usable after a restart.
 */
#include "battle/world/GameWorld.h"
#include "data/save/PlayerData.h"
#include "economy/lines/FetterLine.h"
#include "economy/lines/ProduceLine.h"
#include "economy/miners/Miner.h"
#include "engine/drawing/Camera.h"
#include "foundation/cameras/CameraControl.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

using State = ProduceLine::State;

double Gold() { return PlayerData::Instance().GetGold2(); }
float MineHeight() { return CameraControl::Instance().OreYardCam()->GetNode().Position().y; }
// Asks for the world on every call. The reference is meant for immediate use, because a restart in
// between calls for a new lookup.
const ProduceLine& Line(Playthrough& game, int id) { return *game.Find<GameWorld>().Line(id); }

// The road of a new player: the first shaft bought with the starting gold, its miners at work, an upgrade, a deeper
// shaft, a look down the mine, and a return to the same mine.
TEST(FirstRun, BuysAndUpgradesShaftsThatPayAndFindsThemAgainAfterARestart) {
  // The gold entry is left out of the save altogether, so the balance read next is what the game
  // itself gives a new player.
  Playthrough game(SaveWith().Without("key_gold_num"));
  const double start = Gold();
  ASSERT_GT(start, 0) << "a new player has gold to start with";
  EXPECT_NE(Line(game, 1).CurState(), State::Run);

  game.Tap("ProduceLineUI.OnGoldUnlockBtn", "ProduceLine_1");
  game.Step(2);
  ASSERT_EQ(Line(game, 1).CurState(), State::Run);
  // Taken after the purchase: it proves that the shaft cost something, and it is the mark that the
  // first pay-out has to pass.
  const double afterUnlock = Gold();
  EXPECT_LT(afterUnlock, start);

  game.RunUntil([] { return !Service<Scene>().FindComponents<Miner>().empty(); }, "the miners", 10);
  const Handle<Miner> miner = Service<Scene>().FindComponents<Miner>().front();
  const Vec3 from = miner->GetNode().Position();
  game.Wait(1);
  EXPECT_NE(miner->GetNode().Position(), from) << "the miners walk";
  game.RunUntil([&] { return Gold() > afterUnlock; }, "the first pay-out", 30);

  // The button cannot be found until the upgrade can be paid for, so waiting for it is waiting for
  // the mine's earnings.
  game.RunUntil([&] { return game.FindControl("ProduceLineUI.OnGoldUpgradeBtn", "ProduceLine_1").has_value(); },
                "gold enough for an upgrade", 60);
  game.Tap("ProduceLineUI.OnGoldUpgradeBtn", "ProduceLine_1");
  game.Step();
  EXPECT_EQ(Line(game, 1).Summonerlevel(), 2);

  game.RunUntil([&] { return game.FindControl("ProduceLineUI.OnGoldUnlockBtn", "ProduceLine_2").has_value(); },
                "gold enough for the second shaft", 600);
  game.Tap("ProduceLineUI.OnGoldUnlockBtn", "ProduceLine_2");
  game.Step(2);
  EXPECT_EQ(Line(game, 2).CurState(), State::Run);
  EXPECT_TRUE(game.Sees("/秒")) << "the main screen sums up what the mine yields";

  const float top = MineHeight();
  // The finger moves up by 300 in a quarter of a second, which must lower the camera. The two
  // seconds after it let the movement run out before the height is read.
  game.Drag({270, 850}, {270, 550}, 0.25);
  game.Wait(2);
  EXPECT_LT(MineHeight(), top - 1) << "the mine scrolls down under the finger";

  const double before = Gold();
  game.Restart();
  game.Step();
  EXPECT_EQ(Line(game, 1).Summonerlevel(), 2);
  EXPECT_EQ(Line(game, 1).CurState(), State::Run);
  EXPECT_EQ(Line(game, 2).CurState(), State::Run);
  // Not an exact match, since the shafts may pay again between the reading and the check; what
  // matters is that no gold is lost.
  EXPECT_GE(Gold(), before);
  ForgiveMissingPanels(game);
}

// Buying the missing shaft must bring the band back at the level kept in the save, and the period
// that ran out must make its diamonds ready to collect within ten seconds.
TEST(FirstRun, ABandOfFiveShaftsTurnsOnWithTheFifthAndPaysItsDiamonds) {
  // The band rose to its first level before a defeat cost the fifth shaft, and its period has long run out since.
  Playthrough game(SaveWith()
                       .Lines(4, 5)
                       .PlayerLevel(8)
                       .CastleLevel(3)
                       .Gold("100000000")
                       .Int("key_fetter_line_1", 1)
                       .Int("key_fetter_line_time_1", 1));
  const Handle<FetterLine> band = Service<Scene>().FindComponents<FetterLine>().front();
  Harness::Call("GameWorld.ToLineNoWait", "5");
  game.Tap("ProduceLineUI.OnGoldUnlockBtn", "ProduceLine_5");
  game.Step(2);
  ASSERT_EQ(Line(game, 5).CurState(), State::Run);
  EXPECT_EQ(band->Level(), 1);

  const int diamonds = PlayerData::Instance().GetDiamond();
  game.RunUntil([&] { return game.FindControl("HUDPanel.OnCollectFetter").has_value(); }, "diamonds to collect", 10);
  game.Tap("HUDPanel.OnCollectFetter");
  game.Step(2);
  // The amount is asked of the band itself, so the check holds whatever its configured output is.
  EXPECT_EQ(PlayerData::Instance().GetDiamond(), diamonds + band->GetDiamodoOutPut());
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
