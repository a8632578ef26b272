/*
 * Keeps the hero records in memory and hands the whole list to PlayerData after each change. The
 * constructor fills the list up to the configured heroes, and GetHero then finds a record by
 * position, id 1 at index 0. Methods that change a hero start with GetHero and stop at null. Those
 * that send a message do so after Save, so a receiver finds the new state already stored.
 */
#include "data/save/HeroDataManager.h"

#include <algorithm>
#include <cmath>

#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/utilities/Util.h"

namespace orehold {
namespace {

const HeroConfig& ConfigOf(int id) { return GameDataHelp::Instance().GetHeroConfig(id); }

}  // namespace

HeroDataManager::HeroDataManager() : datas(PlayerData::Instance().LoadHeroList()) {
  const int configured = GameDataHelp::Instance().GetHeroLength();
  const int saved = static_cast<int>(datas.size());
  // New ids continue from the saved count, which keeps each id one above its index: with 3 saved
  // and 5 configured, ids 4 and 5 are appended.
  for (int id = saved + 1; id <= configured; ++id) datas.push_back({.hero_id = id});
  for (int id = 1; id <= configured; ++id) {
    // A locked hero follows the tables' base star at each start; an unlocked one keeps the stars
    // it has earned.
    if (HeroData& hero = *GetHero(id); !hero.is_unlock) hero.star = ConfigOf(id).baseStar;
  }
  if (saved != configured) Save();
}

HeroData* HeroDataManager::GetHero(int id) {
  if (id >= 1 && id <= std::ssize(datas)) return &datas[id - 1];
  LogError("英雄ID：" + std::to_string(id) + "不存在列表中");
  return nullptr;
}

std::span<HeroData> HeroDataManager::LoadHeroList() {
  // Taking the first configured records needs a list at least that long, which the constructor
  // ensures.
  return std::span(datas).first(GameDataHelp::Instance().GetHeroLength());
}

std::vector<HeroData*> HeroDataManager::GetHeroUnlockList() {
  std::vector<HeroData*> unlocked;
  for (HeroData& hero : LoadHeroList()) {
    if (hero.is_unlock) unlocked.push_back(&hero);
  }
  return unlocked;
}

int HeroDataManager::GetHeroUnlockCount() {
  return static_cast<int>(std::ranges::count(LoadHeroList(), true, &HeroData::is_unlock));
}

// Two stars at level 10 give 10 + 40 + 60 = 110 seconds.
int HeroDataManager::GetRevivalWait(const HeroData& hero) const { return hero.star * 5 + hero.hero_level * 4 + 60; }

int HeroDataManager::GetRevivalCoast(const HeroData& hero, int now) const {
  if (now >= hero.reviveTime) return 0;
  // The subtraction is done in 64 bits so that it cannot overflow an int.
  const auto secondsLeft = static_cast<float>(std::int64_t{hero.reviveTime} - now);
  // One diamond for every 10 seconds begun: 45 seconds left give 4.5, rounded up to 5.
  return static_cast<int>(std::ceil(secondsLeft / 20 * 2));
}

void HeroDataManager::RevivalHero(int id) {
  HeroData* hero = GetHero(id);
  if (!hero) return;
  hero->reviveTime = 0;
  hero->hp = kFullHp;
  Save();
}

void HeroDataManager::SetHeroHP(int id, int hp) {
  HeroData* hero = GetHero(id);
  if (!hero) return;
  // A dead hero already stores full hit points, so death shows only in reviveTime.
  hero->hp = hp > 0 ? hp : kFullHp;
  if (hp <= 0) hero->reviveTime = AddWithoutWrapping(Util::CurrentTimeToSeconds(), GetRevivalWait(*hero));
  Save();
}

void HeroDataManager::UnLockHero(int id) {
  HeroData* hero = GetHero(id);
  if (!hero) return;
  const HeroConfig& config = ConfigOf(id);
  // Fragments beyond the unlock price carry over to the first star: 35 gathered at a price of 30
  // leave 5. This must be read before unlock_debris is cleared.
  hero->star_debris = std::max(0, AddWithoutWrapping(hero->unlock_debris, -config.itemNum));
  hero->unlock_debris = 0;
  hero->is_unlock = true;
  hero->star = config.baseStar;
  Save();
  SendMsg(MsgType::UnlockHero, {id});
}

void HeroDataManager::UpStar(int id) {
  HeroData* hero = GetHero(id);
  if (!hero) return;
  // The price is in the row of the current star, so it is taken before the star goes up.
  hero->star_debris = AddWithoutWrapping(hero->star_debris, -ConfigOf(id).starConfig.Row(hero->star).itemNum);
  ++hero->star;
  Save();
  SendMsg(MsgType::UpHeroStar, {id});
}

void HeroDataManager::UpHero(int id) {
  HeroData* hero = GetHero(id);
  if (!hero) return;
  ++hero->hero_level;
  hero->hp = kFullHp;
  Save();
  SendMsg(MsgType::UpHeroLevel, {id});
}

void HeroDataManager::AddDebris(int id, int count) {
  HeroData* hero = GetHero(id);
  if (!hero || hero->star == HeroData::kMaxStar) return;
  int& debris = hero->is_unlock ? hero->star_debris : hero->unlock_debris;
  debris = AddWithoutWrapping(debris, count);
  Save();
}

void HeroDataManager::Save() const { PlayerData::Instance().SaveHeroList(datas); }

}  // namespace orehold
