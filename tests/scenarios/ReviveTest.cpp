/*
 * Brings the castle down through the harness, restarts while the revive offer is open, and accepts
 * it, once for free and once by video. After either, the shafts come back one at a time, each by a
 * tap of its own. The tests follow this through the saved player state, the state of each line and
 * the caption of the level bar.
 */
#include "battle/waves/CreatureManager.h"
#include "battle/world/GameWorld.h"
#include "data/save/PlayerData.h"
#include "economy/lines/ProduceLine.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

using State = ProduceLine::State;

TEST(Revive, ForFreeAfterARestartBringsTheShaftsBackOneTapAtATime) {
  Playthrough game(SaveWith().Lines(3).Gold("1000"));
  // The value must be in place before the call that works with it; together they make the castle
  // fall.
  Harness::Set("Main.value", "1000000");
  Harness::Call("Main.SetBattlefieldHP");
  game.RunUntilShowing("ResurrectionPanel", 60);
  game.Restart();
  game.RunUntilShowing("ResurrectionPanel", 20);
  game.Tap("ResurrectionPanel.OnReviveBtn");
  game.Step(2);
  // Fetched after the restart, so the references belong to the running session.
  PlayerData& save = PlayerData::Instance();
  const GameWorld& world = game.Find<GameWorld>();
  EXPECT_EQ(save.GetPlayerState(), 0);
  // Half of the 1000 gold is left.
  EXPECT_EQ(save.GetGold2(), 500);
  ASSERT_EQ(save.GetHighestUnlockLevel(), 2) << "the free revive takes the deepest shaft";
  EXPECT_EQ(world.Line(1)->CurState(), State::WaitRevive);
  EXPECT_EQ(world.Line(2)->CurState(), State::Stop);

  game.Tap("ProduceLineUI.OnReviveBtn", "ProduceLine_1");
  game.Step(2);
  EXPECT_EQ(world.Line(1)->CurState(), State::Run);
  EXPECT_EQ(world.Line(2)->CurState(), State::WaitRevive);
  game.Tap("ProduceLineUI.OnReviveBtn", "ProduceLine_2");
  game.Step(2);
  EXPECT_EQ(world.Line(2)->CurState(), State::Run);
  EXPECT_EQ(save.GetReviveLine(), 1000) << "every shaft is back";
  EXPECT_EQ(world.Line(3)->CurState(), State::Unlock);
  ForgiveMissingPanels(game);
}

TEST(Revive, OfferAfterARestartShowsTheSavedCheckpointOnTheBar) {
  Playthrough game(SaveWith().Lines(2).Checkpoint(13));
  Harness::Set("Main.value", "1000000");
  Harness::Call("Main.SetBattlefieldHP");
  game.RunUntilShowing("ResurrectionPanel", 60);
  game.Restart();
  game.RunUntilShowing("ResurrectionPanel", 20);
  EXPECT_EQ(game.TextAt("Level/Caption"), "第 13 关") << "the bar behind the offer";
  // Found by its placement key, not by the operation it calls.
  game.WatchVideo("video_Resurrection");
  game.Step(2);
  EXPECT_EQ(game.TextAt("Level/Caption"), "第 13 关") << "the shafts wait for their revive taps";
  game.Tap("ProduceLineUI.OnReviveBtn", "ProduceLine_1");
  game.Step(2);
  EXPECT_EQ(CreatureManager::Instance().CurrentCheckpoint(), 13) << "the waves go on where they were";
  EXPECT_EQ(game.TextAt("Level/Caption"), "第 13 关");
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
