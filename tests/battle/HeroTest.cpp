/*
 * Puts heroes on the wall and on the ground of the field from FieldTest and follows them through
 * blows, death, fights and a level up. The constructor offers one group and one checkpoint,
 * unlocks both heroes and then builds the field, because tables offered later are not read. A hero
 * enters through a saved post and a ChooseHero message, after which the waves can find it by its
 * id. Results are read from the hero itself, from its saved entry and from the messages that were
 * heard.
 */
#include "FieldTest.h"
#include "battle/heroes/Hero.h"
#include "battle/monsters/Monster.h"
#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "foundation/utilities/Util.h"

namespace orehold {
namespace {

constexpr int kRanger = 1;
constexpr int kWarrior = 2;

class HeroTest : public FieldTest {
 protected:
  HeroTest() {
    OfferGroups({{{1}, {1}}});
    OfferCheckpoints({{.groups = {1}, .intervals = {0}}});
    for (const int id : {kRanger, kWarrior}) HeroDataManager::Instance().UnLockHero(id);
    BuildField();
    castle->Play();
  }

  Handle<Hero> Place(int id, int position) {
    Player().SaveHeroUseList(position, id);
    SendMsg(MsgType::ChooseHero, {id, position});
    return waves->FindHero(id);
  }
};

TEST_F(HeroTest, OnTheWallItCannotBeHurt) {
  const Handle<Hero> ranger = Place(kRanger, 0);
  int heard = 0;
  waves->CreatureInjured = [&heard](Handle<Creature>) { ++heard; };
  const int whole = ranger->HP();
  ranger->OnInjured(50, 0);
  // The blow is still reported once, although it takes no health.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(ranger->HP(), whole);
  EXPECT_FALSE(ranger->CanBeAttacked());
  EXPECT_EQ(ranger->Collider()->GetNode().Layer(), 0);
}

TEST_F(HeroTest, ABlowAsStrongAsItsHealthKillsItAndSendsItToWaitForItsRevival) {
  const Handle<Hero> warrior = Place(kWarrior, 1);
  ASSERT_TRUE(warrior->CanBeAttacked());
  const std::vector<Args>& dead = Hear(MsgType::HeroDead);
  warrior->OnInjured(10, 0);
  const HeroData& entry = *HeroDataManager::Instance().GetHero(kWarrior);
  EXPECT_EQ(entry.hp, warrior->HP());

  // The blow equals the health that is left, so this is the exact edge at which a hero dies.
  warrior->OnInjured(warrior->HP(), 0);
  EXPECT_FALSE(warrior->IsAlive());
  ASSERT_EQ(dead.size(), 1U);
  EXPECT_EQ(dead[0].Get<int>(0), kWarrior);
  // The saved entry does not keep the zero of the fatal blow but holds the largest int.
  EXPECT_EQ(entry.hp, std::numeric_limits<int>::max());
  // A hero of star 1 and level 1 would wait 1 * 5 + 1 * 4 + 60 = 69 seconds.
  EXPECT_EQ(entry.reviveTime, Util::CurrentTimeToSeconds() + entry.star * 5 + entry.hero_level * 4 + 60);
  EXPECT_EQ(Player().LoadHeroUseList()[1], 0);
  // Its fall is played out before it leaves the field.
  Step();
  EXPECT_EQ(waves->GetHeros().size(), 1U);
  RunFor(2);
  EXPECT_TRUE(waves->GetHeros().empty());
}

TEST_F(HeroTest, AWarriorLeavesItsPostToFightAndComesBackWhenItIsOver) {
  const Handle<Hero> warrior = Place(kWarrior, 1);
  const Vec3 post = warrior->GetNode().Position();
  const Handle<Monster> goblin = MonsterAt(post + Vec3{2.5f, 0, 1});

  for (int frame = 0; frame < 30 * 20 && goblin->HP() > 0; ++frame) Step();
  EXPECT_EQ(goblin->HP(), 0);
  // The distance is squared, so 0.5 means a little over 0.7 units from the post.
  EXPECT_GT(GroundDistanceSqr(warrior->GetNode().Position(), post), 0.5f);
  RunFor(6);
  EXPECT_THAT(warrior->GetNode().Position(), IsNear(post, 0.02f));
}

TEST_F(HeroTest, AnArcherShootsAtWhatComesIntoReach) {
  // Its arrow is a blow that reaches from the wall to the ground below.
  Provide("Skills/Heroes/RangerAttack", "{class: MainSkillData, range: [8, 5, 3]}");
  const Handle<Hero> ranger = Place(kRanger, 0);
  const Handle<Monster> goblin = MonsterAt({7, 0, 0});
  const int whole = goblin->HP();
  RunFor(3);
  EXPECT_LT(goblin->HP(), whole);
  // The use list counts posts from 0 and GetHeroPos from 1, so post 0 is compared with position 1.
  EXPECT_THAT(ranger->GetNode().Position(), IsNear(castle->GetHeroPos(1)));
}

TEST_F(HeroTest, ALevelUpAtFullHealthGivesTheNewFullHealth) {
  const Handle<Hero> warrior = Place(kWarrior, 1);
  const int before = warrior->MaxHP();
  HeroDataManager::Instance().UpHero(kWarrior);
  EXPECT_GT(warrior->MaxHP(), before);
  EXPECT_EQ(warrior->HP(), warrior->MaxHP());
}

}  // namespace
}  // namespace orehold
