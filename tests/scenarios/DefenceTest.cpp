/*
 * Runs battles on the real field: heroes who hold the castle or leave it to fall, a castle buff
 * that spreads to the heroes, a skill fired from the castle, and the streak drawn by a swipe. Man
 * puts heroes in place, and the tests then step the game until the battle reaches the state they
 * look for. The skill and swipe tests go further and work out exact points in the world or on the
 * screen, so their order of steps matters.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "battle/buffs/BuffControl.h"
#include "battle/castle/Battlefield.h"
#include "battle/heroes/Hero.h"
#include "battle/monsters/Monster.h"
#include "battle/skills/BuffSkill.h"
#include "battle/skills/SkillManager.h"
#include "battle/waves/CreatureManager.h"
#include "battle/world/GameWorld.h"
#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/drawing/LineRenderer.h"
#include "engine/drawing/Screen.h"
#include "engine/drawing/Screenshot.h"
#include "engine/resources/Resources.h"
#include "extras/trail/MouseTrail.h"
#include "foundation/messages/MsgCenter.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

// Unlocks the hero, notes the position in the save and then tells the game. Mind the order of the
// numbers: the save takes the position first, the message the hero.
void Man(int hero, int position) {
  HeroDataManager::Instance().UnLockHero(hero);
  PlayerData::Instance().SaveHeroUseList(position, hero);
  SendMsg(MsgType::ChooseHero, {hero, position});
}

TEST(Defence, AnArcherAndAWarriorHoldTheCastleThroughTheFirstCheckpoint) {
  Playthrough game(SaveWith().Lines(1).CastleLevel(3));
  game.RunUntilShowing("HUDPanel");
  Man(1, 0);
  Man(2, 1);
  // No frame has run since the messages, so the heroes must come onto the field while the messages
  // are being sent.
  ASSERT_EQ(CreatureManager::Instance().GetHeros().size(), 2U);

  // The save names the checkpoint being fought, which starts at 1, so passing the first one shows
  // as 2.
  game.RunUntil([] { return PlayerData::Instance().GetCheckpoint() == 2; }, "the first checkpoint is passed", 240);
  // Its three groups come 4, 15 and 26 seconds after the start.
  EXPECT_GT(Time::Now(), 26);
  EXPECT_FALSE(game.Find<Battlefield>().HasFallen());
  EXPECT_GT(PlayerData::Instance().GetPlayerExp(), 0);
  ForgiveMissingPanels(game);
}

TEST(Defence, WhenTheCastleFallsTheMonstersWalkHomeAndItLiesInRuins) {
  // With one point of health and no heroes placed, the first blow that lands is enough.
  Playthrough game(SaveWith().Lines(1).CastleHp(1));
  const Battlefield& castle = game.Find<Battlefield>();
  game.RunUntil([&castle] { return castle.HasFallen(); }, "the castle falls", 120);
  game.RunUntil([] { return CreatureManager::Instance().Count() == 0; }, "the field is empty", 30);
  // An empty field must not pass for a victory when the castle has fallen.
  EXPECT_EQ(PlayerData::Instance().GetCheckpoint(), 1);
  EXPECT_EQ(PlayerData::Instance().GetBattlefieldHP(), 0);
  ForgiveMissingPanels(game);
}

TEST(Defence, TheCastlesRageReachesEveryHeroWithTheLookOfItsPosition) {
  Playthrough game(SaveWith().Lines(1).CastleLevel(3));
  game.RunUntilShowing("HUDPanel");
  Man(1, 0);  // on the wall
  Man(2, 1);  // on the ground before it
  const std::vector<Handle<Hero>> heroes = CreatureManager::Instance().GetHeros();
  ASSERT_EQ(heroes.size(), 2U);
  // With two heroes of one type the loop below would test only one of the two looks.
  ASSERT_NE(heroes[0]->HeroType(), heroes[1]->HeroType());

  // The castle's buff and the one it hands to the heroes have different numbers.
  constexpr int kRage = 1, kHeroRage = 21;
  game.Find<Battlefield>().GiveBuff(kRage);
  // Waits for the first hero only; the loop then expects the second to have the buff by the same
  // frame.
  game.RunUntil([&heroes] { return heroes[0]->BuffControl()->CheckHasSuchBuff(kHeroRage); }, "the heroes rage", 1);
  for (const Handle<Hero>& hero : heroes) {
    const bool warrior = hero->HeroType() == HeroType::Warrior;
    EXPECT_TRUE(hero->BuffControl()->CheckHasSuchBuff(kHeroRage)) << hero->ID();
    // Each hero must carry the look of its own place and lack the other: a warrior has GroundRage
    // and no WallRage.
    EXPECT_EQ(static_cast<bool>(hero->Root()->Find("GroundRage")), warrior) << hero->ID();
    EXPECT_EQ(static_cast<bool>(hero->Root()->Find("WallRage")), !warrior) << hero->ID();
  }
  ForgiveMissingPanels(game);
}

TEST(Defence, TheCalledSkillLeavesFromTheWorldsCastle) {
  Playthrough game(SaveWith().Lines(1));
  game.RunUntilShowing("HUDPanel");
  CreatureManager& waves = CreatureManager::Instance();
  // There may be no monster yet, so the handle is tested before the monster is asked anything.
  game.RunUntil([&waves] { return waves.FindMonster(0) && waves.FindMonster(0)->CanBeAttacked(); },
                "a monster comes into reach", 60);
  const Handle<Monster> monster = waves.FindMonster(0);
  // Held still, so that the offset measured next still fits when the skill is fired.
  monster->SetSpeed(0);

  // A skill that strikes close around the point it is fired from, set where that monster stands.
  const Handle<Node> castle = GameWorld::Instance().Battlefield()->Root();
  // Turns the monster's place in the world into one seen from the castle. With an unturned,
  // unscaled castle at (5, 0, 0) and the monster at (8, 1, 0) the offset is (3, 1, 0). Fired from
  // any other place, the small area would miss.
  const Vec3 offset = castle->InverseTransformPoint(monster->GetNode().Position());
  Resources::Provide(
      "Skills/Test/Flare.yaml",
      fmt::format("{{class: BuffSkillData, offset: [{}, {}, {}], range: [0.3, 1, 1]}}", offset.x, offset.y, offset.z));
  // Stays 0 if no row uses that resource, which the assertion below catches.
  int id = 0;
  for (const SkillConfig& row : ConfigMgr::Instance().GetAllConfig<SkillConfig>())
    if (row.res == "Skills/Meteor") id = row.id;
  ASSERT_NE(id, 0);
  // Changes the table's own row, so it must happen before the skill is created from that id. The
  // resource name leaves out the .yaml under which the data was provided.
  SkillConfig& row = const_cast<SkillConfig&>(GameDataHelp::Instance().GetSkillConfig(id));
  row.res = "Skills/Test/Flare";
  row.buffID = 0;

  // No frame runs between this reading and the last check, so the loss of health comes from Play
  // itself.
  const int before = monster->HP();
  const Handle<Skill::BuffSkill> skill = Skill::SkillManager::Instance().CreateBuffSkill(id);
  skill->ModifyAtk(50);
  skill->Play();
  EXPECT_LT(monster->HP(), before);
  ForgiveMissingPanels(game);
}

TEST(Defence, ASwipeOverTheFieldDrawsAStreakThatGoesWhenTheFingerLifts) {
  Playthrough game(SaveWith().Lines(1));
  game.RunUntilShowing("HUDPanel");
  const MouseTrail& trail = game.Find<MouseTrail>();
  // Gives each touch event a frame of its own, so the moves of the swipe are not all handled in
  // one frame.
  const auto touch = [&game](InputEvent::Kind kind, Vec2 point) {
    game.host.Send({.kind = kind, .position = Screen::FlipY(point)});
    game.Step();
  };
  // Pixels from the top left, across the sky above the road.
  const Vec2 from{120, 250}, to{460, 200};
  // Nine tenths of the way, at (426, 205): close behind the finger, but not at the very tip.
  const Vec2 head = Lerp(from, to, 0.9f);
  const auto at = [](const Picture& picture, Vec2 point) {
    return picture.At(static_cast<int>(point.x), static_cast<int>(point.y));
  };
  // Has to be taken before the finger goes down, while the sky at that point is still bare.
  const Pixel sky = at(Screenshot::Take(), head);

  touch(InputEvent::Kind::PointerDown, from);
  // Each move goes 34 pixels right and 5 up. Without the cast, the whole-number division would
  // give 0 for every move but the last.
  for (int i = 1; i <= 10; ++i) touch(InputEvent::Kind::PointerMove, Lerp(from, to, static_cast<float>(i) / 10));
  const Picture swiping = Screenshot::Take();
  // Keeps the picture for a person to look at when the variable names a folder; the checks do not
  // depend on it.
  if (const char* folder = std::getenv("OREHOLD_PICTURES")) swiping.SavePng(std::string(folder) + "/swipe.png");
  EXPECT_GE(trail.Points().size(), 5U);
  const Pixel streak = at(swiping, head);
  // The two bounds leave a gap of more than 40 in red, so a bright sky cannot be taken for the
  // streak.
  EXPECT_LT(sky.r, 200);
  EXPECT_GT(streak.r, 240) << "near the finger the streak is nearly white";

  touch(InputEvent::Kind::PointerUp, to);
  game.Step();
  EXPECT_EQ(trail.lineRenderer->PositionCount(), 0);
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
