/*
 * Brings the castle down and follows what comes after: the stopped lines, the offer to revive, the
 * two ways of reviving, and a rebirth that starts afresh. Topple causes the fall, a step lets the
 * game notice it, and the messages Revive and Reborn stand for the player's choice. The player
 * state in the save ties these together: -1 while a defeat waits for an answer, 0 once it is
 * settled.
 */
#include "battle/castle/Battlefield.h"
#include "battle/waves/CreatureManager.h"
#include "battle/world/GameWorld.h"
#include "data/save/GoldAmount.h"
#include "data/save/PlayerData.h"
#include "economy/lines/ProduceLine.h"
#include "engine/core/Time.h"
#include "foundation/messages/MsgCenter.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

using State = ProduceLine::State;

// The value has to be set before the call that uses it. The defeat is not looked for here, so
// callers step the game before they check the result.
void Topple() {
  Harness::Set("Main.value", "1000000");
  Harness::Call("Main.SetBattlefieldHP");
}

TEST(Defeat, StopsTheMineOnceAndOffersTheReviveWhenTheMonstersHaveGone) {
  Playthrough game(SaveWith().Lines(3));
  // Listens from before the fall, so that no offer can slip by uncounted.
  const Heard complete(MsgType::DeadComplete);
  Topple();
  game.Step();
  PlayerData& save = PlayerData::Instance();
  EXPECT_EQ(save.GetPlayerState(), -1);
  EXPECT_EQ(save.GetPlayerDeadTimes(), 1);
  // The save has three lines open, yet the loop runs to 4: the line that is not open yet must stop
  // as well.
  for (int id = 1; id <= 4; ++id) EXPECT_EQ(game.Find<GameWorld>().Line(id)->CurState(), State::Stop) << id;
  // A hero who comes onto the field now must not keep the offer waiting.
  CreatureManager::Instance().CreateHero(1, {0, 2, 0}, HeroType::Warrior);
  game.Step();
  ASSERT_TRUE(CreatureManager::Instance().FindHero(1));

  game.RunUntil([&] { return complete.count > 0; }, "the revive offer", 60);
  // Leaves time for a second offer or a second count of the same fall to show itself.
  game.Wait(10);
  EXPECT_EQ(complete.count, 1);
  EXPECT_EQ(save.GetPlayerDeadTimes(), 1) << "a fall is counted once";
  ForgiveMissingPanels(game);
}

TEST(Defeat, StartsEvenWhenTheCastleIsHealedInTheFrameOfItsFall) {
  Playthrough game(SaveWith().Lines(1).Ints("reborn_buff_id", {4}).Int("key_reborn_level_4", 20));
  // The heal comes with the first frame of each new second, ahead of the world's look at the castle. A hurt castle
  // shows when that is.
  Battlefield& castle = *game.Find<GameWorld>().Battlefield();
  // Half the health leaves the castle standing but hurt, so that the next heal shows as a rise.
  castle.OnInjured(castle.MaxHP() / 2, 0);
  const int hurt = castle.HP();
  game.RunUntil([&] { return castle.HP() > hurt; }, "the heal", 3);
  // Steps up to the last frame before the next whole second. At 12.4 the target is 13, and the
  // loop ends once one more frame would pass 13, so the step after Topple holds both the heal and
  // the fall.
  const float nextHeal = std::floor(Time::Now()) + 1;
  while (Time::Now() + Time::Delta() <= nextHeal) game.Step();
  Topple();
  game.Step();
  EXPECT_GT(game.Find<GameWorld>().Battlefield()->HP(), 0) << "the heal came first";
  EXPECT_EQ(PlayerData::Instance().GetPlayerState(), -1);
  ForgiveMissingPanels(game);
}

TEST(Defeat, IsStillPendingAfterARestart) {
  Playthrough game(SaveWith().Lines(2));
  Topple();
  game.Wait(1);
  game.Restart();
  EXPECT_EQ(PlayerData::Instance().GetPlayerState(), -1);
  EXPECT_EQ(PlayerData::Instance().GetReviveLine(), 0) << "the lines wait to be revived one by one";
  game.Step(2);
  EXPECT_NE(game.Find<GameWorld>().Line(1)->CurState(), State::Run);
  ForgiveMissingPanels(game);
}

