/*
 * Starts the game as a new player sees it and brings the story to its end in each way it can go:
 * the monster falls, the player skips, the castle falls, or the game closes too soon. The first
 * three must send StoryStop exactly once and mark the story as seen; the last must leave it due.
 * Heard counts the message, so it has to exist before the story can end.
 */
#include "data/enums/GuideType.h"
#include "data/save/PlayerData.h"
#include "scenarios/Checks.h"
#include "ui/story/StoryMonstory.h"

namespace orehold {
namespace {

// Puts back to 0 the two marks that SaveWith sets by default, so story and tutorial are both due.
SaveWith FirstStart() { return SaveWith().Int("key_story", 0).Int("key_guides", 0); }

/// Strokes across the field until the story's monster falls.
void StrikeDown(Playthrough& game) {
  game.RunUntil([] { return static_cast<bool>(StoryMonstory::Monster()); }, "the story's monster");
  game.Wait(1);
  // The monster is looked up at every stroke because it can be gone after any of them. After 20
  // strokes the loop gives up quietly, and the caller's wait for the panel to go reports the
  // failure.
  for (int stroke = 0; stroke < 20 && StoryMonstory::Monster() && !StoryMonstory::Monster()->IsDestroy; ++stroke) {
    // Along the field between the castle and where the monster comes on.
    game.Drag({160, 220}, {500, 320}, 0.4);
  }
}

TEST(Story, PlaysToTheFightAndEndsWhenTheMonsterFalls) {
  Playthrough game(FirstStart());
  // Declared after the game, so it is destroyed before it.
  const Heard stops(MsgType::StoryStop);
  game.RunUntilShowing("StoryPanel", 10);
  game.RunUntil([&] { return game.Sees("矿工们挖到了"); }, "the first scene's caption", 5);
  game.RunUntil([&] { return game.Sees("筑起城堡"); }, "the second scene's caption", 15);
  StrikeDown(game);
  game.RunUntilGone("StoryPanel", 5);
  EXPECT_EQ(stops.count, 1);
  EXPECT_EQ(PlayerData::Instance().GetStory(), 1);
  EXPECT_EQ(PlayerData::Instance().GetGuides() & static_cast<int>(GuideType::AttackMonster), 0)
      << "the tutorial's first chapter stays due";
  game.Restart();
  // Gives the story time to appear, if it were still due.
  game.Wait(8);
  EXPECT_FALSE(game.IsShowing("StoryPanel"));
  ForgiveMissingPanels(game);
}

TEST(Story, SkippedAtAnyMomentClosesOnceAndRemovesTheMonster) {
  // From barely opened to long under way, each moment in a fresh game.
  for (const double after : {0.2, 3.0, 18.0}) {
    SCOPED_TRACE(after);
    Playthrough game(FirstStart());
    const Heard stops(MsgType::StoryStop);
    game.RunUntilShowing("StoryPanel", 10);
    game.Wait(after);
    // The place is kept so that both taps land at once. A Tap by name would wait for the button,
    // which the closing panel may no longer offer.
    const Vec2 skip = game.FindControl("StoryPanel.OnSkip").value().rect.Center();
    game.Tap(skip);
    game.Tap(skip);
    game.RunUntilGone("StoryPanel", 5);
    EXPECT_EQ(stops.count, 1) << "a second tap during the exit must not end the story again";
    EXPECT_EQ(PlayerData::Instance().GetStory(), 1);
    EXPECT_EQ(PlayerData::Instance().GetGuides() & static_cast<int>(GuideType::AttackMonster), 0)
        << "a player who skipped the fight is still to be shown the swipe";
    // After an early skip the monster may never have come, so it is checked only if there is one.
    if (StoryMonstory::Monster()) {
      EXPECT_TRUE(StoryMonstory::Monster()->IsDestroy);
    }
    ForgiveMissingPanels(game);
  }
}

TEST(Story, AFallOfTheCastleEndsItAndGivesTheMainScreenItsButtons) {
  Playthrough game(FirstStart());
  const Heard stops(MsgType::StoryStop);
  game.RunUntilShowing("StoryPanel", 10);
  game.Wait(3);
  // The same forced fall of the castle as in the revive tests, here in the middle of the story.
  Harness::Set("Main.value", "1000000");
  Harness::Call("Main.SetBattlefieldHP");
  game.RunUntilGone("StoryPanel", 10);
  EXPECT_EQ(stops.count, 1);
  EXPECT_EQ(PlayerData::Instance().GetStory(), 1);
  game.RunUntil([&] { return static_cast<bool>(game.FindControl("HUDPanel.OpenStore")); }, "the main buttons", 10);
  ForgiveMissingPanels(game);
}

TEST(Story, ClosedBeforeItsEndPlaysAgainAtTheNextStart) {
  Playthrough game(FirstStart());
  game.RunUntilShowing("StoryPanel", 10);
  // Long enough for the story to be under way, but it is neither skipped nor fought to its end.
  game.Wait(4);
  game.Restart();
  game.RunUntilShowing("StoryPanel", 10);
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
