/*
 * Plays the assembled game from prepared saves and checks the panels around the battle: the pay
 * for time away, reviving, the boss challenge, the checkpoint bar and the overlay of hero
 * positions and health bars. SaveWith describes the save, and Playthrough starts the game on it,
 * lets time pass, taps controls by name and can restart. The tests read the outcome from the
 * panels, from PlayerData and from the battle's own objects, and each ends by taking the errors
 * that are expected, so that others stand out.
 */
#include <fmt/format.h>

#include "battle/buffs/BuffControl.h"
#include "battle/castle/Battlefield.h"
#include "battle/heroes/Hero.h"
#include "battle/monsters/Monster.h"
#include "battle/waves/CreatureManager.h"
#include "battle/world/GameWorld.h"
#include "data/config/BattleRecords.h"
#include "data/config/GameDataHelp.h"
#include "data/config/RewardRecords.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "economy/lines/ProduceLine.h"
#include "engine/core/Time.h"
#include "engine/trees/SharedVariable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScreenSpace.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"
#include "scenarios/Checks.h"
#include "ui/battle/HUDManager.h"
#include "ui/battle/PassPanel.h"
#include "ui/story/StoryMonstory.h"
#include "ui/system/OfflinePanel.h"
#include "ui/system/Toast.h"

