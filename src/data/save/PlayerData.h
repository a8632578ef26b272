#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/save/RandomName.h"
#include "data/save/SaveKeys.h"
#include "engine/storage/SaveFile.h"
#include "foundation/singletons/Singleton.h"

namespace orehold {

struct GoldAmount;

/// Everything that the game remembers between runs. Changes stay in memory until SaveAllData, and reading a number
/// is cheap enough for every frame. Counts stop at the ends of 32 bits.
class PlayerData : public Singleton<PlayerData>, public SaveKeys {
 public:
  static constexpr std::string_view kSaveFileName = "adult.zinth";
  static constexpr int kCastlePositions = 6;
  /// The hero id on each castle position, 0 where it is empty.
  using HeroUseList = std::array<int, kCastlePositions>;

  PlayerData();
  ~PlayerData() override;

  /// Binds the store to a file of the data folder, and loads it.
  void SetZinthSetting(std::string_view fileName);
  void SaveAllData();
  /// The save as it stands in memory, in the form of its file.
  std::string ToJson();
  /// Removes a save of the data folder together with its backup. What is in memory stays.
  static void DeleteSaveFile(std::string_view fileName);

  template <class T>
  T Load(const KeyName& key, T defaultVal) {
    if constexpr (std::same_as<T, std::string>) StoreGold();
    const T* value = zinth_file.Find<T>(key);
    return value ? *value : defaultVal;
  }
  template <class T>
  void Save(const KeyName& key, const T& value) {
    if constexpr (std::same_as<T, std::string>) {
      if (key.Spells(key_gold.name.Stem())) ForgetGold();
    }
    zinth_file.Set(key, value);
  }

  // Gold, diamonds and items. None goes below 0, and callers send the message of the change.
  double GetGold2() {
    if (goldCache2 < -1) LoadGold();
    return goldCache2;
  }
  /// The exact balance; include "data/save/GoldAmount.h" to use it.
  const GoldAmount& GetGold();
  /// Drops the fraction. An amount that is not finite changes nothing.
  void AddGold(double amount);
  /// Leaves exactly this much, whatever the balance was and also while earnings are stopped.
  void SetGold(double amount);
  int GetDiamond() const { return Get(key_player_diamond); }
  int AddDiamond(int change);
  /// All items share one count.
  int GetItem(int /*id*/) const { return Get(key_player_item); }
  int AddItem(int id, int add);

  // The playtime limiter.
  Role GetRole() const { return Get(key_role); }
  void SetRole(Role role) { Set(key_role, role); }
  int GetAntiTime() const { return Get(key_anti_time); }
  void SetAntiTime(int minutes) { Set(key_anti_time, minutes); }
  void AddAntiTime() { Add(key_anti_time, 1); }
  int GetAntiOutTime() const { return Get(key_anti_out_time); }
  void SetAntiOutTime(int minutes) { Set(key_anti_out_time, minutes); }
  void AddAntiOutTime(int minutes) { Add(key_anti_out_time, minutes); }

  // The player. The state is 0 while playing and -1 between a defeat and its revive.
  int GetPlayerState() const { return Get(key_player_state); }
  void SetPlayerState(int state) { Set(key_player_state, state); }
  int GetPlayerLevel() const { return Get(key_player_level); }
  void SetPlayerLevel(int level);
  int GetPlayerHighestLevel() const { return Get(key_player_highest_level); }
  int GetPlayerExp() const { return Get(key_player_exp); }
  /// With `overlap` the experience becomes `exp`. Gives what is now stored.
  int AddPlayerExp(int exp, bool overlap = false);
  int PlayerDeadTimes();
  int GetPlayerDeadTimes() const { return Get(key_player_dead_times); }
  void AddPlayerDeadTimes() { playerDeadTimes = Add(key_player_dead_times, 1); }
  std::string GetPlayerName() const { return GetText(key_playername); }
  void SetPlayerName(const std::string& name);

  // Level rewards, by their id. The time is the second at which the level was reached, or -1.
  bool GetPlayerUpgradeGetFlag(int id) const { return Get(key_player_upgrade_get[id]); }
  void SetPlayerUpgradeGetFlag(int id, bool flag) { Set(key_player_upgrade_get[id], flag); }
  bool GetPlayerUpgradeADFlag(int id) const { return Get(key_player_upgrade_ad[id]); }
  void SetPlayerUpgradeADFlag(int id, bool flag) { Set(key_player_upgrade_ad[id], flag); }
  int GetPlayerUpgradeTime(int id) const { return Get(key_player_upgrade_time[id]); }
  void SetPlayerUpgradeTime(int id, int time) { Set(key_player_upgrade_time[id], time); }

