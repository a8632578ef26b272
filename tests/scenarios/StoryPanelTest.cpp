#include "data/enums/GuideType.h"
#include "data/save/PlayerData.h"
#include "engine/drawing/Screen.h"
#include "engine/widgets/ScreenSpace.h"
#include "scenarios/Checks.h"
#include "ui/story/StoryMonstory.h"

namespace orehold {
namespace {

SaveWith FirstStart() { return SaveWith().Int("key_story", 0).Int("key_guides", 0); }

/// The middle of the story's sweeping hand on the screen, in pixels from the top left, while it shows.
std::optional<Vec2> HandOnScreen() {
  const Handle<Node> hand = Service<Scene>().Find("UIRoot/Panels/Layer_10/StoryPanel/StoryPanel/SwipeHint/Hand");
  if (!hand || !hand->IsActiveInHierarchy()) return std::nullopt;
  const Rect rect = ScreenSpace::VisibleRectOf(*hand, hand->GetRect()->LocalRect());
  return Screen::FlipY(rect.Center());
}

std::optional<Vec2> MonsterOnScreen() {
  for (const ScreenView::Figure& figure : ScreenView::Capture().creatures) {
    if (figure.className == "StoryMonstory") return figure.at;
  }
  return std::nullopt;
}

/// Strokes across the story's monster, where the hand shows it, until it falls.
void StrikeDown(Playthrough& game) {
  game.RunUntil([] { return static_cast<bool>(StoryMonstory::Monster()); }, "the story's monster");
  game.Wait(1);
  for (int stroke = 0; stroke < 20 && StoryMonstory::Monster() && !StoryMonstory::Monster()->IsDestroy; ++stroke) {
    const Vec2 at = MonsterOnScreen().value_or(Vec2{330, 270});
    game.Drag({at.x - 120, at.y - 40}, {at.x + 120, at.y + 40}, 0.4);
  }
}

TEST(Story, PlaysToTheFightAndEndsWhenTheMonsterFalls) {
  Playthrough game(FirstStart());
  const Heard stops(MsgType::StoryStop);
  game.RunUntilShowing("StoryPanel", 10);
  game.RunUntil([&] { return game.Sees("矿工们挖到了"); }, "the first scene's caption", 5);
  game.RunUntil([&] { return game.Sees("筑起城堡"); }, "the second scene's caption", 15);
  game.RunUntil([] { return MonsterOnScreen().has_value(); }, "the story's monster in sight", 20);
  const Rect skip = game.FindControl("StoryPanel.OnSkip").value().rect;
  // The hand strokes across the monster wherever it walks, nearer to it than to the skip button, and lets the
  // swipes through.
  for (int look = 0; look < 3; ++look) {
    const std::optional<Vec2> hand = HandOnScreen();
    const std::optional<Vec2> monster = MonsterOnScreen();
    ASSERT_TRUE(hand && monster);
    EXPECT_LT(std::abs(hand->x - monster->x), 260) << "look " << look;
    EXPECT_LT(std::abs(hand->y - monster->y), 200) << "look " << look;
    EXPECT_LT(std::hypot(hand->x - monster->x, hand->y - monster->y),
              std::hypot(hand->x - skip.Center().x, hand->y - skip.Center().y));
    game.Wait(0.8);
  }
  StrikeDown(game);
  EXPECT_FALSE(HandOnScreen()) << "the hand goes with the fight";
  game.RunUntilGone("StoryPanel", 5);
  EXPECT_EQ(stops.count, 1);
  EXPECT_EQ(PlayerData::Instance().GetStory(), 1);
  EXPECT_EQ(PlayerData::Instance().GetGuides() & static_cast<int>(GuideType::AttackMonster), 0)
      << "the tutorial's first chapter stays due";
  game.Restart();
  game.Wait(8);
  EXPECT_FALSE(game.IsShowing("StoryPanel"));
  ForgiveMissingPanels(game);
}

TEST(Story, SkippedAtAnyMomentClosesOnceAndRemovesTheMonster) {
  for (const double after : {0.2, 3.0, 18.0}) {
    SCOPED_TRACE(after);
    Playthrough game(FirstStart());
    const Heard stops(MsgType::StoryStop);
    game.RunUntilShowing("StoryPanel", 10);
    game.Wait(after);
    const Vec2 skip = game.FindControl("StoryPanel.OnSkip").value().rect.Center();
    game.Tap(skip);
    game.Tap(skip);
    game.RunUntilGone("StoryPanel", 5);
    EXPECT_EQ(stops.count, 1) << "a second tap during the exit must not end the story again";
    EXPECT_EQ(PlayerData::Instance().GetStory(), 1);
    EXPECT_EQ(PlayerData::Instance().GetGuides() & static_cast<int>(GuideType::AttackMonster), 0)
        << "a player who skipped the fight is still to be shown the swipe";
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
  game.Wait(4);
  game.Restart();
  game.RunUntilShowing("StoryPanel", 10);
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
