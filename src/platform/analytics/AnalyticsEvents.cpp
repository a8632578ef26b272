// The vocabulary of the game's analytics: every event with its parameters, in the order in which they are sent.

#include <fmt/format.h>

#include "data/save/PlayerData.h"
#include "platform/analytics/Analytics.h"

namespace orehold {
namespace {

using enum Analytics::EventType;

/// Days since the install.
constexpr int kNextDayLogin = 2;

// One builder for consuming and producing keeps the keys and their order the same in both events.
Analytics::Params MagicParams(const std::string& scene, int amount, int balance) {
  return {{"scene", scene}, {"will_get_num", amount}, {"already_owned", balance}};
}

Analytics::Params CoinParams(const std::string& scene, int amount, int level, int line) {
  return {{"scene", scene}, {"amount", amount}, {"level_id", level}, {"stage_lv", line}};
}

// All six are plain numbers, so the compiler will not notice two that are swapped. The order here
// must match the order in which DrainNodeEvent and DeathEvent pass them.
Analytics::Params ProgressParams(int reborns, int level, int castleLevel, int line, int waves, int diamonds) {
  return {{"num", reborns},   {"level", level},    {"castlesLv", castleLevel},
          {"MineLine", line}, {"allBatch", waves}, {"Magic_num", diamonds}};
}

}  // namespace

// Supplies the names that EnumName returns, and these are the event names that are reported.
// Renaming an enumerator therefore renames its event, and a new one belongs here as well as in the
// enum and in the switch below.
OREHOLD_ENUM(Analytics::EventType, game_open, game_tools_click, game_over, game_revive, game_video_revive,
             game_unlock_mine, game_upmine_click, game_upmine, game_uprole_click, game_uprole, game_uprole_x3,
             game_castle_click, game_castle_upbut, game_turntable_click, game_turntable_turn, game_turntable_reult,
             game_arubia_click, game_cas_show, game_cas_click, game_cas_claim, game_caso_click, game_nextday_login);

// Reads the player's state, then queues the part of it that belongs to the type. Arguments the
// type does not use are dropped without notice: game_unlock_mine with a `mine_num` of 4 sends
// role_level, game_coin and mine_num = 4, whatever the texts hold.
void Analytics::VantorEvent(EventType type, int mine_num, const std::string& upgrade_mine,
                            const std::string& mine_unplevel, const std::string& turn_type,
                            const std::string& skill_level, const std::string& up_type) {
  using Param = Params::value_type;
  PlayerData& player = PlayerData::Instance();
  // These values are read at the time of the call and not when the queue is sent, so later changes
  // in the same frame do not show in the event.
  const Param level{"role_level", player.GetPlayerLevel()};
  const Param castle{"castle_level", player.GetBattlefieldLevel()};
  const Param castleHp{"castle_hp", player.GetBattlefieldHP()};
  // A Value holds only a text or an int, so gold goes as text with up to 15 significant digits.
  // 1234567 stays `1234567`, while 1.5e20 becomes `1.5E+20`.
  const Param gold{"game_coin", fmt::format("{:.15G}", player.GetGold2())};
  const Param diamonds{"game_magic", player.GetDiamond()};
  const Param lines{"max_mine_num", player.GetHighestUnlockLevel()};
  const auto add = [type](Params param) { AddEvent(std::string(EnumName(type)), std::move(param)); };

  // There is no default case, so a type without a case of its own queues nothing.
  switch (type) {
    case game_open:
      return add({{"install_days", player.GetInstallDay()},
                  level,
                  castle,
                  lines,
                  {"offline_time", fmt::to_string(player.OfflineTime)},
                  gold});
    case game_tools_click:
      return add({level, castle, castleHp, gold, diamonds});
    // The three share one set of parameters, and the event name alone tells them apart.
    case game_over:
    case game_revive:
    case game_video_revive:
      return add({level, castle, castleHp, gold, lines});
    // The mine number travels as an int here, while the two mine events below take texts from the
    // caller.
    case game_unlock_mine:
      return add({level, gold, {"mine_num", mine_num}});
    case game_upmine_click:
      return add({level, gold, {"upgrade_mine", upgrade_mine}});
    case game_upmine:
      return add({level, gold, {"mine_unplevel", mine_unplevel}});
    case game_uprole_click:
      return add({level, gold, lines});
    case game_uprole:
    case game_uprole_x3:
      return add({level, gold});
    case game_castle_click:
      return add({level, gold, castle, {"skill_level", skill_level}});
    case game_castle_upbut:
      return add({level, gold, castle, {"skill_level", skill_level}, {"up_type", up_type}});
    case game_turntable_click:
    case game_turntable_turn:
    case game_arubia_click:
      return add({level, gold, diamonds});
    case game_turntable_reult:
      return add({level, gold, diamonds, {"turn_type", turn_type}});
    // These four report GetDollarGet in place of the gold.
    case game_cas_show:
    case game_cas_click:
    case game_cas_claim:
    case game_caso_click:
      return add({level, {"game_cas", player.GetDollarGet()}});
    case game_nextday_login:
      // Only an install day of 2 queues the event, and 1 or 3 queues nothing. Nothing here
      // remembers that it was sent, so each call on that day queues it again.
      if (player.GetInstallDay() == kNextDayLogin) add({});
      return;
  }
}

// With no parameters, SendEvent takes the overload that records a name alone.
void Analytics::RewardAdCompleteEvent() { AddEvent("game_ad_get", {}); }

void Analytics::MagicConsumeEvent(const std::string& scene, int will_get_num, int already_owned) {
  AddEvent("Magic_consume", MagicParams(scene, will_get_num, already_owned));
}

void Analytics::MagicProduceEvent(const std::string& scene, int will_get_num, int already_owned) {
  AddEvent("Magic_produce", MagicParams(scene, will_get_num, already_owned));
}

void Analytics::CoinProduceEvent(const std::string& scene, int amount, int level_id, int stage_lv) {
  AddEvent("coin_produce", CoinParams(scene, amount, level_id, stage_lv));
}

void Analytics::CoinConsumeEvent(const std::string& scene, int amount, int level_id, int stage_lv) {
  AddEvent("coin_consume", CoinParams(scene, amount, level_id, stage_lv));
}

// Reward2Event under a fixed name. The scene comes first here but after `ad_ready` there.
void Analytics::RewardOpportunityEvent(const std::string& scene, int ad_ready, int level_id, int stage_lv) {
  Reward2Event("reward_opportunity", ad_ready, scene, level_id, stage_lv);
}

// The caller chooses the event name, while the keys stay fixed.
void Analytics::Reward2Event(std::string eventName, int ad_ready, const std::string& scene, int level_id,
                             int stage_lv) {
  AddEvent(std::move(eventName),
           {{"ad_ready", ad_ready}, {"scene", scene}, {"level_id", level_id}, {"stage_lv", stage_lv}});
}

void Analytics::RewardBtnClickEvent(const std::string& scene, int ad_ready, int level_id, int click_count) {
  AddEvent("reward_btn_click",
           {{"ad_ready", ad_ready}, {"scene", scene}, {"level_id", level_id}, {"click_count", click_count}});
}

// Sends the scene before `ad_ready`, the reverse of Reward2Event. The order reaches the journal,
// which writes parameters as they come.
void Analytics::IntOpportunityEvent(const std::string& scene, int ad_ready, int level_id, int stage_lv) {
  AddEvent("int_opportunity",
           {{"scene", scene}, {"ad_ready", ad_ready}, {"level_id", level_id}, {"stage_lv", stage_lv}});
}

void Analytics::IntAdShowEvent(const std::string& scene, int level_id, int stage_lv) {
  AddEvent("int_ad_show", {{"scene", scene}, {"level_id", level_id}, {"stage_lv", stage_lv}});
}

// Differs from DeathEvent only in its name, so a change to ProgressParams alters both.
void Analytics::DrainNodeEvent(int num, int level, int castlesLv, int MineLine, int allBatch, int Magic_num) {
  AddEvent("Drain_node", ProgressParams(num, level, castlesLv, MineLine, allBatch, Magic_num));
}

void Analytics::DeathEvent(int num, int level, int castlesLv, int MineLine, int allBatch, int Magic_num) {
  AddEvent("Death_event", ProgressParams(num, level, castlesLv, MineLine, allBatch, Magic_num));
}

}  // namespace orehold
