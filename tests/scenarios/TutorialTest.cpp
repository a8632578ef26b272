#include <fmt/core.h>

#include "battle/monsters/Monster.h"
#include "battle/waves/CreatureManager.h"
#include "battle/world/GameWorld.h"
#include "data/enums/GuideType.h"
#include "data/save/PlayerData.h"
#include "engine/drawing/Screen.h"
#include "engine/trees/SharedVariable.h"
#include "engine/widgets/ScreenSpace.h"
#include "foundation/panels/UIManager.h"
#include "foundation/utilities/Util.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

constexpr std::string_view kMask = "UIRoot/Panels/Layer_10/GuidePanel/GuidePanel/Mask";
/// A chest, as a boss leaves one on the road.
constexpr std::string_view kChestItem = "27";

/// A chapter as a new player meets it.
struct Chapter {
  GuideType type;
  std::string name;
  /// What is saved besides: the player's progress that makes the chapter's subject matter.
  SaveWith save;
  /// A piece of its line.
  std::string says;
  /// What happens in the game to bring the subject on, when the save alone does not.
  std::function<void(Playthrough&)> bringOn;
  /// The first monster is struck with a swipe; every other chapter waits for a tap in its hole.
  bool swipe = false;
  /// The chapter that follows a fall cannot be cut short by one.
  bool fallable = true;
  /// What lies on the road is gone after a restart, and has to come again.
  bool lostOnRestart = false;
};

std::ostream& operator<<(std::ostream& out, const Chapter& chapter) { return out << chapter.name; }

/// Only that chapter is still to come.
SaveWith Pending(GuideType type) {
  constexpr int kEveryChapter = 0x3FFF;
  return SaveWith().Int("key_guides", kEveryChapter & ~static_cast<int>(type));
}

bool IsDone(GuideType type) { return (PlayerData::Instance().GetGuides() & static_cast<int>(type)) != 0; }
bool Running() { return Service<GlobalVariables>().Get<bool>("guideRunning"); }

void Topple() {
  Harness::Set("Main.value", "1000000");
  Harness::Call("Main.SetBattlefieldHP");
}

void DropChest(Playthrough& game) {
  Harness::Set("Main.value", kChestItem);
  Harness::Call("Main.GetItem");
  game.Step();
}

/// The limited chest was earned long enough ago to be opened now; the main screen learns of it when it shows.
void EarnChest(Playthrough& game) {
  PlayerData::Instance().SetPassChestTime(Util::CurrentTimeToSeconds() - 600);
  game.Restart();
}

void FallOnce(Playthrough& game) {
  game.Wait(3);
  Topple();
}

std::vector<Chapter> Chapters() {
  return {
      {GuideType::AttackMonster, "AttackMonster", Pending(GuideType::AttackMonster).Lines(1), "用手指划过它", {}, true},
      {GuideType::UnlockLine, "UnlockLine", Pending(GuideType::UnlockLine), "打开第一条矿道"},
      {GuideType::LineUpgrade, "LineUpgrade", Pending(GuideType::LineUpgrade).Lines(1), "升级矿道"},
      {GuideType::CastleUpgrade, "CastleUpgrade", Pending(GuideType::CastleUpgrade).Lines(1), "升级城堡"},
      {GuideType::PlayerUpgrade, "PlayerUpgrade", Pending(GuideType::PlayerUpgrade).PlayerLevel(2), "快来领取升级奖励"},
      {GuideType::Hero, "Hero", Pending(GuideType::Hero).PlayerLevel(3), "英雄能站上城堡"},
      {GuideType::UnlockTurnTable, "UnlockTurnTable", Pending(GuideType::UnlockTurnTable).PlayerLevel(15),
       "转一转就有加成"},
      {GuideType::Reborn, "Reborn", Pending(GuideType::Reborn).PlayerLevel(20), "重生能换来钻石"},
      {GuideType::CastleDead, "CastleDead", Pending(GuideType::CastleDead).Lines(1), "点这里直接复活", FallOnce, false,
       false},
      {GuideType::Skill, "Skill", Pending(GuideType::Skill).Lines(1).CastleLevel(2).Diamonds(10), "放出狂暴"},
      {GuideType::Boss, "Boss", Pending(GuideType::Boss).Lines(1).Checkpoint(5), "点这里挑战它"},
      {GuideType::MonsterDrop, "MonsterDrop", Pending(GuideType::MonsterDrop).Lines(1), "怪物掉下了宝箱", DropChest,
       false, true, true},
      {GuideType::Chest, "Chest", Pending(GuideType::Chest).Lines(1), "限时宝箱可以打开了", EarnChest},
  };
}