TEST(Revive, ForFreeCostsHalfTheGoldALineAndSomeProgress) {
  Playthrough game(
      SaveWith().Lines(4, 3).Gold("1000").CastleLevel(1).Checkpoint(15).Int("key_challenge_boss_level", 2));
  Topple();
  game.Wait(1);
  SendMsg(MsgType::Revive, {false});
  game.Step();
  PlayerData& save = PlayerData::Instance();
  // Half of the 1000 gold is left. The highest line goes from 4 to 3, the checkpoint from 15 to 1
  // and the boss level from 2 to 1, while the castle, already at level 1, stays there.
  EXPECT_EQ(save.GetGold2(), 500);
  EXPECT_EQ(save.GetBattlefieldLevel(), 1);
  EXPECT_EQ(save.GetCheckpoint(), 1);
  EXPECT_EQ(save.GetChallengeBossLevel(), 1);
  EXPECT_EQ(save.GetHighestUnlockLevel(), 3);
  EXPECT_EQ(save.GetSummonerLevel(4), 1);
  EXPECT_EQ(save.GetPlayerState(), 0);
  // The defeat is settled, but after a free revive the lines do not run by themselves as they do
  // after a video.
  EXPECT_EQ(game.Find<GameWorld>().Line(1)->CurState(), State::WaitRevive);
  ForgiveMissingPanels(game);
}

TEST(Revive, AfterAVideoKeepsEverything) {
  Playthrough game(SaveWith().Lines(3).Gold("1000").Checkpoint(15));
  Topple();
  game.Wait(1);
  SendMsg(MsgType::Revive, {true});
  game.Step(2);
  PlayerData& save = PlayerData::Instance();
  EXPECT_EQ(save.GetGold2(), 1000);
  EXPECT_EQ(save.GetCheckpoint(), 15);
  EXPECT_EQ(save.GetHighestUnlockLevel(), 3);
  for (int id = 1; id <= 3; ++id) EXPECT_EQ(game.Find<GameWorld>().Line(id)->CurState(), State::Run) << id;
  ForgiveMissingPanels(game);
}

TEST(Reborn, LeavesExactlyAThousandGoldWhateverTheBalance) {
  // The balances lie below the thousand, above it, and far beyond it. The last has 30 digits, more
  // than a 64-bit integer or an exact double can hold, so reaching 1000 by subtracting rounded
  // numbers would fail here.
  for (const char* gold : {"3", "10000000", "123456789012345678901234567890"}) {
    Playthrough game(SaveWith().Lines(3).Gold(gold).PlayerLevel(25).Checkpoint(40));
    SendMsg(MsgType::Reborn);
    game.Step();
    PlayerData& save = PlayerData::Instance();
    EXPECT_EQ(save.GetGold().value, 1000) << gold;
    EXPECT_EQ(save.GetHighestUnlockLevel(), 0);
    EXPECT_EQ(save.GetPlayerLevel(), 1);
    EXPECT_EQ(save.GetCheckpoint(), 1);
    EXPECT_EQ(save.GetRebornTimes(), 1);
    EXPECT_EQ(game.Find<GameWorld>().Line(1)->CurState(), State::Unlock);
    ForgiveMissingPanels(game);
  }
}

TEST(Reborn, DuringItsAnimationAFallMakesNoReviveOffer) {
  Playthrough game(SaveWith().Lines(2));
  const Heard complete(MsgType::DeadComplete);
  // Set by hand in place of the animation, and before the fall, so that the game already counts as
  // being reborn when the castle goes down.
  game.Find<GameWorld>().IsReborning = true;
  Topple();
  game.Wait(8);
  EXPECT_EQ(complete.count, 0);
  SendMsg(MsgType::Reborn);
  // Waits once more, since an offer merely held back during the animation would come out now.
  game.Wait(2);
  EXPECT_EQ(complete.count, 0);
  EXPECT_EQ(PlayerData::Instance().GetPlayerState(), 0);
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
