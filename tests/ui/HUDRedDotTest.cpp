/*
 * Checks when the HUD's badges light up and what each of them depends on. Some tests place the
 * component with its five badge nodes and let time run, because it looks again after a message and
 * at most once a second. Others call the static badge rules directly and need no nodes at all.
 */
#include "PanelTest.h"
#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "ui/hud/HUDRedDot.h"

namespace orehold {
namespace {

class Badges : public PanelTest {
 protected:
  // The badges start inactive, so a lit one must have been switched on by the component.
  void Place() {
    badges = Spawn(
        "HUDRedDot: {battlefieldRedDot: Castle, turntableRedDot: Wheel, rebornRedDot: Reborn, tastRedDot: Tasks, "
        "heroRedDot: Heroes}\n"
        "children: {Castle: {active: false}, Wheel: {active: false}, Reborn: {active: false}, Tasks: {active: false},"
        " Heroes: {active: false}}");
    Step();
  }
  bool Lit(std::string_view badge) const { return badges->Find(badge)->IsActive(); }
  Handle<Node> badges;

  static HeroData& Hero(int id) { return *HeroDataManager::Instance().GetHero(id); }
  static const HeroConfig& ConfigOf(int id) { return GameDataHelp::Instance().GetHeroConfig(id); }
  /// Locks every hero, with no fragments.
  static void NoHeroes() {
    for (HeroData& hero : HeroDataManager::Instance().LoadHeroList()) {
      hero.is_unlock = false;
      hero.unlock_debris = hero.star_debris = 0;
    }
  }
};

TEST_F(Badges, LookOnlyAfterAChangeAndAtMostOnceASecond) {
  NoHeroes();
  Place();
  // Lets the first look pass, so that what follows depends on messages alone.
  RunFor(1.1);
  EXPECT_FALSE(Lit("Heroes"));
  // Exactly the fragments that hero 3 needs for its unlock, which gives the badge a reason to
  // light.
  Hero(3).unlock_debris = ConfigOf(3).itemNum;
  RunFor(2);
  EXPECT_FALSE(Lit("Heroes")) << "nothing has told it to look";
  SendMsg(MsgType::GoldChange);
  SendMsg(MsgType::DiamondChange);
  Step();
  EXPECT_FALSE(Lit("Heroes")) << "it waits for the next whole second";
  RunFor(1);
  EXPECT_TRUE(Lit("Heroes"));
}

TEST_F(Badges, OfferTheWheelFromLevelFifteenAndRebornFromTwenty) {
  const struct {
    int level;
    bool wheel, reborn;
  } cases[]{{14, false, false}, {15, true, false}, {20, true, true}};
  // Holds a buff and the diamonds for its first price, so that the player's level alone decides
  // over the reborn badge.
  Player().SaveRebornBuffList({1});
  Player().AddDiamond(GameDataHelp::Instance().GetRebornConfig(1)->diamond[0]);
  Place();
  for (const auto& c : cases) {
    Player().SetPlayerLevel(c.level);
    SendMsg(MsgType::GoldChange);
    RunFor(1.1);
    EXPECT_EQ(Lit("Wheel"), c.wheel) << c.level;
    EXPECT_EQ(Lit("Reborn"), c.reborn) << c.level;
  }
  // The level still qualifies here, so it is the turn already taken that puts the wheel's badge
  // out.
  Player().SetTurntabTimes(1);
  SendMsg(MsgType::GoldChange);
  RunFor(1.1);
  EXPECT_FALSE(Lit("Wheel"));
}

TEST_F(Badges, NeverOfferTheCastleAtItsLastLevel) {
  const GameDataHelp& data = GameDataHelp::Instance();
  // All lines are open and both currencies are plentiful, so of all the conditions only the last
  // level can hold the badge back.
  Player().SetHighestUnlockLevel(data.LineCount(), true);
  Player().AddGold(1e30);
  Player().AddDiamond(1'000'000);
  for (const int level : {1, data.GetBattlefieldMaxLevel()}) {
    Player().SetBattlefieldLevel(level);
    EXPECT_EQ(HUDRedDot::CastleBadge(data.LineCount()), level == 1) << level;
  }
}

// The rule walks the heroes in order. Hero 1 is at its level limit with enough fragments for a
// star but without the diamonds, which ends the search with no badge, although hero 2 could level
// up for gold. Without those fragments hero 1 is passed over and hero 2 lights the badge.
TEST_F(Badges, StopAtAHeroWhoseStarIsOutOfReach) {
  NoHeroes();
  Player().SetHighestUnlockLevel(GameDataHelp::Instance().LineCount(), true);
  Player().AddGold(1e30);
  for (const int id : {1, 2}) {
    Hero(id).is_unlock = true;
    Hero(id).star = 1;
    Hero(id).hero_level = ConfigOf(id).starConfig.Row(1).levelLimit;
  }
  Hero(1).star_debris = ConfigOf(1).starConfig.Row(1).itemNum;
  Hero(2).hero_level = 1;
  EXPECT_FALSE(HUDRedDot::HeroBadge(GameDataHelp::Instance().LineCount()))
      << "the first hero's star costs diamonds that are not there";
  Hero(1).star_debris = 0;
  EXPECT_TRUE(HUDRedDot::HeroBadge(GameDataHelp::Instance().LineCount()));
}

}  // namespace
}  // namespace orehold