void BringOn(Playthrough& game, const Chapter& chapter) {
  if (chapter.bringOn) chapter.bringOn(game);
}

void RunUntilPointing(Playthrough& game, const Chapter& chapter) {
  game.RunUntil([&] { return game.Sees(chapter.says); }, "the chapter's line", 30);
}

Rect OnScreen(std::string_view path) {
  const Handle<Node> node = Service<Scene>().Find(path);
  if (!node) return {};
  const Rect rect = ScreenSpace::VisibleRectOf(*node, node->GetRect()->LocalRect());
  return {rect.x, Screen::FlipY(rect.Max()).y, rect.width, rect.height};
}

/// The one control that a tap can reach while the screen is dimmed. It lies wholly inside the hole, and fills most
/// of it, so the hole shows the player what to press.
ScreenView::Control InTheHole() {
  const Rect hole = OnScreen(fmt::format("{}/Hole", kMask));
  EXPECT_FALSE(hole.IsEmpty());
  std::vector<ScreenView::Control> reached;
  for (const ScreenView::Control& control : ScreenView::Capture().controls) {
    if (control.reachable) reached.push_back(control);
  }
  EXPECT_EQ(reached.size(), 1u) << "only the control in the hole takes a tap";
  if (reached.empty()) return {};
  const Rect shown = reached.front().rect;
  constexpr float kSlack = 3;
  EXPECT_LE(hole.x, shown.x + kSlack);
  EXPECT_LE(hole.y, shown.y + kSlack);
  EXPECT_GE(hole.Max().x, shown.Max().x - kSlack);
  EXPECT_GE(hole.Max().y, shown.Max().y - kSlack);
  EXPECT_LT(hole.width * hole.height, 3 * shown.width * shown.height) << "the hole frames the control closely";
  return reached.front();
}

/// The line is in sight, whole, on the screen, and clear of the hole.
void ExpectReadable(Playthrough& game, const Chapter& chapter) {
  for (const ScreenView::Label& label : ScreenView::Capture().texts) {
    if (label.text.find(chapter.says) == std::string::npos || !label.path.starts_with(kMask)) continue;
    EXPECT_GE(label.rect.x, 0);
    EXPECT_GE(label.rect.y, 0);
    EXPECT_LE(label.rect.Max().x, static_cast<float>(game.options.size.x));
    EXPECT_LE(label.rect.Max().y, static_cast<float>(game.options.size.y));
    if (!chapter.swipe) {
      EXPECT_FALSE(label.rect.Overlaps(OnScreen(fmt::format("{}/Hole", kMask))));
    }
  }
}

/// Strokes along the field between the castle and where the monsters come on.
void Strike(Playthrough& game) { game.Drag({160, 220}, {500, 320}, 0.4); }

/// Does what the chapter asks: a tap on what shows in its hole, or, for the first monster, strokes until it falls.
/// What ends that chapter is the monster's fall, by whatever hand; how far a swipe reaches is the battle's matter.
void DoAsAsked(Playthrough& game, const Chapter& chapter) {
  if (!chapter.swipe) return game.Tap(InTheHole().rect.Center());
  for (int stroke = 0; stroke < 10 && !IsDone(chapter.type); ++stroke) Strike(game);
  if (const Handle<Monster> monster = CreatureManager::Instance().FindMonster(0); monster && !IsDone(chapter.type)) {
    monster->OnInjured(1000000, 0);
  }
}

