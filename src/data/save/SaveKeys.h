/*
 * Names the values kept in the save, as compile-time constants that hold no player data
 * themselves. A plain key pairs a stored name with a value type, while a family holds a prefix to
 * which an id is appended, so that one constant serves many entries. CheckSave uses the same
 * constants to test a loaded file. The quoted strings are what the file contains, so changing one
 * leaves values stored under the old name unread.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/save/HeroData.h"
#include "data/save/Role.h"
#include "data/save/TaskData.h"
#include "engine/storage/SaveKey.h"

namespace orehold {

/// Every key of the save, with its type and its default. A new one also goes in the list of SaveCheck.cpp.
struct SaveKeys {
  using IntKey = SaveKey<int>;
  using IntKeys = SaveKeyFamily<int>;
  using TextKey = SaveKey<std::string, std::string_view>;
  // Lists have no default, so the reader has to handle an absent one; SaveChecker treats it as
  // empty.
  template <class T>
  using ListKey = SaveKey<std::vector<T>, std::nullopt_t>;

  /// The revive line while no line waits to be revived.
  static constexpr int kNoLineWaits = 1000;

  // Stored as the number of the enumerator, so renumbering Role would change the meaning of
  // existing saves.
  static constexpr SaveKey<Role> key_role{"key_role", Role::None};
  static constexpr IntKey key_anti_time{"key_anti_time"};
  static constexpr IntKey key_anti_out_time{"key_anti_out_time"};

  static constexpr IntKey key_player_state{"key_player_state"};
  static constexpr IntKey key_player_level{"key_player_level", 1};
  static constexpr IntKey key_player_highest_level{"key_player_highest_level", 1};
  static constexpr IntKey key_player_exp{"key_player_exp"};
  static constexpr IntKey key_player_dead_times{"key_player_dead_times"};
  static constexpr TextKey key_playername{"key_playername", "player"};
  // The default has to be a decimal integer in text, the same form that CheckGold demands of a
  // stored amount.
  static constexpr TextKey key_gold{"key_gold_num", "1000"};
  static constexpr IntKey key_player_diamond{"key_player_diamond"};
  static constexpr IntKey key_player_item{"key_player_item"};
  // The id follows the last underscore directly: id 3 is stored as "key_player_upgrade_get_3".
  static constexpr SaveKeyFamily<bool> key_player_upgrade_get{"key_player_upgrade_get_"};
  static constexpr SaveKeyFamily<bool> key_player_upgrade_ad{"key_player_upgrade_ad_"};
  // With -1 as the default, a stored 0 can be told from no stored time.
  static constexpr IntKeys key_player_upgrade_time{"key_player_upgrade_time_", -1};

  static constexpr IntKey key_highest_unlock_level{"key_highest_unlock_level"};
  static constexpr IntKey key_history_highest_unlock_level{"key_history_highest_unlock_level"};
  static constexpr IntKey key_unlock_ad_times{"key_unlock_ad_times"};
  static constexpr IntKey key_revive_level{"key_revive_level", kNoLineWaits};
  // Starts at 1, the least level CheckMine accepts for a line, while key_fetter_line below may be
  // 0.
  static constexpr IntKeys key_summoner_line{"key_summoner_line_", 1};
  static constexpr IntKeys key_fetter_line{"key_fetter_line_"};
  static constexpr IntKeys key_fetter_line_time{"key_fetter_line_time_"};

  static constexpr IntKey key_battlefield_lv{"key_battlefield_lv", 1};
  static constexpr IntKey key_battlefield_hp{"key_battlefield_hp", kFullHp};
  static constexpr IntKey key_checkpoint{"key_checkpoint", 1};
  static constexpr IntKey key_challenge_boss_level{"key_challenge_boss_level", 1};
  static constexpr TextKey key_player_buffs{"key_player_buffs"};
  static constexpr IntKey key_monster_group{"key_monster_group", 1};
  static constexpr IntKey key_monster_all_batch{"key_monster_all_batch", 1};
  static constexpr IntKey key_monster_batch{"key_monster_batch"};
  static constexpr ListKey<HeroData> key_hero_list{"key_hero_list", std::nullopt};
  // Holds one hero id, or 0, for each castle position; CheckHeroes refuses a stored list of any
  // other length.
  static constexpr ListKey<int> key_hero_use_list{"key_hero_use_list", std::nullopt};

  static constexpr IntKey key_hot_ball_times{"key_hot_ball_times"};
  static constexpr IntKey key_pass_chest_time{"key_pass_chest_time"};
  /// The chests on the road that wait to be opened: item id, count and whether a video may double it, for each.
  static constexpr ListKey<int> key_waiting_chests{"key_waiting_chests", std::nullopt};
  static constexpr IntKey key_sign_flag{"key_sign_flag"};
  static constexpr IntKey key_sign_num{"key_sign_num"};
  static constexpr IntKey key_turntab_times{"key_turntab_times"};
  // The id is text here, so whatever follows the prefix counts as the id, with no number to parse.
  static constexpr SaveKeyFamily<int, std::string_view> key_ad_times_pos{"ad_times_pos_"};
  static constexpr IntKeys key_ad_shop_times{"ad_shop_times_"};
  static constexpr IntKey key_level_ad_times{"level_ad_times"};
  static constexpr ListKey<TaskData> key_daily_task{"DailyTask", std::nullopt};
  static constexpr ListKey<TaskData> key_achievement_task{"AchievementTask", std::nullopt};

  static constexpr IntKey key_guides{"key_guides"};
  static constexpr IntKey key_story{"key_story"};
  static constexpr IntKey key_last_online_time{"key_last_online_time", -1};
  static constexpr TextKey key_last_login_time{"key_last_login_time"};
  /// A stored preference, not a key of the save.
  static constexpr std::string_view key_install_time = "key_install_time";

  // Goes together with key_reborn_level: each id listed here needs a level of at least 1 there, or
  // CheckRebornBuffs refuses the save.
  static constexpr ListKey<int> reborn_buff_id{"reborn_buff_id", std::nullopt};
  static constexpr IntKey key_reborn_unlock_buff_times{"key_reborn_unlock_buff_times"};
  static constexpr IntKeys key_reborn_level{"key_reborn_level_"};
  static constexpr IntKey key_reborn_times{"key_reborn_times"};

  static constexpr IntKey key_dollar_get{"key_dollar_get"};
  static constexpr IntKey key_dollar_eveyday_usetime{"key_dollar_eveyday_usetime", 1};
  static constexpr IntKey key_dollar_all_usetime{"key_dollar_all_usetime", 1};
  static constexpr IntKey key_dollar_first_get{"key_dollar_first_get"};
};

}  // namespace orehold
