/*
 * Checks a loaded save and throws at the first value that cannot be used, without changing the
 * save. Kinds come first, then the gold text, then the numbers that must fit the config tables.
 * The later checks rely on that order: Find gives null for a wrong kind just as for an absent key,
 * so a badly typed list would otherwise pass as an empty one.
 */
#include "data/save/SaveCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <string_view>

#include "data/config/GameDataHelp.h"
#include "data/save/GoldAmount.h"
#include "data/save/PlayerData.h"

namespace orehold {
namespace {

// As no int exceeds it, passing this as the upper bound leaves only the lower one in force.
constexpr int kNoLimit = std::numeric_limits<int>::max();

/// One look over a loaded save.
class SaveChecker : SaveKeys {
 public:
  // Keeps a reference, so the file must outlive the checker. The names are listed once here, for
  // the searches by prefix.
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
    ExpectKinds(key_waiting_chests);
  }

  void CheckGold() const {
    const std::string* gold = save.Find<std::string>(key_gold.name);
    // An absent key passes. Gold is stored as text, so the check of its kind alone would let "12a"
    // through.
    if (gold && !GoldAmount::Parse(*gold)) Refuse(key_gold.name, "is not a decimal integer");
  }

  void CheckProgress(const GameDataHelp& tables) const {
    ExpectWithin(key_battlefield_lv, 1, tables.GetBattlefieldMaxLevel());
    // These three go on past the ends of their tables.
    for (const IntKey& key : {key_player_level, key_checkpoint, key_challenge_boss_level})
      ExpectWithin(key, 1, kNoLimit);
    ExpectWithin(key_sign_num, 0, kNoLimit);
    for (const auto& key : {key_daily_task, key_achievement_task}) {
      for (const TaskData& task : List(key)) {
        ExpectWithin(key.name, "the count of claims", task.completeNum, 0, kNoLimit);
      }
    }
  }

  void CheckMine(const GameDataHelp& tables) const {
    ExpectWithin(key_highest_unlock_level, 0, tables.LineCount());
    ExpectWithin(key_history_highest_unlock_level, 0, tables.LineCount());
    // The tables set no upper bound here, since the value is kNoLineWaits (1000) while no line
    // waits, whatever the line count.
    ExpectWithin(key_revive_level, 0, kNoLimit);
    for (int line = 1; line <= tables.LineCount(); ++line) {
      ExpectWithin(key_summoner_line[line], 1, tables.GetLineMaxLevel(line));
    }
    for (int id = 1; id <= tables.GetFetterLineMaxNum(); ++id) {
      // The level may equal the number of entries: with 3 entries, 0 to 3 pass and 4 is refused.
      ExpectWithin(key_fetter_line[id], 0, tables.GetFetterLineConfig(id).fetterAttCfg.size());
    }
  }

  void CheckHeroes(const GameDataHelp& tables) const {
    const std::span<const HeroData> roster = List(key_hero_list);
    // Ids start at 1 and places at 0, so hero 3 is expected at roster[2]. A list shorter than the
    // table is accepted, and entries beyond the table's heroes are not looked at.
    for (int id = 1; id <= tables.GetHeroLength() && id <= std::ssize(roster); ++id) {
      const HeroData& hero = roster[id - 1];
      // Each hero has its own place, so a refusal names the place and not only what is found there.
      if (hero.hero_id != id) {
        Refuse(key_hero_list.name, fmt::format("holds hero {} in place {}, which is hero {}'s", hero.hero_id, id, id));
      }
      ExpectWithin(key_hero_list.name, fmt::format("hero {} at level", id), hero.hero_level, 1,
                   tables.GetHeroMaxLevel(id));
      // A locked hero's stars are taken from the tables again at each start.
      if (hero.is_unlock) {
        ExpectWithin(key_hero_list.name, fmt::format("hero {} at star", id), hero.star, 1, HeroData::kMaxStar);
      }
    }

    const std::span<const int> placed = List(key_hero_use_list);
    // List gives an empty span for an absent key too, so Has is needed to accept a save without
    // this key and still refuse a stored list of the wrong length.
    if (save.Has(key_hero_use_list.name) && placed.size() != PlayerData::kCastlePositions) {
      Refuse(key_hero_use_list.name, "does not have one entry for each castle position");
    }
    // 0 passes although hero ids start at 1, so an entry may name no hero.
    for (const int id : placed) ExpectWithin(key_hero_use_list.name, "the hero", id, 0, tables.GetHeroLength());
  }

  void CheckRebornBuffs(const GameDataHelp& tables) const {
    const Rows<RebornConfig>& buffs = tables.GameConfig().rebornConfig;
    const std::span<const int> owned = List(reborn_buff_id);
    for (const int id : owned) ExpectWithin(reborn_buff_id.name, "the buff", id, 1, buffs.size());
    for (int id = 1; id <= buffs.size(); ++id) {
      // An owned buff must be at level 1 or higher. With 5 attribute entries it may be at 1 to 5,
      // and a buff that is not owned at 0 to 5.
      const int lowest = std::ranges::count(owned, id) > 0 ? 1 : 0;
      ExpectWithin(key_reborn_level[id], lowest, static_cast<int>(buffs.Row(id).attribute.size()));
    }
  }

 private:
  [[noreturn]] static void Refuse(const KeyName& name, std::string_view reason) {
    throw UnusableSave(fmt::format("\"{}\" {}", name.ToString(), reason));
  }

  // Both ends are allowed. For a value of 0 with a least of 1, the reason reads "has the value 0,
  // and the least is 1".
  static void ExpectWithin(const KeyName& name, std::string_view what, int value, int least, int most) {
    if (value < least) Refuse(name, fmt::format("has {} {}, and the least is {}", what, value, least));
    if (value > most) Refuse(name, fmt::format("has {} {}, and the most is {}", what, value, most));
  }

  void ExpectWithin(const IntKey& key, int least, int most) const {
    ExpectWithin(key.name, "the value", save.Get(key), least, most);
  }

  template <class T>
  std::span<const T> List(const ListKey<T>& key) const {
    if (const auto* list = save.Find<std::vector<T>>(key.name)) return *list;
    return {};
  }

  // The fold runs left to right, so with several bad keys the first in the argument list is the
  // one reported.
  void ExpectKinds(const auto&... keys) const { (ExpectKind(keys), ...); }

  template <class T, class Fallback>
  void ExpectKind(const SaveKey<T, Fallback>& key) const {
    // Has tells a wrong kind from an absent key, which is accepted.
    if (save.Has(key.name) && !save.Find<T>(key.name)) Refuse(key.name, "is not of the kind " + SaveKind<T>::Name());
  }

  template <class T, class Id>
  void ExpectKind(const SaveKeyFamily<T, Id>& family) const {
    for (const std::string_view name : names) {
      if (!name.starts_with(family.prefix.Stem())) continue;
      const std::string_view tail = name.substr(family.prefix.Stem().size());
      if constexpr (std::same_as<Id, int>) {
        int id = 0;
        // One prefix can begin another: "key_fetter_line_time_3" also matches "key_fetter_line_",
        // but its tail "time_3" is no number and is skipped here. Its own family checks it.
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

  const GameDataHelp& tables = GameDataHelp::Instance();
  checker.CheckProgress(tables);
  checker.CheckMine(tables);
  checker.CheckHeroes(tables);
  checker.CheckRebornBuffs(tables);
}

}  // namespace orehold