/// The screen is the player's again, and the battle goes on.
void ExpectPlayerGoesOn(Playthrough& game, const Chapter& chapter, bool fell = false) {
  EXPECT_FALSE(Running());
  EXPECT_NE(Service<GlobalVariables>().Get<int>("currentRunning"), static_cast<int>(chapter.type));
  if (fell || game.IsShowing("ResurrectionPanel")) {
    game.RunUntilShowing("ResurrectionPanel", 20);
    game.Tap("ResurrectionPanel.OnReviveBtn");
    game.RunUntilGone("ResurrectionPanel", 10);
  }
  UIManager::Instance().HideAllExcept({"HUDPanel", "PassPanel", "GuidePanel"});
  game.RunUntil([&] { return static_cast<bool>(game.FindControl("HUDPanel.OpenStore")); }, "the main buttons", 10);
  // Monsters come for as long as a shaft runs.
  if (GameWorld::Instance().LineRunning()) {
    game.RunUntil([] { return CreatureManager::Instance().MonsterCount() > 0; }, "the waves", 60);
  }
  EXPECT_FALSE(game.Sees(chapter.says));
}

class EachChapter : public testing::TestWithParam<Chapter> {};

TEST_P(EachChapter, DimsAllButItsControlAndEndsWithWhatItAsks) {
  const Chapter& chapter = GetParam();
  Playthrough game(chapter.save);
  BringOn(game, chapter);
  RunUntilPointing(game, chapter);
  EXPECT_TRUE(Running());
  EXPECT_EQ(Service<GlobalVariables>().Get<int>("currentRunning"), static_cast<int>(chapter.type));
  ExpectReadable(game, chapter);
  if (chapter.swipe) {
    EXPECT_TRUE(game.FindControl("HUDPanel.OpenStore")) << "a swipe may start anywhere, so nothing is shut off";
  }
  game.Wait(2);
  EXPECT_FALSE(IsDone(chapter.type)) << "the chapter waits for the player";
  DoAsAsked(game, chapter);
  game.RunUntil([&] { return IsDone(chapter.type); }, "the chapter to end", 10);
  game.Wait(1);
  EXPECT_FALSE(Service<Scene>().Find(kMask)) << "the dimming goes with the chapter";
  ExpectPlayerGoesOn(game, chapter);
  ForgiveMissingPanels(game);
}

TEST_P(EachChapter, CutShortByAFallIsDoneAndTheBattleGoesOn) {
  const Chapter& chapter = GetParam();
  if (!chapter.fallable) GTEST_SKIP() << "it comes only after a fall";
  Playthrough game(chapter.save);
  BringOn(game, chapter);
  RunUntilPointing(game, chapter);
  Topple();
  game.RunUntil([&] { return !game.Sees(chapter.says); }, "the line to go", 5);
  EXPECT_TRUE(IsDone(chapter.type)) << "a chapter cut short by a fall is not offered again";
  ExpectPlayerGoesOn(game, chapter, true);
  game.Wait(10);
  EXPECT_FALSE(game.Sees(chapter.says));
  ForgiveMissingPanels(game);
}

TEST_P(EachChapter, BrokenOffByARestartStartsAgainFromTheTop) {
  const Chapter& chapter = GetParam();
  Playthrough game(chapter.save);
  BringOn(game, chapter);
  RunUntilPointing(game, chapter);
  game.Restart();
  EXPECT_FALSE(IsDone(chapter.type));
  if (chapter.lostOnRestart) BringOn(game, chapter);
  RunUntilPointing(game, chapter);
  DoAsAsked(game, chapter);
  game.RunUntil([&] { return IsDone(chapter.type); }, "the chapter to end", 10);
  ExpectPlayerGoesOn(game, chapter);
  ForgiveMissingPanels(game);
}

