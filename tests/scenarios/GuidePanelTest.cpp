/*
 * Checks the tutorial chapters by the hint each one shows, the control it leaves open and the bit
 * it sets in the player's guide mask. A table pairs each tapped chapter with a save in which only
 * that chapter is due, and most tests run the whole table, with a new game for each row. They end
 * a chapter by its tap, by the castle's fall, after a restart or after a panel got in the way. The
 * chapter of the first monster has no control and is driven by swipes, and one long test plays
 * from no save at all by obeying whatever hint is visible.
 */
#include "battle/monsters/Monster.h"
#include "battle/waves/CreatureManager.h"
#include "data/enums/GuideType.h"
#include "data/save/PlayerData.h"
#include "engine/trees/SharedVariable.h"
#include "foundation/panels/UIManager.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

/// A chapter as a new player meets it: the save that makes it due, what it says and the control that it opens.
struct Chapter {
  // A single bit of the guide mask, which is why it can be cleared from a save and tested for on
  // its own.
  GuideType type;
  SaveWith save;
  // The hint is looked for on the screen word for word; the tests have no other sign that the
  // chapter is showing.
  std::string says;
  // Empty for a chapter that is ended by swiping and not by a tap.
  std::string control;
};

/// Only that chapter is still to come.
SaveWith Pending(GuideType type) {
  // The fourteen lowest bits, all set. Clearing the bit of one type leaves only that chapter open:
  // a type of value 4 gives 0x3FFB.
  constexpr int kEveryChapter = 0x3FFF;
  return SaveWith().Int("key_guides", kEveryChapter & ~static_cast<int>(type));
}

// Each save also brings what the chapter's control depends on, such as an open shaft or a player
// level. The chapter of the first monster is left out, because the tests that run this table tap a
// control and it has none.
std::vector<Chapter> Chapters() {
  return {
      {GuideType::UnlockLine, Pending(GuideType::UnlockLine), "打开第一条矿道", "ProduceLineUI.OnGoldUnlockBtn"},
      {GuideType::LineUpgrade, Pending(GuideType::LineUpgrade).Lines(1), "升级矿道", "ProduceLineUI.OnGoldUpgradeBtn"},
      {GuideType::CastleUpgrade, Pending(GuideType::CastleUpgrade).Lines(1), "升级城堡", "HUDPanel.OnUpSkill"},
      {GuideType::PlayerUpgrade, Pending(GuideType::PlayerUpgrade).PlayerLevel(2), "快来领取升级奖励",
       "HUDPanel.OnLevelUpgrade"},
      {GuideType::Hero, Pending(GuideType::Hero).PlayerLevel(3), "英雄能站上城堡", "HUDPanel.OpenHero"},
      {GuideType::UnlockTurnTable, Pending(GuideType::UnlockTurnTable).PlayerLevel(15), "转一转就有加成",
       "HUDPanel.OnTurntable"},
      {GuideType::Reborn, Pending(GuideType::Reborn).PlayerLevel(20), "重生能换来钻石", "HUDPanel.OnReborn"},
  };
}

bool IsDone(GuideType type) { return (PlayerData::Instance().GetGuides() & static_cast<int>(type)) != 0; }

// Tells the dimming by its effect: while it lasts, the shop button, which belongs to none of the
// chapters here, cannot be found as a control.
bool Dims(Playthrough& game) { return !game.FindControl("HUDPanel.OpenStore"); }

void RunUntilPointing(Playthrough& game, const Chapter& chapter) {
  game.RunUntil([&] { return game.Sees(chapter.says); }, "the chapter's hint", 30);
}

/// Strokes along the field between the castle and where the monsters come on.
void Strike(Playthrough& game) { game.Drag({160, 220}, {500, 320}, 0.4); }

/// What ends the first monster's chapter is its fall, by whatever hand; how far a swipe reaches is the battle's matter.
void Fell(Playthrough& game) {
  // With no monster on the field the handle is empty and only a frame passes, so callers need not
  // check first.
  if (const Handle<Monster> monster = CreatureManager::Instance().FindMonster(0)) monster->OnInjured(1000000, 0);
  game.Step();
}

void Topple() {
  // The call takes no argument, so the amount has to be in place before it is made.
  Harness::Set("Main.value", "1000000");
  Harness::Call("Main.SetBattlefieldHP");
}

TEST(Tutorial, EachChapterPointsAtItsControlAndEndsWithItsTap) {
  for (const Chapter& chapter : Chapters()) {
    SCOPED_TRACE(chapter.says);
    Playthrough game(chapter.save);
    RunUntilPointing(game, chapter);
    EXPECT_TRUE(Dims(game)) << "only the control of the chapter takes a tap";
    EXPECT_TRUE(Service<GlobalVariables>().Get<bool>("guideRunning"));
    game.Tap(chapter.control);
    // The hint may take some frames to go, so the mask and the running chapter are read only after
    // it has.
    game.RunUntil([&] { return !game.Sees(chapter.says); }, "the hint to go", 5);
    EXPECT_TRUE(IsDone(chapter.type));
    EXPECT_NE(Service<GlobalVariables>().Get<int>("currentRunning"), static_cast<int>(chapter.type));
    ForgiveMissingPanels(game);
  }
}

