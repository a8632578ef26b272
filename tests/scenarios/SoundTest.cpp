/*
 * Checks sounds by reading the list of voices that the headless output has played, since nothing
 * is heard in a test. Voices picks those of one clip, and its size tells how often the clip began.
 * Each test looks before and after the event, so a sound that comes too early fails as surely as
 * one that is missing or doubled.
 */
#include "battle/monsters/Boss.h"
#include "battle/waves/CreatureManager.h"
#include "data/save/PlayerData.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

/// The voices of a clip that have begun so far, with whether something cut them short.
std::vector<bool> Voices(const Playthrough& game, std::string_view clip) {
  // One entry for each time the clip began, in order: two plays with the second cut short give
  // {false, true}.
  std::vector<bool> cut;
  for (const HeadlessSoundOutput::Played& voice : game.host.sound.played) {
    if (voice.name == clip) cut.push_back(voice.stopped);
  }
  return cut;
}

TEST(FightSounds, AKillSqueaksAndABossRoarsAsItComesAndCriesOutAsItFalls) {
  Playthrough game(SaveWith().Lines(1).Checkpoint(5));
  // The button appears only in the course of play, so this uses RunUntil's long default wait.
  game.RunUntil([&] { return game.FindControl("PassPanel.ChallengeBoss").has_value(); }, "the boss button");
  EXPECT_TRUE(Voices(game, "BossRoar").empty()) << "no boss has come yet";
  game.Tap("PassPanel.ChallengeBoss");
  game.RunUntilShowing("BossInfoPanel", 5);
  game.Tap("BossInfoPanel.OnChallengeBoss");
  game.RunUntil([] { return CreatureManager::Instance().BossCount() == 1; }, "the boss", 5);
  game.Step(2);
  EXPECT_EQ(Voices(game, "BossRoar").size(), 1U);
  EXPECT_TRUE(Voices(game, "BossDie").empty());

  Boss& boss = game.Find<Boss>();
  game.RunUntil([&] { return boss.IsInFightRange(); }, "the boss within reach", 60);
  // Twice its health is sure to be enough, and the next line holds health to a floor: a boss with
  // 100 that takes 200 ends at 0, not at -100.
  boss.OnInjured(boss.HP() * 2, 0);
  ASSERT_EQ(boss.HP(), 0);
  // Leaves time for the boss's removal to cut its cry short, should it do so.
  game.Wait(2);
  EXPECT_THAT(Voices(game, "BossDie"), testing::ElementsAre(false)) << "heard once, and to its end";
  EXPECT_EQ(Voices(game, "BossRoar").size(), 1U) << "a death is no second coming";
  EXPECT_FALSE(Voices(game, "MonsterDie").empty()) << "its fall sends its experience to the bar like any other";
  ForgiveMissingPanels(game);
}

TEST(RebornSound, SwellsOnceAsTimeTurnsBack) {
  Playthrough game(SaveWith().PlayerLevel(20).Lines(2));
  game.Tap("HUDPanel.OnReborn");
  game.RunUntilShowing("RebornPanel");
  EXPECT_TRUE(Voices(game, "Reborn").empty());
  game.Tap("RebornPanel.OnReborn");
  game.RunUntilGone("RebornPanel", 10);
  game.Wait(1);
  EXPECT_EQ(Voices(game, "Reborn").size(), 1U);
  EXPECT_EQ(PlayerData::Instance().GetRebornTimes(), 1);
  ForgiveMissingPanels(game);
}

TEST(RefusalSound, EachTipOfWhatCannotBeDoneYetIsHeardOnce) {
  // Level 3 is below the 15 that the wheel asks for, so each tap is refused.
  Playthrough game(SaveWith().PlayerLevel(3));
  game.RunUntilShowing("HUDPanel");
  EXPECT_TRUE(Voices(game, "Denied").empty());
  game.Tap("HUDPanel.OnTurntable");
  game.Wait(0.5);
  EXPECT_TRUE(game.Sees("角色等级达到15级解锁"));
  EXPECT_EQ(Voices(game, "Denied").size(), 1U);
  game.Tap("HUDPanel.OnTurntable");
  game.Wait(0.5);
  // The list keeps growing, so one sound per refusal means 2 after the second tap.
  EXPECT_EQ(Voices(game, "Denied").size(), 2U);
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
