/*
 * Starts a session and keeps its clock. Awake binds the save and settles the time away and the
 * daily counters. Start then loads the game scene, shows the loading panel and schedules the
 * repeated save. Update refreshes the last online time about once a second, which the next launch
 * subtracts from its own time.
 */
#include "battle/startup/GlobalCenter.h"

#include "data/save/PlayerData.h"
#include "engine/core/Time.h"
#include "foundation/panels/UIManager.h"
#include "foundation/utilities/Util.h"
#include "platform/analytics/Analytics.h"

namespace orehold {
namespace {

constexpr float kSavePeriod = 3;
/// After this long away the playtime limiter forgives the day's play.
constexpr int kRestMinutes = 300;
/// The shop rows whose videos are counted per day.
constexpr int kShopRows = 6;

}  // namespace

OREHOLD_TYPE(GlobalCenter, Component);

void GlobalCenter::Describe(TypeBuilder<GlobalCenter>& type) {
  type.Field("sceneName", &GlobalCenter::sceneName)
      .Field("is_init", &GlobalCenter::is_init)
      .Method("SaveAllData", &GlobalCenter::SaveAllData);
}

// The save has to be bound to its file before InitGame reads the old time stamp from it.
void GlobalCenter::Awake() {
  MonoSingleton::Awake();
  PlayerData& save = PlayerData::Instance();
  save.SetZinthSetting(PlayerData::kSaveFileName);
  save.SetRole(Role::Adult);
  InitGame();
}

void GlobalCenter::InitGame() {
  PlayerData& save = PlayerData::Instance();
  save.IsFirstLogin = false;

  // A negative stamp means that no earlier session is known, so no time away is counted.
  const int stamp = save.GetLastOnlineTime();
  if (stamp < 0) {
    save.OfflineTime = 0;
  } else {
    const int away = Util::CurrentTimeToSeconds() - stamp;
    save.OfflineTime = away;
    // Whole minutes are added up over launches: 119 s away adds 1.
    save.AddAntiOutTime(away / 60);
  }

  // A new day clears both limiter counters itself, so the rest rule matters just within a day.
  // There 301 minutes away clear them, and 300 do not.
  if (save.IsNextDay()) {
    save.SetLastLoginTime();
    OnEverydayEvent();
  } else if (save.GetAntiOutTime() > kRestMinutes) {
    save.SetAntiOutTime(0);
    save.SetAntiTime(0);
  }
  // Opens the gate in Update. It must come after the old stamp is read, or the time away would be
  // measured from this session.
  is_init = true;
}

void GlobalCenter::OnEverydayEvent() {
  PlayerData& save = PlayerData::Instance();
  save.SetTurntabTimes(0);
  save.SetSignFlag(0);
  // Adds the gap between the count and 1, so a count of 4 gets -3 and a count of 0 gets 1.
  save.AddDollarEveUsetime(1 - save.GetDollarEveUsetime());
  save.SetAntiTime(0);
  save.SetAntiOutTime(0);
  save.SetHotBallTimes(0);
  save.SetPassChestTime(0);
  save.IsFirstLogin = true;
  for (int id = 1; id <= kShopRows; ++id) save.SetShopAdInfo(id, 0);
  Analytics::VantorEvent(Analytics::EventType::game_nextday_login);
}

void GlobalCenter::Start() {
  InitSence();
  UIManager::Instance().Show("LoadingPanel", UIManager::kDefaultLayer, true, true, true);
  InvokeRepeating(kSavePeriod, kSavePeriod, Bind(this, &GlobalCenter::SaveAllData));
}

// Loads additively, so the scene that holds this object stays, and skips a scene that is already
// there.
void GlobalCenter::InitSence() const {
  Scene& scene = Service<Scene>();
  if (!scene.IsLoaded(sceneName)) scene.Load(sceneName, LoadMode::Additive);
}

void GlobalCenter::SaveAllData() { PlayerData::Instance().SaveAllData(); }

// `lastTime` holds the moment the next tick is due, not the last one.
void GlobalCenter::Update() {
  if (lastTime >= Time::Now() || !is_init) return;
  lastTime = Time::Now() + 1.0f;
  OnSecondEvent();
}

void GlobalCenter::OnSecondEvent() { PlayerData::Instance().SetLastOnlineTime(Util::CurrentTimeToSeconds()); }

}  // namespace orehold