TEST(Tutorial, FromAnEmptyFolderDoingOnlyWhatTheScreenPointsAtLeadsThroughTheStoryAndTheFirstChapters) {
  Playthrough game(SaveWith::Nothing());
  game.RunUntilShowing("StoryPanel", 10);
  game.RunUntil([&] { return game.Sees("用手指划过怪物"); }, "the story's fight", 30);
  while (game.IsShowing("StoryPanel") && game.Sees("用手指划过怪物")) Strike(game);
  game.RunUntilGone("StoryPanel", 5);

  // The swiped chapter joins the list with an empty save, as only its hint and its empty control
  // are used here.
  std::vector<Chapter> chapters = Chapters();
  chapters.push_back({GuideType::AttackMonster, {}, "用手指划过它", ""});
  const auto firstMinutes = [&] {
    return IsDone(GuideType::UnlockLine) && IsDone(GuideType::LineUpgrade) && IsDone(GuideType::CastleUpgrade) &&
           IsDone(GuideType::AttackMonster);
  };
  int strokes = 0;
  // The cap of 600 steps keeps a tutorial that is stuck from running forever. The loop can
  // therefore end without success, and the condition is checked again after it.
  for (int step = 0; step < 600 && !firstMinutes(); ++step) {
    const auto shown = std::ranges::find_if(chapters, [&](const Chapter& c) { return game.Sees(c.says); });
    if (shown == chapters.end()) {
      game.Wait(0.5);
    } else if (shown->control.empty()) {
      Strike(game);
      // A stroke may miss or be too weak, so strokes 10, 20 and so on also fell the first monster,
      // which lets the chapter end.
      if (++strokes % 10 == 0) Fell(game);
    } else {
      game.Tap(shown->control);
      game.Wait(0.5);
      // What the button opened, the player looks at and closes.
      UIManager::Instance().HideAllExcept({"HUDPanel", "GuidePanel"});
    }
  }
  EXPECT_TRUE(firstMinutes());
  game.Wait(1);
  EXPECT_FALSE(Service<GlobalVariables>().Get<bool>("guideRunning"));
  EXPECT_TRUE(game.FindControl("HUDPanel.OpenStore")) << "the screen is the player's again";
  ForgiveMissingPanels(game);
}

TEST(Tutorial, TheFirstMonsterIsFramedUntilItFalls) {
  Playthrough game(Pending(GuideType::AttackMonster).Lines(1));
  // Only the hint of this chapter is read by the wait, so the save and the control can stay empty.
  RunUntilPointing(game, {GuideType::AttackMonster, {}, "用手指划过它", ""});
  EXPECT_TRUE(game.FindControl("HUDPanel.OpenStore")) << "a swipe may start anywhere, so nothing is shut off";
  game.Wait(2);
  EXPECT_FALSE(IsDone(GuideType::AttackMonster));
  Fell(game);
  game.RunUntil([] { return IsDone(GuideType::AttackMonster); }, "the chapter to end", 5);
  game.Wait(1);
  EXPECT_TRUE(game.FindControl("HUDPanel.OpenStore"));
  ForgiveMissingPanels(game);
}

TEST(Tutorial, AFallOfTheCastleEndsTheChapterAndHandsTheScreenBack) {
  for (const Chapter& chapter : Chapters()) {
    SCOPED_TRACE(chapter.says);
    Playthrough game(chapter.save);
    RunUntilPointing(game, chapter);
    Topple();
    game.RunUntil([&] { return !game.Sees(chapter.says); }, "the hint to go", 5);
    EXPECT_TRUE(IsDone(chapter.type)) << "a chapter cut short by a fall is not offered again";
    EXPECT_FALSE(Service<GlobalVariables>().Get<bool>("guideRunning"));
    EXPECT_TRUE(game.FindControl("HUDPanel.OpenStore"));
    // Long enough for a chapter that was merely put off to show its hint again.
    game.Wait(20);
    EXPECT_FALSE(game.Sees(chapter.says));
    ForgiveMissingPanels(game);
  }
}

TEST(Tutorial, AChapterBrokenOffByARestartStartsAgainFromTheTop) {
  for (const Chapter& chapter : Chapters()) {
    SCOPED_TRACE(chapter.says);
    Playthrough game(chapter.save);
    RunUntilPointing(game, chapter);
    // The chapter must not count as done while it is only showing; otherwise its hint would not
    // return and the wait below would run out.
    game.Restart();
    RunUntilPointing(game, chapter);
    game.Tap(chapter.control);
    game.RunUntil([&] { return IsDone(chapter.type); }, "the chapter to end", 5);
    ForgiveMissingPanels(game);
  }
}

TEST(Tutorial, AChapterLetsGoWhileAPanelOpensAndComesBackAfter) {
  for (const Chapter& chapter : Chapters()) {
    SCOPED_TRACE(chapter.says);
    Playthrough game(chapter.save);
    RunUntilPointing(game, chapter);
    // Any panel over the main screen would do for the player, but the order matters here: the hint
    // must be gone and the guide at rest before the panel closes, or its return would prove
    // nothing.
    UIManager::Instance().Show("SettingPanel");
    game.RunUntil([&] { return !game.Sees(chapter.says); }, "the hint to step aside", 5);
    EXPECT_FALSE(Service<GlobalVariables>().Get<bool>("guideRunning"));
    UIManager::Instance().Hide("SettingPanel");
    RunUntilPointing(game, chapter);
    game.Tap(chapter.control);
    game.RunUntil([&] { return IsDone(chapter.type); }, "the chapter to end", 5);
    ForgiveMissingPanels(game);
  }
}

}  // namespace
}  // namespace orehold
