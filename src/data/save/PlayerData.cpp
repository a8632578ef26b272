/*
 * Holds the save in memory as key and value pairs and writes it to disk only in SaveAllData.
 * SetZinthSetting comes first, since it picks the file and loads it. Most values go straight to
 * the pairs through Get and Set. Gold is different: it lives in goldCache as an exact sum, with
 * goldCache2 as a quick double copy, and its text in the pairs may lag behind until StoreGold.
 * Code that reads or replaces that text has to go through StoreGold or ForgetGold.
 */
#include "data/save/PlayerData.h"

#include <algorithm>
#include <cmath>

#include "data/save/GoldAmount.h"
#include "data/save/SaveCheck.h"
#include "engine/core/Churn.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace orehold {
namespace {

constexpr std::string_view kPlaceholderFileName = "if_this_exist_too_earyly_to_save_data.zinth";
constexpr int kRankRows = 100;

SaveFile FileNamed(std::string_view fileName) {
  DataFolder& folder = Service<DataFolder>();
  return {folder.files, folder.PathOf(fileName)};
}

}  // namespace

int AddWithoutWrapping(int a, int b) {
  using Limits = std::numeric_limits<int>;
  // The sum is formed in 64 bits, where two ints cannot overflow, and then clamped: the largest
  // int plus 1 stays the largest int.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

// Until SetZinthSetting runs, the store is bound to the placeholder name, so an early SaveAllData
// is not aimed at the real save.
PlayerData::PlayerData() : zinth_setting(FileNamed(kPlaceholderFileName)), goldCache(std::make_unique<GoldAmount>()) {}

PlayerData::~PlayerData() = default;

void PlayerData::SetZinthSetting(std::string_view fileName) {
  SaveFile file = FileNamed(fileName);
  // Loading comes before the binding changes, so a Load that throws leaves the old file and the
  // old values in place.
  zinth_file = file.Load(CheckSave);
  zinth_setting = std::move(file);
  // A balance that was read too early would otherwise be written over the saved one.
  ForgetGold();
  playerDeadTimes = -1;
}

void PlayerData::SaveAllData() {
  // The gold text may be behind the balance, so it is brought up to date before the pairs are
  // written.
  StoreGold();
  zinth_setting.Write(zinth_file);
  ++Service<Churn>().savesWritten;
}

std::string PlayerData::ToJson() {
  StoreGold();
  return zinth_file.ToJson();
}

void PlayerData::DeleteSaveFile(std::string_view fileName) { FileNamed(fileName).Delete(); }

std::string PlayerData::GetText(const TextKey& key) const {
  // Reads the pairs as they stand, without the StoreGold that Load does for strings.
  const std::string* text = zinth_file.Find<std::string>(key.name);
  return text ? *text : std::string(key.fallback);
}

int PlayerData::Add(const IntKey& key, int change, int least) {
  // The floor applies after the sum: 3 with a change of -5 and a least of 0 stores 0.
  return Set(key, std::max(least, AddWithoutWrapping(Get(key), change)));
}

void PlayerData::Raise(const IntKey& key, int value) {
  if (Get(key) < value) Set(key, value);
}

const GoldAmount& PlayerData::GetGold() {
  GetGold2();
  return *goldCache;
}

void PlayerData::AddGold(double amount) {
  if (!std::isfinite(amount) || (StopEarning && amount > 0)) return;
  // Called for its side effect: the saved balance must be in goldCache before an amount is added
  // to it.
  GetGold2();
  ChangeGold(amount);
}

void PlayerData::SetGold(double amount) {
  if (!std::isfinite(amount)) return;
  // No load is needed, as the old balance is discarded; ChangeGold then sets goldCache2 to 0 or
  // more, which marks it as loaded.
  goldCache->value = 0;
  ChangeGold(amount);
}

void PlayerData::ChangeGold(double amount) {
  goldCache->Add(amount);
  // Spending 80 from a balance of 50 leaves 0, not -30.
  if (goldCache->value < 0) goldCache->value = 0;
  goldCache2 = goldCache->ToDouble();
  goldTextIsBehind = true;
}

void PlayerData::LoadGold() {
  std::optional<GoldAmount> saved = GoldAmount::Parse(GetText(key_gold));
  // Thrown before the cache is touched, so goldCache2 stays below -1 and the next read tries
  // again.
  if (!saved) throw std::invalid_argument("the gold balance is not a decimal integer");
  *goldCache = saved->value < 0 ? GoldAmount() : std::move(*saved);
  goldCache2 = goldCache->ToDouble();
}

void PlayerData::StoreGold() {
  // The exchange tests and clears the flag in one step, so the number is turned into text once per
  // batch of changes.
  if (std::exchange(goldTextIsBehind, false)) zinth_file.Set(key_gold.name, goldCache->value.str());
}

void PlayerData::ForgetGold() {
  // Any value below -1 makes GetGold2 load again. Clearing the flag drops the unsaved balance, so
  // that StoreGold cannot overwrite the text that is to be loaded.
  goldCache2 = -2;
  goldTextIsBehind = false;
}

int PlayerData::AddDiamond(int change) {
  // Only gains are held back by StopEarning; spending still goes through.
  return StopEarning && change > 0 ? GetDiamond() : Add(key_player_diamond, change, 0);
}

int PlayerData::AddItem(int /*id*/, int add) { return Add(key_player_item, add, 0); }

void PlayerData::SetPlayerLevel(int level) {
  // The highest level only rises: going from 9 to 5 stores level 5 and keeps 9 as the highest.
  Raise(key_player_highest_level, level);
  Set(key_player_level, level);
}

int PlayerData::AddPlayerExp(int exp, bool overlap) {
  // Setting the experience outright works even while earnings are stopped.
  if (overlap) return Set(key_player_exp, exp);
  return StopEarning ? GetPlayerExp() : Add(key_player_exp, exp);
}

int PlayerData::PlayerDeadTimes() {
  // -1 means not read yet. AddPlayerDeadTimes keeps the copy current, and SetZinthSetting resets
  // it for the new file.
  if (playerDeadTimes == -1) playerDeadTimes = GetPlayerDeadTimes();
  return playerDeadTimes;
}

void PlayerData::SetPlayerName(const std::string& name) {
  if (!name.empty()) Save(key_playername.name, name);
}

void PlayerData::SetHighestUnlockLevel(int level, bool overlay) {
  // With 12 stored, level 8 changes nothing unless overlay is set; then 8 is stored and the video
  // count restarts, while the history stays at 12.
  if (overlay || GetHighestUnlockLevel() < level) {
    Set(key_highest_unlock_level, level);
    Set(key_unlock_ad_times, 0);
  }
  Raise(key_history_highest_unlock_level, level);
}

PlayerData::HeroUseList PlayerData::LoadHeroUseList() const {
  HeroUseList positions{};
  if (const auto* saved = zinth_file.Find<std::vector<int>>(key_hero_use_list.name)) {
    // The smaller size guards both sides: a saved list of 4 leaves the last two positions empty,
    // and entries past the sixth are ignored.
    std::copy_n(saved->begin(), std::min(saved->size(), positions.size()), positions.begin());
  }
  return positions;
}

void PlayerData::StoreHeroUseList(const HeroUseList& positions) {
  Save(key_hero_use_list.name, std::vector(positions.begin(), positions.end()));
}

void PlayerData::SaveHeroUseList(int index, int id) {
  HeroUseList positions = LoadHeroUseList();
  // at throws for an index outside 0 to 5, before anything is stored; a negative one becomes a
  // huge size_t and throws too.
  positions.at(static_cast<std::size_t>(index)) = id;
  StoreHeroUseList(positions);
}

void PlayerData::RemoveHeroUseList(int id) {
  HeroUseList positions = LoadHeroUseList();
  if (const auto position = std::ranges::find(positions, id); position != positions.end()) *position = 0;
  StoreHeroUseList(positions);
}

// Empty positions hold 0, so the question makes sense only for a real hero id.
bool PlayerData::IsHeroUse(int id) const { return std::ranges::count(LoadHeroUseList(), id) > 0; }

void PlayerData::AddNextLevelAdTimes(bool reset) {
  Set(key_level_ad_times, reset ? 0 : AddWithoutWrapping(GetNextLevelAdTimes(), 1));
}

std::optional<std::vector<TaskData>> PlayerData::GetTasks(std::string_view key) const {
  const auto* tasks = zinth_file.Find<std::vector<TaskData>>(key);
  return tasks ? std::optional(*tasks) : std::nullopt;
}

void PlayerData::SaveTasks(std::string_view key, const std::optional<std::vector<TaskData>>& list) {
  if (list) {
    Save(key, *list);
  } else {
    // Erasing makes GetTasks return nothing again, whereas an empty list would be kept as a list.
    zinth_file.Erase(key);
  }
}

std::string PlayerData::GetLastLoginTime() const {
  if (zinth_file.Has(key_last_login_time.name)) return GetText(key_last_login_time);
  LocalTime::Fields yearAgo = Time::Local().Split();
  --yearAgo.year;
  // February 29 may not exist a year earlier, so 2024-02-29 becomes 2023-02-28.
  if (yearAgo.month == 2) yearAgo.day = std::min(yearAgo.day, 28);
  return LocalTime::From(yearAgo).ToString();
}

void PlayerData::SetLastLoginTime() { Save(key_last_login_time.name, Time::Local().ToString()); }

bool PlayerData::IsNextDay() const {
  // A date that cannot be read costs the player nothing as a new day, and is then stored afresh.
  const std::optional<LocalTime> login = LocalTime::Parse(GetLastLoginTime());
  // Compares calendar days, not elapsed hours: a login at 23:59 makes 00:01 a new day.
  return !login || login->Day() != Time::Local().Day();
}

void PlayerData::RecordInstallTime() {
  // Kept in Preferences rather than in the save, and written once, so later runs do not move the
  // date.
  if (!Preferences::HasKey(key_install_time)) Preferences::SetString(key_install_time, Time::Local().ToString());
}

int PlayerData::GetInstallDay() const {
  const std::optional<LocalTime> install = LocalTime::Parse(Preferences::GetString(key_install_time));
  // Counts calendar days from 0 on the day of installation; a missing or unreadable date also
  // gives 0.
  return install ? static_cast<int>(Time::Local().Day() - install->Day()) : 0;
}

void PlayerData::AddDollarEveUsetime(int t) {
  // The overall count only grows; a negative t lowers the daily count alone.
  if (t > 0) Add(key_dollar_all_usetime, t);
  Add(key_dollar_eveyday_usetime, t);
}

std::vector<RankData> PlayerData::GetRankData() const {
  std::vector<RankData> rows;
  rows.reserve(kRankRows);
  for (int id = 0; id < kRankRows; ++id) {
    // Ids run from 0 to 99, and the rows are not sorted by their random scores.
    rows.push_back({id, RandomName::Instance().GetRandomName(1)[0], static_cast<int>(Random().Range(10.0f, 10000.0f))});
  }
  return rows;
}

}  // namespace orehold
