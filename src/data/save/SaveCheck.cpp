#include "data/save/SaveCheck.h"

#include <fmt/core.h>

#include "data/save/GoldAmount.h"
#include "data/save/PlayerData.h"

namespace orehold {
namespace {

/// One look over a loaded save.
class SaveChecker : SaveKeys {
 public:
  explicit SaveChecker(const KeyValueFile& save) : save(save), names(save.Names()) {}

  void CheckKinds() const {
    ExpectKinds(
        key_role, key_anti_time, key_anti_out_time, key_player_state, key_player_level, key_player_highest_level,
        key_player_exp, key_player_dead_times, key_playername, key_gold, key_player_diamond, key_player_item,
        key_player_upgrade_get, key_player_upgrade_ad, key_player_upgrade_time, key_highest_unlock_level,
        key_history_highest_unlock_level, key_unlock_ad_times, key_revive_level, key_summoner_line, key_fetter_line,
        key_fetter_line_time, key_battlefield_lv, key_battlefield_hp, key_checkpoint, key_challenge_boss_level,
        key_player_buffs, key_monster_group, key_monster_all_batch, key_monster_batch, key_hero_list, key_hero_use_list,
        key_hot_ball_times, key_pass_chest_time, key_sign_flag, key_sign_num, key_turntab_times, key_ad_times_pos,
        key_ad_shop_times, key_level_ad_times, key_daily_task, key_achievement_task, key_guides, key_story,
        key_last_online_time, key_last_login_time, reborn_buff_id, key_reborn_unlock_buff_times, key_reborn_level,
        key_reborn_times, key_dollar_get, key_dollar_eveyday_usetime, key_dollar_all_usetime, key_dollar_first_get);
  }

  void CheckGold() const {
    const std::string* gold = save.Find<std::string>(key_gold.name);
    if (gold && !GoldAmount::Parse(*gold)) Refuse(key_gold.name, "is not a decimal integer");
  }

 private:
  [[noreturn]] static void Refuse(const KeyName& name, std::string_view reason) {
    throw UnusableSave(fmt::format("\"{}\" {}", name.ToString(), reason));
  }

  void ExpectKinds(const auto&... keys) const { (ExpectKind(keys), ...); }

  template <class T, class Fallback>
  void ExpectKind(const SaveKey<T, Fallback>& key) const {
    if (save.Has(key.name) && !save.Find<T>(key.name)) Refuse(key.name, "is not of the kind " + SaveKind<T>::Name());
  }

  template <class T, class Id>
  void ExpectKind(const SaveKeyFamily<T, Id>& family) const {
    for (const std::string_view name : names) {
      if (!name.starts_with(family.prefix.Stem())) continue;
      const std::string_view tail = name.substr(family.prefix.Stem().size());
      if constexpr (std::same_as<Id, int>) {
        int id = 0;
        if (std::from_chars(tail.data(), tail.data() + tail.size(), id).ec == std::errc()) ExpectKind(family[id]);
      } else {
        ExpectKind(family[tail]);
      }
    }
  }

  const KeyValueFile& save;
  std::vector<std::string_view> names;
};

}  // namespace

void CheckSave(const KeyValueFile& save) {
  const SaveChecker checker(save);
  checker.CheckKinds();
  checker.CheckGold();
}

}  // namespace orehold
