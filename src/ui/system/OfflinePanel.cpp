/*
 * Works out what the player earned while away, shows it, and pays it once or, after a video, three
 * times over. OnShow fixes the capped time first and derives gold, experience and items from it.
 * The same stored amounts are then displayed and handed to Give, so the payout matches what was
 * shown. The plain take button appears only after wait_time, and either payout closes the panel.
 */
#include "ui/system/OfflinePanel.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "battle/world/GameWorld.h"
#include "data/config/BattleRecords.h"
#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "economy/items/ItemHelp.h"
#include "economy/modifiers/MagicProperty.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/utilities/NumberConvert.h"
#include "platform/ads/AD.h"
#include "platform/ads/ADButton.h"
#include "platform/analytics/Analytics.h"

namespace orehold {
namespace {

constexpr std::string_view kScene = "OfflinePanel";
constexpr std::string_view kGoldEffect = "Effect/UiEffect/P_Effect_GoldBlast_03";
constexpr float kEffectSeconds = 1.5f;
/// A fifth of what the lines would earn in that time.
constexpr int kGoldSeconds = 5;
constexpr int kExpSeconds = 20;
constexpr int kFirstDropSeconds = 180;
constexpr int kDropSeconds = 90;

// Clamps at the top only. A product worked out in long long becomes the largest int here instead
// of wrapping to a negative one.
int Saturated(long long value) { return static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max())); }

}  // namespace

OREHOLD_TYPE(OfflinePanel, BaseUI);

void OfflinePanel::Describe(TypeBuilder<OfflinePanel>& type) {
  type.Field("info", &OfflinePanel::info)
      .Field("goldInfo", &OfflinePanel::goldInfo)
      .Field("expInfo", &OfflinePanel::expInfo)
      .Field("itemInfo", &OfflinePanel::itemInfo)
      .Field("adBtn", &OfflinePanel::adBtn)
      .Field("btn", &OfflinePanel::btn)
      .Field("limitMinute", &OfflinePanel::limitMinute)
      .Field("wait_time", &OfflinePanel::wait_time)
      .Method("OnGetBtn", &OfflinePanel::OnGetBtn);
}

int OfflinePanel::CapSeconds(float offline) const {
  // Summed in single precision before rounding up, as the modifier itself is kept.
  const float minutes = offline / 100.0f + static_cast<float>(limitMinute);
  // The modifier counts hundredths of a minute. If limitMinute is 120, an offline of 50 gives
  // 120.5, which rounds up to 121 minutes, or 7260 seconds.
  return static_cast<int>(std::ceil(minutes)) * 60;
}

double OfflinePanel::GetGold() const {
  const Handle<GameWorld> world = GameWorld::Existing();
  // Without a world there are no lines to ask for their output, so the gold is zero.
  return world ? world->GetLinesGoldOutput() * static_cast<double>(offlineTime / kGoldSeconds) : 0;
}

int OfflinePanel::GetExp() const {
  const PlayerData& save = PlayerData::Instance();
  const long long perKill = GameDataHelp::GetExp(save.GetCheckpoint(), PlayerData::Instance().PlayerDeadTimes());
  // Only whole spans of 20 seconds count, so 59 seconds pay for two. A negative perKill is raised
  // to zero, so time away never costs experience.
  return Saturated(static_cast<long long>(offlineTime / kExpSeconds) * std::max(0LL, perKill));
}

// Hands out the stored roll instead of rolling again, so the caller sees the items that Give will
// pay.
void OfflinePanel::GetItems(std::vector<std::pair<int, int>>& ret) const { ret = items; }

void OfflinePanel::RollItems() {
  items.clear();
  if (offlineTime < kFirstDropSeconds) return;
  const CheckpointConfig& cfg = GameDataHelp::Instance().GetCheckpointConfig(PlayerData::Instance().GetCheckpoint());
  int sum = 0;
  for (const int weight : cfg.monsterDropProb) sum += weight;
  // 180 seconds give one roll and 450 give four. The early return above keeps the count from
  // falling below one.
  const int rolls = offlineTime / kDropSeconds - 1;
  for (int roll = 0; roll < rolls; ++roll) {
    if (Random().Range(0, 1000) > cfg.monsterDropProbability) continue;
    // With weights 50, 30 and 20 and a d of 60, the running total first passes d at 80, so the
    // second item drops. If the weights sum to zero, no total exceeds d and nothing drops.
    const int d = sum > 0 ? Random().Range(0, sum) : 0;
    int total = 0;
    for (std::size_t i = 0; i < cfg.monsterDropProb.size(); ++i) {
      total += cfg.monsterDropProb[i];
      if (total <= d) continue;
      const int id = cfg.monsterDropID.at(i);
      // Repeated drops of an item add to a single entry, which gives it one tile with the whole
      // count.
      auto entry = std::ranges::find(items, id, &std::pair<int, int>::first);
      if (entry == items.end()) entry = items.insert(items.end(), {id, 0});
      entry->second += cfg.monsterDropNum.at(i);
      break;
    }
  }
}