  // The mine.
  int GetHighestUnlockLevel() const { return Get(key_highest_unlock_level); }
  /// Only with `overlay` may it fall. Storing it starts the count of unlock videos anew.
  void SetHighestUnlockLevel(int level, bool overlay = false);
  int GetHistoryHighestUnlockLevel() const { return Get(key_history_highest_unlock_level); }
  int GetLineUnlockAdTimes() const { return Get(key_unlock_ad_times); }
  void AddLineUnlockAdTimes(int n) { Add(key_unlock_ad_times, n); }
  int GetReviveLine() const { return Get(key_revive_level); }
  void SetReviveLine(int line) { Set(key_revive_level, line); }
  int GetSummonerLevel(int line) const { return Get(key_summoner_line[line]); }
  void SetSummonerLevel(int line, int lv) { Set(key_summoner_line[line], lv); }
  int GetFetterLevel(int line) const { return Get(key_fetter_line[line]); }
  void SetFetterLevel(int line, int lv) { Set(key_fetter_line[line], lv); }
  int GetFetterDiamodTime(int line) const { return Get(key_fetter_line_time[line]); }
  void SetFetterDiamodTime(int line, int t) { Set(key_fetter_line_time[line], t); }

  // The battle.
  int GetBattlefieldLevel() const { return Get(key_battlefield_lv); }
  void SetBattlefieldLevel(int lv) { Set(key_battlefield_lv, lv); }
  int GetBattlefieldHP() const { return Get(key_battlefield_hp); }
  void SetBattlefieldHP(int hp) { Set(key_battlefield_hp, hp); }
  int GetCheckpoint() const { return Get(key_checkpoint); }
  int SetCheckpoint(int checkpoint) { return Set(key_checkpoint, checkpoint); }
  int GetChallengeBossLevel() const { return Get(key_challenge_boss_level); }
  int SetChallengeBossLevel(int level) { return Set(key_challenge_boss_level, level); }
  std::string GetPlayerBuffs() const { return GetText(key_player_buffs); }
  void SetPlayerBuffs(const std::string& buffs) { Save(key_player_buffs.name, buffs); }
  int GetMonsterGroup() const { return Get(key_monster_group); }
  int SetMonsterGroup(int group) { return Set(key_monster_group, group); }
  int GetMonsterAllBatch() const { return Get(key_monster_all_batch); }
  int SetMonsterAllBatch(int batch) { return Set(key_monster_all_batch, batch); }
  int GetMonsterBatch() const { return Get(key_monster_batch); }
  int SetMonsterBatch(int batch) { return Set(key_monster_batch, batch); }

  // Heroes. The roster is HeroDataManager's to change.
  std::vector<HeroData> LoadHeroList() { return Load<std::vector<HeroData>>(key_hero_list.name, {}); }
  void SaveHeroList(const std::vector<HeroData>& list) { Save(key_hero_list.name, list); }
  HeroUseList LoadHeroUseList() const;
  /// Positions count from 0 here; id 0 empties one.
  void SaveHeroUseList(int index, int id);
  /// Empties the first position that holds the hero.
  void RemoveHeroUseList(int id);
  void ResetHeroUseList() { StoreHeroUseList({}); }
  bool IsHeroUse(int id) const;

  // What each day offers.
  int GetHotBallTimes() const { return Get(key_hot_ball_times); }
  void SetHotBallTimes(int times) { Set(key_hot_ball_times, times); }
  /// The second at which today's chest was earned; 0 before that, -1 once claimed.
  int GetPassChestTime() const { return Get(key_pass_chest_time); }
  void SetPassChestTime(int time) { Set(key_pass_chest_time, time); }
  /// True while today's sign-in is still open.
  bool IsSign() const { return Get(key_sign_flag) == 0; }
  void SetSignFlag(int flag) { Set(key_sign_flag, flag); }
  int GetSignNum() const { return Get(key_sign_num); }
  int AddSignNum() { return Add(key_sign_num, 1); }
  int GetTurntabTimes() const { return Get(key_turntab_times); }
  void SetTurntabTimes(int times) { Set(key_turntab_times, times); }
  int GetAdTimes(std::string_view placement) const { return Get(key_ad_times_pos[placement]); }
  void SetAdTimes(std::string_view placement, int n) { Set(key_ad_times_pos[placement], n); }
  /// Today's purchases times 1000, plus the videos watched toward the next.
  int GetShopAdInfo(int id) const { return Get(key_ad_shop_times[id]); }
  void SetShopAdInfo(int id, int n) { Set(key_ad_shop_times[id], n); }
  int GetNextLevelAdTimes() const { return Get(key_level_ad_times); }
  void AddNextLevelAdTimes(bool reset);
  /// Nothing when no list is saved under the key, which saving nothing brings about.
  std::optional<std::vector<TaskData>> GetTasks(std::string_view key) const;
  void SaveTasks(std::string_view key, const std::optional<std::vector<TaskData>>& list);