TEST_P(EachChapter, StepsAsideWhileAPanelOpensAndComesBackAfter) {
  const Chapter& chapter = GetParam();
  Playthrough game(chapter.save);
  BringOn(game, chapter);
  RunUntilPointing(game, chapter);
  UIManager::Instance().Show("SettingPanel");
  game.RunUntil([&] { return !game.Sees(chapter.says); }, "the line to step aside", 5);
  EXPECT_FALSE(Running());
  UIManager::Instance().Hide("SettingPanel");
  RunUntilPointing(game, chapter);
  DoAsAsked(game, chapter);
  game.RunUntil([&] { return IsDone(chapter.type); }, "the chapter to end", 10);
  ForgiveMissingPanels(game);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, EachChapter, testing::ValuesIn(Chapters()),
                         [](const testing::TestParamInfo<Chapter>& info) { return info.param.name; });

/// A chapter never asks for what cannot be done yet: a boss that is not on offer, a price that cannot be paid.
TEST(Tutorial, AChapterWaitsUntilWhatItPointsAtCanBeDone) {
  const std::vector<std::pair<SaveWith, std::string>> early = {
      {Pending(GuideType::Boss).Lines(1).Checkpoint(1), "点这里挑战它"},
      {Pending(GuideType::Skill).Lines(1).CastleLevel(2), "放出狂暴"},
      {Pending(GuideType::Skill).Lines(1).Diamonds(10), "放出狂暴"},
      {Pending(GuideType::UnlockLine).Gold("100"), "打开第一条矿道"},
      {Pending(GuideType::LineUpgrade).Lines(1).Gold("10"), "升级矿道"},
  };
  for (const auto& [save, says] : early) {
    SCOPED_TRACE(says);
    Playthrough game(save);
    game.Wait(8);
    EXPECT_FALSE(game.Sees(says));
    EXPECT_FALSE(Running());
    ForgiveMissingPanels(game);
  }
}

bool Shows(std::string_view path) { return static_cast<bool>(Service<Scene>().Find(path)); }

/// Whether the story is watched to its end or skipped, a player who only does what the screen points at is taught to
/// strike the monsters, to open and upgrade the first shaft and to upgrade the castle.
TEST(Tutorial, FromAnEmptyFolderDoingOnlyWhatTheScreenPointsAtTeachesTheFirstMinutes) {
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "watched");
    Playthrough game(SaveWith::Nothing());
    game.RunUntilShowing("StoryPanel", 10);
    if (skip) {
      game.Tap("StoryPanel.OnSkip");
    } else {
      game.RunUntil([&] { return game.Sees("用手指划过怪物"); }, "the story's fight", 30);
      while (game.IsShowing("StoryPanel") && game.Sees("用手指划过怪物")) Strike(game);
    }
    game.RunUntilGone("StoryPanel", 5);

    const Chapter swipe{GuideType::AttackMonster, "", {}, "", {}, true};
    const auto firstMinutes = [] {
      return IsDone(GuideType::UnlockLine) && IsDone(GuideType::LineUpgrade) && IsDone(GuideType::CastleUpgrade) &&
             IsDone(GuideType::AttackMonster);
    };
    bool swipeShown = false;
    for (int step = 0; step < 600 && !firstMinutes(); ++step) {
      if (Shows(fmt::format("{}/Hole", kMask))) {
        game.Tap(InTheHole().rect.Center());
        game.Wait(0.5);
        // What the button opened, the player looks at and closes.
        UIManager::Instance().HideAllExcept({"HUDPanel", "PassPanel", "GuidePanel"});
      } else if (Shows("UIRoot/Panels/Layer_10/GuidePanel/GuidePanel/MonsterMask")) {
        swipeShown = true;
        DoAsAsked(game, swipe);
      } else {
        game.Wait(0.5);
      }
    }
    EXPECT_TRUE(firstMinutes());
    EXPECT_TRUE(swipeShown) << "the first monster is framed, and the swipe shown on it";
    game.Wait(1);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(game.FindControl("HUDPanel.OpenStore")) << "the screen is the player's again";
    ForgiveMissingPanels(game);
  }
}

}  // namespace
}  // namespace orehold
