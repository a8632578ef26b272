/*
 * Exercises the castle while blows, heals, upgrades and hero messages reach it. Tests that need a
 * special start write the saved player state before BuildField, because the castle takes its
 * health and its fallen state from the save as it is built. They then drive the castle and the
 * waves directly or by message, and compare the castle's own figures with the saved data, the
 * backdrop and the messages sent. Hear hands back a reference to a list that goes on growing, so a
 * test fetches it once, before the blows it wants to count.
 */
#include "FieldTest.h"
#include "battle/heroes/Hero.h"
#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/queries/BoxCollider.h"
#include "engine/resources/Resources.h"

namespace orehold {
namespace {

class BattlefieldTest : public FieldTest {
 protected:
  static int LevelHp(int level) { return GameDataHelp::Instance().GetBattlefieldModelConfig(level).hp; }
  // The scene is searched anew at each call, so the result is the sprite shown at that moment and
  // not one kept from before an upgrade or a fall.
  Handle<orehold::Sprite> Backdrop() const {
    return Service<Scene>().Find("Castle/Backdrop")->GetComponent<SpriteRenderer>()->sprite;
  }
  static Handle<orehold::Sprite> SpriteAt(std::string_view path) { return Resources::Load<orehold::Sprite>(path); }
};

TEST_F(BattlefieldTest, OffersABuffEachTimeItFallsBelowThreeFifths) {
  BuildField();
  const int whole = castle->MaxHP();
  ASSERT_EQ(whole, LevelHp(1));
  const std::vector<Args>& offers = Hear(MsgType::BuffEvent);
  const std::vector<Args>& announced = Hear(MsgType::HpChange);

  // Both divisions drop their remainder, so the two blows together take exactly 40 percent only
  // while the level's health is a multiple of 100. Other values would leave the castle just above
  // the limit and the first offer would not come.
  castle->OnInjured(whole * 39 / 100, 0);  // to 61 %
  EXPECT_TRUE(offers.empty());
  castle->OnInjured(whole / 100, 0);  // to 60 %
  ASSERT_EQ(offers.size(), 1U);
  EXPECT_EQ(offers[0].Get<int>(0), 1);
  // Falling from 60 to 50 percent crosses no limit, so there is no second offer. The heal to 70
  // percent arms it again, and the next fall to 50 brings the second one.
  castle->OnInjured(whole / 10, 0);
  EXPECT_EQ(offers.size(), 1U);
  castle->OnInjured(-whole / 5, 0);  // a heal to 70 %
  castle->OnInjured(whole / 5, 0);
  EXPECT_EQ(offers.size(), 2U);

  // Each of the five OnInjured calls announces the health once, the heal included.
  EXPECT_EQ(announced.size(), 5U);
  EXPECT_EQ(announced.back().Get<int>(0), castle->HP());
  EXPECT_EQ(announced.back().Get<int>(1), whole);
  EXPECT_EQ(Player().GetBattlefieldHP(), castle->HP());
}

TEST_F(BattlefieldTest, FallsWithItsHeroesAndLiesInRuinsAfterAWhile) {
  Player().SetBattlefieldHP(10);
  Player().SaveHeroUseList(1, 2);
  HeroDataManager::Instance().UnLockHero(2);
  BuildField();
  castle->Play();
  Step();
  ASSERT_EQ(waves->GetHeros().size(), 1U);
  const std::vector<Args>& fallen = Hear(MsgType::BattlefieldDead);
  const std::vector<Args>& announced = Hear(MsgType::HpChange);

  // A blow of 25 against 10 health stops at 0 and is announced as 0, not as -15.
  castle->OnInjured(25, 0);
  EXPECT_EQ(castle->HP(), 0);
  EXPECT_TRUE(castle->HasFallen());
  EXPECT_EQ(fallen.size(), 1U);
  ASSERT_EQ(announced.size(), 1U);
  EXPECT_EQ(announced[0].Get<int>(0), 0);
  // The heroes leave in the step after the fall, while the backdrop is still the whole one.
  Step();
  EXPECT_TRUE(waves->GetHeros().empty());
  EXPECT_EQ(Backdrop(), SpriteAt("Backdrops/1"));

  // A castle that has fallen takes no more blows, so nothing further is announced.
  castle->OnInjured(5, 0);
  EXPECT_EQ(announced.size(), 1U);
  RunFor(1.1);
  EXPECT_EQ(Backdrop(), SpriteAt("Backdrops/1-ruin"));
}

TEST_F(BattlefieldTest, AReviveBeforeTheRuinAppearsKeepsTheCastleWhole) {
  Player().SetBattlefieldHP(10);
  BuildField();
  castle->OnInjured(10, 0);
  // Half a second is before the ruin is due, and the two seconds after the revive run well past
  // it. A change of backdrop that was still scheduled would show by then.
  RunFor(0.5);
  castle->Revive();
  RunFor(2);
  EXPECT_EQ(Backdrop(), SpriteAt("Backdrops/1"));
  EXPECT_FALSE(castle->HasFallen());
  EXPECT_EQ(castle->HP(), castle->MaxHP());
  EXPECT_EQ(Player().GetBattlefieldHP(), castle->MaxHP());
}

TEST_F(BattlefieldTest, ARuinThatIsStillPendingComesBackAfterARestart) {
  // A saved state of -1 makes the castle start as fallen, with the ruin there at once and no
  // delay. Play then brings out no heroes.
  Player().SetPlayerState(-1);
  BuildField();
  EXPECT_TRUE(castle->HasFallen());
  EXPECT_EQ(Backdrop(), SpriteAt("Backdrops/1-ruin"));
  castle->Play();
  EXPECT_TRUE(waves->GetHeros().empty());
}

TEST_F(BattlefieldTest, KeepsItsDamageThroughALevelUpAndMovesItsHeroesToTheNewWalls) {
  Player().SetBattlefieldHP(300);
  Player().SaveHeroUseList(0, 1);
  HeroDataManager::Instance().UnLockHero(1);
  BuildField();
  castle->Play();
  Step();

  Player().SetBattlefieldLevel(11);
  SendMsg(MsgType::BattlefieldUpgrade);
  EXPECT_EQ(castle->MaxHP(), LevelHp(11));
  // The health lost stays the same while the maximum grows. If the two levels had 1000 and 1500, a
  // castle at 300 would go to 800, with 700 missing both before and after.
  EXPECT_EQ(castle->HP(), 300 + LevelHp(11) - LevelHp(1));
  EXPECT_EQ(Backdrop(), SpriteAt("Backdrops/2"));
  const Handle<Hero> archer = waves->FindHero(1);
  ASSERT_TRUE(archer);
  EXPECT_THAT(archer->GetNode().Position(), IsNear(castle->GetHeroPos(1)));
}

TEST_F(BattlefieldTest, HealsByAShareOfItsWholeStrength) {
  BuildField();
  const int whole = castle->MaxHP();
  // The first pair checks the cap, since a twentieth of the whole is more than the 10 missing. The
  // second shows that the share is taken of the maximum, as a share of the current 0 would heal
  // nothing.
  for (const auto& [from, to] : std::vector<std::pair<int, int>>{{whole - 10, whole}, {0, whole / 20}}) {
    castle->SetHP(from);
    castle->Heal(0.05f);
    EXPECT_EQ(castle->HP(), to) << from;
  }
}

TEST_F(BattlefieldTest, PutsAHeroOnThePositionThatIsChosen) {
  HeroDataManager::Instance().UnLockHero(2);
  BuildField();
  castle->Play();
  // The hero stands there as soon as the message is sent, but after UnLoadHero a step must pass
  // before the list is empty.
  SendMsg(MsgType::ChooseHero, {2, 1});
  const Handle<Hero> warrior = waves->FindHero(2);
  ASSERT_TRUE(warrior);
  EXPECT_EQ(warrior->HeroType(), HeroType::Warrior);
  EXPECT_THAT(warrior->GetNode().Position(), IsNear(castle->GetHeroPos(2)));
  SendMsg(MsgType::UnLoadHero, {2, 1});
  Step();
  EXPECT_TRUE(waves->GetHeros().empty());
}

TEST_F(BattlefieldTest, AKeptAimFollowsTheAttackerAndTheWalls) {
  BuildField();
  const Handle<BoxCollider> walls = castle->Collider().As<BoxCollider>();
  ASSERT_TRUE(walls);
  // The aim keeps the result of an earlier search between calls. The overload without it searches
  // afresh and serves as the reference.
  Battlefield::Aim aim;
  Vec3 from{8, 1, 0.5f};
  // Each change alone moves the point; the kept aim must move with it, and stay put while nothing changes.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"the attacker steps", [&] { from.z -= 1; }},
      {"the castle moves", [&] { castle->GetNode().SetPosition(castle->GetNode().Position() + Vec3(-1, 0, 0.25f)); }},
      {"the walls turn",
       [&] {
         walls->GetNode().SetLocalRotation(AngleAxis(30, {0, 1, 0}));
       }},
      {"the walls grow", [&] { walls->SetBox(walls->Center(), walls->Size() * 1.5f); }},
      {"the walls shift", [&] { walls->SetBox(walls->Center() + Vec3(0.5f, 0, 0.5f), walls->Size()); }},
  };
  // This first call fills the aim, so each change below meets one that is already out of date.
  Vec3 before = castle->GetNearestPos(from, aim);
  for (const auto& [what, change] : changes) {
    change();
    const Vec3 fresh = castle->GetNearestPos(from);
    // Without this check a change that left the point where it was would let a stale aim pass
    // unnoticed.
    ASSERT_NE(fresh, before) << what;
    EXPECT_EQ(castle->GetNearestPos(from, aim), fresh) << what;
    EXPECT_EQ(castle->GetNearestPos(from, aim), fresh) << what;
    before = fresh;
  }
}

}  // namespace
}  // namespace orehold