  // The tutorial, a bit for each finished chapter, and the story.
  int GetGuides() const { return Get(key_guides); }
  void SetGuides(int guides) { Set(key_guides, guides); }
  int GetStory() const { return Get(key_story); }
  void SetStory(int story) { Set(key_story, story); }

  // The calendar.
  int GetLastOnlineTime() const { return Get(key_last_online_time); }
  void SetLastOnlineTime(int time) { Set(key_last_online_time, time); }
  /// A year ago, until one is stored.
  std::string GetLastLoginTime() const;
  void SetLastLoginTime();
  /// Whether today is another day than that of the last login, be it a later or an earlier one.
  bool IsNextDay() const;
  void RecordInstallTime();
  int GetInstallDay() const;

  // Chests left on the road, three numbers each.
  std::vector<int> GetWaitingChests() { return Load(key_waiting_chests.name, std::vector<int>{}); }
  void SaveWaitingChests(const std::vector<int>& list) { Save(key_waiting_chests.name, list); }

  // Reborn.
  std::vector<int> GetRebornBuffList(std::vector<int> defaultVal = {}) {
    return Load(reborn_buff_id.name, std::move(defaultVal));
  }
  void SaveRebornBuffList(const std::vector<int>& list) { Save(reborn_buff_id.name, list); }
  int GetRebornBuffTime() const { return Get(key_reborn_unlock_buff_times); }
  void SetRebornBuffTime(int times) { Set(key_reborn_unlock_buff_times, times); }
  int GetRebornLevel(int id) const { return Get(key_reborn_level[id]); }
  void SetRebornLevel(int id, int lv) { Set(key_reborn_level[id], lv); }
  int GetRebornTimes() const { return Get(key_reborn_times); }
  int AddRebornTimes(int n) { return Add(key_reborn_times, n); }

  // Cash, in cents. The two counts of claims start from 1.
  int GetDollarGet() const { return Get(key_dollar_get); }
  void SetDollarGet(int cents) { Set(key_dollar_get, cents); }
  int GetDollarEveUsetime() const { return Get(key_dollar_eveyday_usetime); }
  int GetDollarAllUsetime() const { return Get(key_dollar_all_usetime); }
  void AddDollarEveUsetime(int t);
  int GetDollarFirst() const { return Get(key_dollar_first_get); }
  void SetDollarFirst(int first) { Set(key_dollar_first_get, first); }

  /// A hundred made-up rows, new each time.
  std::vector<RankData> GetRankData() const;

  /// While it is set, gains of gold, diamonds and experience are ignored. It and the next two are never saved.
  bool StopEarning = false;
  /// Seconds between the last run and this one.
  int OfflineTime = 0;
  /// Whether this run is the first of its day.
  bool IsFirstLogin = false;

 private:
  template <class T>
  T Get(const SaveKey<T>& key) const {
    return zinth_file.Get(key);
  }
  template <class T>
  T Set(const SaveKey<T>& key, T value) {
    zinth_file.Set(key.name, value);
    return value;
  }
  std::string GetText(const TextKey& key) const;
  int Add(const IntKey& key, int change, int least = std::numeric_limits<int>::min());
  void Raise(const IntKey& key, int value);
  void StoreHeroUseList(const HeroUseList& positions);

  void LoadGold();
  void ChangeGold(double amount);
  void StoreGold();
  void ForgetGold();

  SaveFile zinth_setting;
  KeyValueFile zinth_file;
  int playerDeadTimes = -1;
  std::unique_ptr<GoldAmount> goldCache;
  /// Below -1 until the balance is loaded.
  double goldCache2 = -2;
  /// Gold changes many times between saves, so its text is written only when somebody asks for it.
  bool goldTextIsBehind = false;
};

/// `a + b`, stopping at the ends of 32 bits.
int AddWithoutWrapping(int a, int b);

}  // namespace orehold
