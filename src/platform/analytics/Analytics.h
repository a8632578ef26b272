#pragma once

#include <string>
#include <variant>

#include "engine/scene/Component.h"

namespace orehold {

/// Reports what the player does. The static functions queue an event at any time, and the component sends the queue
/// late in each frame.
class Analytics : public Component {
 public:
  /// The events whose parameters come from the save. Each is sent under its own name.
  enum class EventType {
    game_open,
    game_tools_click,
    game_over,
    game_revive,
    game_video_revive,
    game_unlock_mine,
    game_upmine_click,
    game_upmine,
    game_uprole_click,
    game_uprole,
    game_uprole_x3,
    game_castle_click,
    game_castle_upbut,
    game_turntable_click,
    game_turntable_turn,
    game_turntable_reult,
    game_arubia_click,
    game_cas_show,
    game_cas_click,
    game_cas_claim,
    game_caso_click,
    game_nextday_login,
  };

  using Value = std::variant<std::string, int>;
  /// In the order in which they are sent.
  using Params = Named<Value>;

  static void Describe(TypeBuilder<Analytics>& type);

  static void AddEvent(std::string eventName, Params param);
  /// Goes round the queue.
  static void SendEvent(const std::string& eventName, const Params& param);

  /// Takes those of the arguments that the type has a use for.
  static void VantorEvent(EventType type, int mine_num = 0, const std::string& upgrade_mine = {},
                          const std::string& mine_unplevel = {}, const std::string& turn_type = {},
                          const std::string& skill_level = {}, const std::string& up_type = {});

  // `scene` is the sender's class name, `level_id` the player's level and `stage_lv` the deepest line ever unlocked.
  static void RewardAdCompleteEvent();
  static void MagicConsumeEvent(const std::string& scene, int will_get_num, int already_owned);
  static void MagicProduceEvent(const std::string& scene, int will_get_num, int already_owned);
  static void CoinProduceEvent(const std::string& scene, int amount, int level_id, int stage_lv);
  static void CoinConsumeEvent(const std::string& scene, int amount, int level_id, int stage_lv);
  static void RewardOpportunityEvent(const std::string& scene, int ad_ready, int level_id, int stage_lv);
  static void Reward2Event(std::string eventName, int ad_ready, const std::string& scene, int level_id, int stage_lv);
  static void RewardBtnClickEvent(const std::string& scene, int ad_ready, int level_id, int click_count);
  static void IntOpportunityEvent(const std::string& scene, int ad_ready, int level_id, int stage_lv);
  static void IntAdShowEvent(const std::string& scene, int level_id, int stage_lv);
  static void DrainNodeEvent(int num, int level, int castlesLv, int MineLine, int allBatch, int Magic_num);
  static void DeathEvent(int num, int level, int castlesLv, int MineLine, int allBatch, int Magic_num);

 private:
  void Awake() override;
  void LateUpdate() override;

  bool debug = false;
  std::string appKey;
  std::string channelId;
};

}  // namespace orehold