namespace orehold {
namespace {

using State = ProduceLine::State;

constexpr int kReviveBuff = 5;

// Puts a hero on a position as the player's choice would. The save is changed before the message
// goes out, so that whoever handles it finds the hero unlocked and in place.
void Man(int hero, int position) {
  HeroDataManager::Instance().UnLockHero(hero);
  PlayerData::Instance().SaveHeroUseList(position, hero);
  SendMsg(MsgType::ChooseHero, {hero, position});
}

/// Takes the errors of what other parts of the game bring and is not all there yet: their panels, and the numbers that
/// float over a creature that is hit.
void ForgiveWhatIsMissing(Playthrough& game) {
  // An error that matches neither text still fails the test.
  for (const std::string& error : game.TakeErrors())
    EXPECT_THAT(error,
                testing::AnyOf(testing::HasSubstr("there is no such template"), testing::HasSubstr("P_FlyWord")));
}

// Brings the castle down with one huge amount, which has to be set before the call that uses it.
void Topple() {
  Harness::Set("Main.value", "1000000");
  Harness::Call("Main.SetBattlefieldHP");
}

TEST(TimeAway, IsPaidOnceOnReturnAtAFifthOfTheLinesRate) {
  Playthrough game(SaveWith().Lines(2, 5));
  // The lines need a few seconds to start; a rate of zero would make the comparisons below
  // meaningless.
  game.Wait(5);
  const double rate = game.Find<GameWorld>().GetLinesGoldOutput();
  ASSERT_GT(rate, 0);
  game.Restart(3600);
  game.RunUntilShowing("OfflinePanel", 20);
  EXPECT_TRUE(game.Sees("01小时00分钟"));
  const OfflinePanel& panel = game.Find<OfflinePanel>();
  // An hour away is 3600 seconds, and a fifth of that is 720 seconds of output. The exact
  // comparison uses the rate of the restarted game, the looser one the rate from before, which
  // shows that the restart kept the lines as they were.
  EXPECT_DOUBLE_EQ(panel.GetGold(), game.Find<GameWorld>().GetLinesGoldOutput() * 720);
  EXPECT_NEAR(panel.GetGold(), rate * 720, 1);
  // An hour rolls for drops too, and some of them may be gold.
  std::vector<std::pair<int, int>> items;
  panel.GetItems(items);
  double away = panel.GetGold();
  for (const auto& [id, count] : items) {
    if (GameDataHelp::Instance().GetItemConfig(id).type == ItemType::Gold) away += count;
  }
  // The button cannot be tapped as soon as the panel shows, so the test waits for it.
  game.RunUntil([&] { return game.FindControl("OfflinePanel.OnGetBtn").has_value(); }, "the take button", 5);
  PlayerData& save = PlayerData::Instance();
  const double gold = save.GetGold2();
  // Pairs compare the level first and the experience second, so a level gained counts as progress
  // even if the experience starts again from a lower number.
  const std::pair before{save.GetPlayerLevel(), save.GetPlayerExp()};
  game.Tap("OfflinePanel.OnGetBtn");
  game.Step();
  EXPECT_FALSE(game.IsShowing("OfflinePanel"));
  // The miners pay on meanwhile, a few coins at a time.
  EXPECT_GE(save.GetGold2() - gold, away - 1);
  // Allows three seconds of mining on top, so that a payment made twice would be caught.
  EXPECT_LE(save.GetGold2() - gold, away + rate * 3);
  EXPECT_GT(std::pair(save.GetPlayerLevel(), save.GetPlayerExp()), before) << "experience came too";
  ForgiveMissingPanels(game);
}

TEST(TimeAway, AfterAVideoIsPaidThreeTimesOver) {
  Playthrough game(SaveWith().Lines(1, 5));
  game.Restart(1200);
  game.RunUntilShowing("OfflinePanel", 20);
  const OfflinePanel& panel = game.Find<OfflinePanel>();
  // Read before the video, because the panel closes with the reward.
  const double once = panel.GetGold();
  ASSERT_GT(once, 0);
  PlayerData& save = PlayerData::Instance();
  const double gold = save.GetGold2();
  game.WatchVideo("video_Offline");
  EXPECT_FALSE(game.IsShowing("OfflinePanel"));
  // Only a lower bound, since the lines may add gold of their own; the one coin allows for
  // rounding.
  EXPECT_GE(save.GetGold2() - gold, once * 3 - 1);
  ForgiveMissingPanels(game);
}

TEST(TimeAway, ShortOrWhileDefeatedOpensNothing) {
  Playthrough game(SaveWith().Lines(1));
  // Fifty seconds away are too few to be paid for.
  game.Restart(50);
  game.Wait(5);
  EXPECT_FALSE(game.IsShowing("OfflinePanel"));
  Topple();
  game.Wait(1);
  // The defeat is in the save, so even after a full hour the revive panel comes in place of the
  // pay.
  game.Restart(3600);
  game.Wait(5);
  EXPECT_FALSE(game.IsShowing("OfflinePanel"));
  EXPECT_TRUE(game.IsShowing("ResurrectionPanel"));
  ForgiveMissingPanels(game);
}

TEST(RevivePanel, FreeReviveSetsTheFirstLineWaitingAndBringsTheBarBack) {
  Playthrough game(SaveWith().Lines(3).Gold("1000"));
  Topple();
  game.RunUntilShowing("ResurrectionPanel", 60);
  EXPECT_FALSE(game.IsShowing("PassPanel")) << "a defeat hides the checkpoint bar";
  game.Tap("ResurrectionPanel.OnReviveBtn");
  game.Step();
  EXPECT_FALSE(game.IsShowing("ResurrectionPanel"));
  EXPECT_TRUE(game.IsShowing("PassPanel"));
  EXPECT_EQ(PlayerData::Instance().GetPlayerState(), 0);
  // The free revive costs half of the 1000 gold; the video below keeps all of it.
  EXPECT_EQ(PlayerData::Instance().GetGold2(), 500);
  EXPECT_EQ(game.Find<GameWorld>().Line(1)->CurState(), State::WaitRevive);
  ForgiveMissingPanels(game);
}

TEST(RevivePanel, LeavesRoomForTipsThatTheDefeatHid) {
  Playthrough game(SaveWith().Lines(1));
  // The tip is still up when the castle falls, and the defeat hides it before its time. A tip that
  // still counted as showing could block the next one.
  Toast::Show("第一条");
  Topple();
  game.RunUntilShowing("ResurrectionPanel", 60);
  ASSERT_FALSE(game.IsShowing("Toast"));
  Toast::Show("第二条");
  game.Step();
  EXPECT_TRUE(game.IsShowing("Toast"));
  EXPECT_TRUE(game.Sees("第二条"));
  ForgiveMissingPanels(game);
}

TEST(RevivePanel, VideoReviveAfterARestartKeepsTheGoldAndShieldsTheCastle) {
  Playthrough game(SaveWith().Lines(3).Gold("1000"));
  Topple();
  game.RunUntilShowing("ResurrectionPanel", 60);
  // Restarts while defeated, so the revive has to work from what the save holds.
  game.Restart();
  game.RunUntilShowing("ResurrectionPanel", 20);
  game.WatchVideo("video_Resurrection");
  EXPECT_FALSE(game.IsShowing("ResurrectionPanel"));
  EXPECT_EQ(PlayerData::Instance().GetPlayerState(), 0);
  EXPECT_EQ(PlayerData::Instance().GetGold2(), 1000);
  // Fetched only after the revive, which rebuilds the castle.
  const Battlefield& castle = *game.Find<GameWorld>().Battlefield();
  EXPECT_FALSE(castle.HasFallen());
  EXPECT_TRUE(castle.BuffControl()->CheckHasSuchBuff(kReviveBuff)) << "the buff lands on the rebuilt castle";
  game.Step(2);
  // A defeat carried over a restart has the lines wait for their revive taps, whichever revive is taken.
  EXPECT_EQ(game.Find<GameWorld>().Line(1)->CurState(), State::WaitRevive);
  ForgiveMissingPanels(game);
}

TEST(BossChallenge, OpensFromTheBarAndHoldsTheButtonWhileTheBossLives) {
  Playthrough game(SaveWith().Lines(1).Checkpoint(5));
  // Only a control that a tap would work on is found.
  const auto bossButton = [&] { return game.FindControl("PassPanel.ChallengeBoss").has_value(); };
  game.RunUntil(bossButton, "the boss button");
  game.Tap("PassPanel.ChallengeBoss");
  game.RunUntilShowing("BossInfoPanel", 5);
  EXPECT_TRUE(game.Sees("初醒·熔岩王"));
  // One row for each item of the first boss's chest, with its count.
  const ChallengeBossCfg& boss = GameDataHelp::Instance().GetBossLevelCfg(1);
  // The chest lists an item and its count in turn, so the counts are at the odd indices: {7, 2, 9,
  // 1} would give "2" and "1".
  const std::vector<int>& chest = GameDataHelp::Instance().GetItemConfig(boss.bossDropID).values;
  std::vector<std::string> counts;
  for (std::size_t i = 1; i < chest.size(); i += 2) counts.push_back(std::to_string(chest[i]));
  std::vector<std::string> shown;
  for (const auto& row : UIManager::Instance().FindUI("BossInfoPanel")->GetNode().Find("Drops")->Children()) {
    // Rows that the chest does not fill are inactive and are left out.
    if (row->IsActive()) shown.push_back(row->Find("num")->GetComponent<Text>()->GetText());
  }
  EXPECT_EQ(shown, counts);
  game.Tap("BossInfoPanel.OnChallengeBoss");
  game.Step(2);
  EXPECT_FALSE(game.IsShowing("BossInfoPanel"));
  EXPECT_EQ(CreatureManager::Instance().BossCount(), 1);
  EXPECT_FALSE(bossButton()) << "one boss at a time";
  ForgiveMissingPanels(game);
}

TEST(BossChallenge, StaysOffBelowItsCheckpointAndOnceEveryBossIsBeaten) {
  for (const int bossLevel : {1, 31}) {
    Playthrough game(SaveWith().Lines(1).Checkpoint(4).Int("key_challenge_boss_level", bossLevel));
    // Time enough for the button to have come if it were going to. The bar itself must be there,
    // or its missing button would prove nothing.
    game.Wait(8);
    EXPECT_TRUE(game.IsShowing("PassPanel"));
    EXPECT_FALSE(game.FindControl("PassPanel.ChallengeBoss")) << bossLevel;
    ForgiveMissingPanels(game);
  }
}

TEST(CheckpointBar, CountsTheGroupsAsTheyComeAndNamesTheCheckpoint) {
  Playthrough game(SaveWith().Lines(1).Checkpoint(2));
  game.RunUntil([] { return PlayerData::Instance().GetPlayerState() == 0 && GameWorld::Instance().LineRunning(); },
                "the run", 10);
  EXPECT_TRUE(game.Sees("第 2 关"));
  EXPECT_TRUE(game.TextAt("Count/Current").empty()) << "the counter waits for the first group";
  const int groups = static_cast<int>(GameDataHelp::Instance().GetCheckpointConfig(2).monsterGroup.size());
  // The test waits for a second group, which a checkpoint with a single one would never send.
  ASSERT_GE(groups, 2);
  game.RunUntil([] { return CreatureManager::Instance().CurrentGourp() == 2; }, "the second group", 60);
  // One more frame lets the bar take over the new group's number.
  game.Step();
  EXPECT_EQ(game.TextAt("Count/Current"), "2");
  EXPECT_EQ(game.TextAt("Count/All"), fmt::format("/{}", groups));
  ForgiveWhatIsMissing(game);
}

TEST(CheckpointBar, CelebratesAPassAndThenRemindsOfAnOpenSignIn) {
  struct Case {
    bool signed_;
    bool chapterRuns;
    bool reminds;
  };
  // The reminder needs both: the day's sign-in still open and no chapter of the tutorial running.
  for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(testing::Message() << "signed " << c.signed_ << ", chapter runs " << c.chapterRuns);
    Playthrough game(SaveWith().Lines(1).CastleLevel(3).Int("key_sign_flag", c.signed_ ? 1 : 0));
    // Closed at the start, so that a sign-in panel seen later can only be the reminder.
    UIManager::Instance().Hide("SignPanel");
    // Two heroes help to pass the checkpoint within the time allowed.
    Man(1, 0);
    Man(2, 1);
    game.RunUntil([] { return PlayerData::Instance().GetCheckpoint() == 2; }, "the first checkpoint is passed", 240);
    // Set as soon as the checkpoint is passed, before the celebration ends and the reminder is
    // due.
    Service<GlobalVariables>().Set("guideRunning", c.chapterRuns);
    game.Step();
    EXPECT_TRUE(game.Sees("关卡通过"));
    // The celebration comes alone; the reminder may follow only within the next three seconds.
    EXPECT_FALSE(game.IsShowing("SignPanel"));
    game.Wait(3);
    EXPECT_EQ(game.IsShowing("SignPanel"), c.reminds);
    // Put back, so that no later step takes a chapter to be still running.
    Service<GlobalVariables>().Set("guideRunning", false);
    ForgiveWhatIsMissing(game);
  }
}

TEST(BattleOverlay, MarksEachFreeOrLockedHeroPositionAndLeavesAManedWarriorsAlone) {
  // Castle level 7 opens three of the six positions: archer, warrior, archer.
  Playthrough game(SaveWith().Lines(1).CastleLevel(7));
  // The archer's position keeps its button when manned and is marked "hero". The manned warrior's
  // position, the second, has none, so six positions give five marks: the free third is "add" and
  // the last three are "lock".
  Man(1, 0);
  Man(2, 1);
  game.Step();
  const HUDManager& overlay = game.Find<HUDManager>();
  std::vector<std::string> marks;
  for (const Handle<Button> button : overlay.PositionButtons()) {
    const Node& node = button->GetNode();
    marks.push_back(node.Find("add")->IsActive() ? "add" : node.Find("lock")->IsActive() ? "lock" : "hero");
  }
  EXPECT_THAT(marks, testing::ElementsAre("hero", "add", "lock", "lock", "lock"));

  Topple();
  game.Step(2);
  EXPECT_TRUE(overlay.PositionButtons().empty()) << "a fallen castle offers no positions";
  ForgiveWhatIsMissing(game);
}

TEST(BattleOverlay, WaitsForTheStoryToEndBeforeOfferingPositions) {
  Playthrough game(SaveWith().Lines(1).Int("key_story", 0));
  game.Wait(2);
  const HUDManager& overlay = game.Find<HUDManager>();
  EXPECT_TRUE(overlay.PositionButtons().empty());
  // The save has to say that the story is over before the message is sent. The positions then
  // appear while it is handled, without a frame in between.
  PlayerData::Instance().SetStory(1);
  SendMsg(MsgType::StoryStop);
  EXPECT_EQ(overlay.PositionButtons().size(), 6U);
  ForgiveWhatIsMissing(game);
}

TEST(BattleOverlay, BarsComeWithTheFirstHitAndGoWithTheLastHitPoint) {
  Playthrough game(SaveWith().Lines(1).CastleLevel(3));
  Man(2, 1);
  game.Step();
  const HUDManager& overlay = game.Find<HUDManager>();
  const Handle<Hero> hero = CreatureManager::Instance().FindHero(2);
  ASSERT_TRUE(hero);
  EXPECT_TRUE(overlay.BarOf(hero)) << "a hero has his bar from the start";

  game.RunUntil([] { return static_cast<bool>(CreatureManager::Instance().FindMonster(0)); }, "a monster", 30);
  const Handle<Monster> monster = CreatureManager::Instance().FindMonster(0);
  EXPECT_FALSE(overlay.BarOf(monster));
  // One point of damage is enough to bring the bar, which a monster does not have before it is
  // hit.
  monster->OnInjured(1, 0);
  ASSERT_TRUE(overlay.BarOf(monster));
  const Handle<Slider> bar = overlay.BarOf(monster);
  monster->SetHP(monster->MaxHP() / 2);
  game.Step();
  EXPECT_NEAR(bar->Value(), 0.5f, 0.05f);
  // Sets the hit points directly, so no blow reports a death and the overlay has to notice the
  // zero by itself.
  monster->SetHP(0);
  game.Step();
  EXPECT_FALSE(overlay.BarOf(monster)) << "the late pass takes the bar whether or not the death was reported";
  // The handle kept from before still leads to the bar, which is switched off and not destroyed.
  EXPECT_FALSE(bar->GetNode().IsActive());
  ForgiveWhatIsMissing(game);
}

TEST(BattleOverlay, TheBarsOfTheHighestPostsStayClearOfThePortraitAndTheLevelsBar) {
  // Castle level 18 opens the tower, the highest post of all.
  Playthrough game(SaveWith().Lines(1).CastleLevel(18));
  Man(1, 0);
  Man(3, 4);
  game.Step();
  const HUDManager& overlay = game.Find<HUDManager>();
  // The bars and panels hang under different parents, so their rectangles can be compared only
  // once they are converted to the screen.
  const auto onScreen = [](const Node& node) { return ScreenSpace::VisibleRectOf(node, node.GetRect()->LocalRect()); };
  const Node& levelBar = *UIManager::Instance().FindUI("PassPanel")->GetNode().Find("Bar");
  const Node& portrait = *UIManager::Instance().FindUI("HUDPanel")->GetNode().Find("Top/Portrait");
  for (const int hero : {1, 3}) {
    const Handle<Slider> bar = overlay.BarOf(CreatureManager::Instance().FindHero(hero));
    ASSERT_TRUE(bar) << hero;
    const Rect drawn = onScreen(bar->GetNode());
    // An empty rectangle overlaps nothing and would pass the checks that follow.
    EXPECT_FALSE(drawn.IsEmpty()) << hero;
    EXPECT_FALSE(drawn.Overlaps(onScreen(levelBar))) << "the bar of hero " << hero << " is under the level's bar";
    EXPECT_FALSE(drawn.Overlaps(onScreen(portrait))) << "the bar of hero " << hero << " is under the portrait";
    // The top of the tower's bar must be higher than the lower edge of the level's bar. As the two
    // may not overlap either, it has to stand beside the level's bar and cannot just be pushed
    // down below it.
    if (hero == 3) {
      EXPECT_GT(drawn.Max().y, onScreen(levelBar).y) << "beside the level's bar, the tower's bar stays over its head";
    }
  }
  ForgiveWhatIsMissing(game);
}

TEST(BattleOverlay, TheStorysMonsterTakesItsBarAlongWhenASkipEndsIt) {
  Playthrough game(SaveWith().Int("key_story", 0).Int("key_guides", 0));
  game.RunUntil([] { return static_cast<bool>(StoryMonstory::Monster()); }, "the story's monster", 30);
  const Handle<StoryMonstory> monster = StoryMonstory::Monster();
  // The hit gives the monster its bar, which must then go when the story is skipped.
  monster->OnInjured(1, 0);
  const Handle<Slider> bar = game.Find<HUDManager>().BarOf(monster);
  ASSERT_TRUE(bar);
  game.Tap(game.FindControl("StoryPanel.OnSkip").value().rect.Center());
  // The handle is tested first, since the flag can be read only while the monster still exists.
  game.RunUntil([&] { return !monster || monster->IsDestroy; }, "the skip", 5);
  game.Step(2);
  EXPECT_FALSE(bar->GetNode().IsActive()) << "no bar may hang where the monster was while the story closes";
  ForgiveWhatIsMissing(game);
}

TEST(BattleOverlay, PointsAtAMonsterAfterTenQuietSecondsUntilTheNextSwipe) {
  Playthrough game(SaveWith().Lines(1));
  const HUDManager& overlay = game.Find<HUDManager>();
  game.RunUntil([] { return CreatureManager::Instance().MonsterCount() > 0; }, "a monster", 30);
  // The quiet time is measured from the first monster, not from the start of the game. The wait of
  // 15 seconds leaves room for a late hint to fail on its time.
  const float arrived = Time::Now();
  game.RunUntil([&] { return overlay.ShowsHint(); }, "the hint", 15);
  EXPECT_NEAR(Time::Now() - arrived, 10, 0.05) << "give or take a frame";
  // A short swipe of 60 units within 0.2 seconds is enough to take the hint away.
  game.Drag({270, 200}, {270, 260}, 0.2);
  EXPECT_FALSE(overlay.ShowsHint());
  ForgiveWhatIsMissing(game);
}

}  // namespace
}  // namespace orehold
