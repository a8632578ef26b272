/*
 * Decides which badges of the main screen are lit. Messages about gold, diamonds and hero stars
 * only set needCheck; Update picks the flag up at most once a second and runs Check, which reads
 * the saves and the config tables afresh. CastleBadge and HeroBadge keep no state of their own, so
 * they can be asked without a HUDRedDot at hand.
 */
#include "ui/hud/HUDRedDot.h"

#include <cmath>

#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "economy/tasks/TaskManager.h"
#include "engine/core/Time.h"
#include "foundation/messages/MsgCenter.h"
#include "ui/reborn/RebornPanel.h"

namespace orehold {
namespace {

constexpr int kWheelLevel = 15;
constexpr int kRebornLevel = 20;

void Show(Handle<Node> badge, bool shown) {
  if (badge) badge->SetActive(shown);
}

/// Gold first; a price of diamonds counts only where there is no gold price.
bool Affords(double gold, int diamonds) {
  // With neither price above zero the answer is false. A gold price decides alone: 500 gold and 10
  // diamonds asked, 400 gold held, gives false however many diamonds there are.
  PlayerData& player = PlayerData::Instance();
  if (gold > 0) return player.GetGold2() >= gold;
  return diamonds > 0 && player.GetDiamond() >= diamonds;
}

}  // namespace

OREHOLD_TYPE(HUDRedDot, Component);

void HUDRedDot::Describe(TypeBuilder<HUDRedDot>& type) {
  type.Field("battlefieldRedDot", &HUDRedDot::battlefieldRedDot)
      .Field("turntableRedDot", &HUDRedDot::turntableRedDot)
      .Field("rebornRedDot", &HUDRedDot::rebornRedDot)
      .Field("tastRedDot", &HUDRedDot::tastRedDot)
      .Field("heroRedDot", &HUDRedDot::heroRedDot);
}

void HUDRedDot::OnEnable() {
  // Changes sent while the component was disabled were not observed, so one look is owed on
  // return.
  needCheck = true;
  Observe(this)
      .On(MsgType::UpHeroStar, &HUDRedDot::MarkCheck)
      .On(MsgType::GoldChange, &HUDRedDot::MarkCheck)
      .On(MsgType::DiamondChange, &HUDRedDot::MarkCheck);
}

void HUDRedDot::OnDisable() { RemoveObservers(this); }

void HUDRedDot::Update() {
  // At 12.3 s lastTime becomes 13, so the next look comes after 13.0. A change in between stays
  // marked in needCheck until then.
  if (Time::Now() <= static_cast<float>(lastTime)) return;
  lastTime = static_cast<int>(std::floor(Time::Now())) + 1;
  if (std::exchange(needCheck, false)) Check();
}

void HUDRedDot::Check() {
  PlayerData& player = PlayerData::Instance();
  highestUnlockLevel = player.GetHighestUnlockLevel();
  playerLevel = player.GetPlayerLevel();
  Show(battlefieldRedDot, CastleBadge(highestUnlockLevel));
  // Below level 15 neither this badge nor the reborn one is touched; from 15 to 19 only the reborn
  // one is left as it was.
  if (playerLevel > kWheelLevel - 1) {
    Show(turntableRedDot, player.GetTurntabTimes() <= 0);
    if (playerLevel >= kRebornLevel) Show(rebornRedDot, RebornPanel::Check());
  }
  Show(tastRedDot, TaskManager::Instance().HasDailyComplate() || TaskManager::Instance().HasAchievementComplate());
  Show(heroRedDot, HeroBadge(highestUnlockLevel));
}

bool HUDRedDot::CastleBadge(int highestUnlockLevel) {
  const GameDataHelp& data = GameDataHelp::Instance();
  const int level = PlayerData::Instance().GetBattlefieldLevel();
  // Leaves before the record is read, since the top level has no further upgrade to price.
  if (level >= data.GetBattlefieldMaxLevel()) return false;
  const BattlefieldCfg& record = data.GetBattlefieldModelConfig(level);
  return highestUnlockLevel >= record.unlockLine && Affords(record.upgradeGold, record.upgradeDiamod);
}

bool HUDRedDot::HeroBadge(int highestUnlockLevel) {
  const GameDataHelp& data = GameDataHelp::Instance();
  PlayerData& player = PlayerData::Instance();
  for (const HeroData& hero : HeroDataManager::Instance().LoadHeroList()) {
    const HeroConfig& config = data.GetHeroConfig(hero.hero_id);
    if (!hero.is_unlock) {
      if (hero.unlock_debris >= config.itemNum) return true;
      continue;
    }
    const StarConfig* star = config.starConfig.RowOrNull(hero.star);
    if (!star || hero.star < 1) continue;
    // A missing growth row only skips the levelling test; the star test below still runs.
    const GrowthConfig* growth = config.growthConfig.RowOrNull(hero.hero_level);
    if (growth && hero.hero_level < star->levelLimit && highestUnlockLevel >= growth->unlockLine) {
      if (growth->upgradeGold > 0 && player.GetGold2() >= growth->upgradeGold) return true;
      if (growth->upgradeDiamod >= 1 && player.GetDiamond() >= growth->upgradeDiamod) return true;
    }
    if (hero.star_debris >= star->itemNum) return player.GetDiamond() >= star->diamod;
  }
  return false;
}

}  // namespace orehold