void OfflinePanel::OnShow(const Args& /*arg*/) {
  PlayerData& save = PlayerData::Instance();
  offlineTime = std::min(save.OfflineTime, CapSeconds(MagicProperty::Offline()));
  gold = GetGold();
  exp = GetExp();
  RollItems();

  goldInfo->SetText(NumberConvert::ConvertNumberToUnit(gold, 3));
  expInfo->SetText(std::to_string(exp));
  FillRows();
  ShowTime(offlineTime);

  playerLevel = save.GetPlayerLevel();
  historyHighestUnlockLevel = save.GetHistoryHighestUnlockLevel();
  Analytics::RewardOpportunityEvent(std::string(kScene), AD::Instance().CanVideoAd("video_Offline") ? 1 : 0,
                                    playerLevel, historyHighestUnlockLevel);

  btn->SetActive(false);
  Invoke(wait_time, Bind(this, &OfflinePanel::ShowBtn));
  adBtn->onPlayed = Bind(this, &OfflinePanel::OnADComplate);
}

void OfflinePanel::FillRows() {
  // Tiles from an earlier showing go first, or they would stand beside the new ones.
  for (const Handle<Node> row : rows) Destroy(row);
  rows.clear();
  for (const auto& [id, count] : items) {
    const Handle<Node> row = Instantiate(itemInfo, itemInfo->Parent());
    row->Find("icon")->GetComponent<Image>()->sprite =
        Resources::Load<Sprite>(GameDataHelp::Instance().GetItemConfig(id).icon);
    // A tile is narrow: past four figures its count goes into the myriad units.
    row->Find("num")->GetComponent<Text>()->SetText(NumberConvert::ConvertNumberToUnit(count, 3));
    row->SetActive(true);
    rows.push_back(row);
  }
}

void OfflinePanel::ShowTime(int t) {
  // 3725 seconds show as 01, 02 and 05; 3720 leave the seconds out.
  const int hours = t / 3600;
  const int minutes = t / 60 - hours * 60;
  const int seconds = t % 60;
  info->SetText(seconds > 0 ? fmt::format("{:02}小时{:02}分钟{:02}秒", hours, minutes, seconds)
                            : fmt::format("{:02}小时{:02}分钟", hours, minutes));
}

void OfflinePanel::ShowBtn() { btn->SetActive(true); }

void OfflinePanel::Give(int multiple) {
  PlayerData& save = PlayerData::Instance();
  save.AddGold(gold * multiple);
  // The stored experience stops at the largest int too, rather than wrapping round.
  const long long room = std::numeric_limits<int>::max() - static_cast<long long>(save.GetPlayerExp());
  // If the save stands 100 below the largest int, a tripled reward of 300 adds only 100. The
  // product is taken in long long so that it cannot overflow before the comparison.
  save.AddPlayerExp(static_cast<int>(std::min(static_cast<long long>(exp) * multiple, std::max(0LL, room))), false);
  for (const auto& [id, count] : items) ItemHelp::Instance().UseItem(id, multiple * count, true);
  SendMsg(MsgType::GoldChange);
  SendMsg(MsgType::DiamondChange);
  SendMsg(MsgType::ExpChange);
}

void OfflinePanel::PlayGoldEffect() {
  EffectHelp::Instance().PlayEffect(kGoldEffect, goldInfo->GetNode().Position(), kEffectSeconds);
}

void OfflinePanel::OnGetBtn() {
  Give(1);
  PlayGoldEffect();
  DestroySelf();
}

void OfflinePanel::OnADComplate(bool ret) {
  // A video that fails pays nothing and leaves the panel open, so the plain take remains. The
  // click is reported either way.
  if (ret) {
    Give(3);
    PlayGoldEffect();
    SendMsg(MsgType::GoldChange);
    DestroySelf();
    Analytics::CoinProduceEvent(std::string(kScene), 2, playerLevel, historyHighestUnlockLevel);
  }
  Analytics::RewardBtnClickEvent(std::string(kScene), 1, playerLevel, historyHighestUnlockLevel);
}

}  // namespace orehold
