/*
 * Checks how the hero manager changes heroes and what of that reaches the save. Tests act through
 * Heroes, compare with Stored, which reads the roster back from PlayerData, and take expected
 * costs and base stars from the tables through Config. This keeps them valid when the tables are
 * rebalanced. Manager and save are shared instances, so the steps within a test build on each
 * other.
 */
#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/utilities/Util.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Roster : public EngineTest {
 protected:
  static HeroDataManager& Heroes() { return HeroDataManager::Instance(); }
  static const HeroConfig& Config(int id) { return GameDataHelp::Instance().GetHeroConfig(id); }
  // Ids start at 1 and the list at 0, so hero 1 is at index 0. An id past the end of the roster
  // throws.
  static HeroData Stored(int id) { return PlayerData::Instance().LoadHeroList().at(id - 1); }

  const int heroCount = GameDataHelp::Instance().GetHeroLength();
};

TEST_F(Roster, AShortSavedRosterIsCompletedFromTheTables) {
  const HeroData veteran{.is_unlock = true, .hero_id = 1, .hero_level = 7, .star = 4};
  // Hero 2 is still locked, so its saved star of 5 gives way to the base star of the tables, while
  // its fragments are kept. The unlocked veteran stays as it was saved.
  PlayerData::Instance().SaveHeroList({veteran, {.hero_id = 2, .star = 5, .unlock_debris = 3}});
  EXPECT_EQ(std::ssize(Heroes().LoadHeroList()), heroCount);
  EXPECT_EQ(Stored(1), veteran);
  EXPECT_EQ(Stored(2), (HeroData{.hero_id = 2, .star = Config(2).baseStar, .unlock_debris = 3}));
  EXPECT_EQ(Stored(heroCount), (HeroData{.hero_id = heroCount, .star = Config(heroCount).baseStar}));
  EXPECT_THAT(Heroes().GetHeroUnlockList(), ElementsAre(Heroes().GetHero(1)));
}

TEST_F(Roster, HeroesBeyondTheTablesAreKeptButNotListed) {
  std::vector<HeroData> saved;
  // The roster has one hero more than the tables. The manager must not count it, and must not cut
  // it from the save either.
  for (int id = 1; id <= heroCount + 1; ++id) saved.push_back({.is_unlock = true, .hero_id = id, .star = 2});
  PlayerData::Instance().SaveHeroList(saved);
  EXPECT_EQ(Heroes().GetHeroUnlockCount(), heroCount);
  EXPECT_EQ(PlayerData::Instance().LoadHeroList(), saved);
}

TEST_F(Roster, FragmentsUnlockAHeroAndThenRaiseItsStars) {
  std::vector<std::pair<MsgType, int>> heard;
  for (const MsgType type : {MsgType::UnlockHero, MsgType::UpHeroStar, MsgType::UpHeroLevel}) {
    MsgCenter::Instance().RegisterObserver(
        type, [&](MsgType sent, const Args& args) { heard.emplace_back(sent, args.Get<int>(0)); });
  }
  const HeroConfig& config = Config(1);
  // Unlocking replaces the 99 star fragments instead of adding to them: of itemNum + 10 fragments,
  // itemNum are spent and the remaining 10 become star fragments.
  Heroes().GetHero(1)->star_debris = 99;
  Heroes().AddDebris(1, config.itemNum + 10);
  Heroes().UnLockHero(1);
  EXPECT_EQ(Stored(1), (HeroData{.is_unlock = true, .hero_id = 1, .star = config.baseStar, .star_debris = 10}));

  Heroes().AddDebris(1, config.starConfig.Row(config.baseStar).itemNum);
  Heroes().UpStar(1);
  // The expected hero below has its default hp, so raising the level also undoes this wound.
  Heroes().SetHeroHP(1, 5);
  Heroes().UpHero(1);
  EXPECT_EQ(
      Stored(1),
      (HeroData{.is_unlock = true, .hero_id = 1, .hero_level = 2, .star = config.baseStar + 1, .star_debris = 10}));
  EXPECT_THAT(heard,
              ElementsAre(Pair(MsgType::UnlockHero, 1), Pair(MsgType::UpHeroStar, 1), Pair(MsgType::UpHeroLevel, 1)));

  // Star 5 is the top, so the 4 further fragments are not taken and the count stays at 10.
  Heroes().GetHero(1)->star = 5;
  Heroes().AddDebris(1, 4);
  EXPECT_EQ(Heroes().GetHero(1)->star_debris, 10);
}

TEST_F(Roster, AFallenHeroWaitsOrIsBoughtBack) {
  HeroData& hero = *Heroes().GetHero(1);
  hero.star = 3;
  hero.hero_level = 10;
  const int back = Util::CurrentTimeToSeconds() + 115;
  // Falling sets a revive time and fills the hp at once, so whether a hero is dead shows in
  // reviveTime and not in hp. At star 3 and level 10 the wait is 115 seconds.
  Heroes().SetHeroHP(1, 0);
  EXPECT_EQ(Stored(1).reviveTime, back);
  EXPECT_EQ(hero.hp, kFullHp);
  // The price is one diamond for each started ten seconds: 25 seconds left cost 3, 20 cost 2 and 1
  // costs 1. Once the time is reached or past, it is 0.
  for (const auto& [secondsLeft, diamonds] : {std::pair(25, 3), {20, 2}, {1, 1}, {0, 0}, {-5, 0}}) {
    EXPECT_EQ(Heroes().GetRevivalCoast(hero, back - secondsLeft), diamonds) << secondsLeft;
  }

  // The hero is still dead when the revive time is just reached, and alive one second later.
  RunFor(115);
  EXPECT_TRUE(hero.IsDead());
  RunFor(1);
  EXPECT_FALSE(hero.IsDead());

  Heroes().SetHeroHP(1, -3);
  Heroes().RevivalHero(1);
  EXPECT_FALSE(Stored(1).IsDead());
}

TEST_F(Roster, AnUnknownIdIsLoggedAndChangesNothing) {
  EXPECT_EQ(Heroes().GetHero(0), nullptr);
  const std::string before = PlayerData::Instance().ToJson();
  Heroes().UpHero(999);
  EXPECT_THAT(TakeErrors(), ElementsAre("英雄ID：0不存在列表中", "英雄ID：999不存在列表中"));
  EXPECT_EQ(PlayerData::Instance().ToJson(), before);
}

}  // namespace
}  // namespace orehold
