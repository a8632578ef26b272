/*
 * Translates placement keys into the ad SDK's code ids and passes requests on to SdkInterface.
 * kPlacements is the reference for valid keys: the constructor, the check of read data and the
 * first login's counters all go through it. Requests look up the code id with CodeIdOf, and
 * results come back through the caller's callback.
 */
#include "platform/ads/AD.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/enums/TaskType.h"
#include "data/save/PlayerData.h"
#include "foundation/messages/MsgCenter.h"
#include "platform/ads/SdkInterface.h"
#include "platform/analytics/Analytics.h"

namespace orehold {
namespace {

// Compared letter for letter with the keys in content and with each `pos`, so a key has to change
// in all of these places together.
constexpr const char* kPlacements[] = {
    "video_UpGold",       "video_Offline",    "video_LineUnlock",  "video_Home_Buff",
    "video_Resurrection", "video_RebornTips", "video_Turntable",   "video_LineUpgrade",
    "video_HotBallAward", "video_Task",       "video_BossDropped", "video_shoop",
};

}  // namespace

OREHOLD_TYPE(AD, Component);

AD::AD() {
  // Gives each placement an entry from the start, so CodeIdOf finds the key even in an object that
  // was never read from content.
  for (const char* placement : kPlacements) idsMap.emplace(placement, "");
}

void AD::Describe(TypeBuilder<AD>& type) { type.Field("idsMap", &AD::idsMap); }

bool AD::IsPlacement(std::string_view pos) { return std::ranges::count(kPlacements, pos) > 0; }

// Compares both ways: a placement without an entry is reported, and so is an entry that is no
// placement.
void AD::OnRead(const Data& fields) {
  for (const char* placement : kPlacements) {
    if (!idsMap.contains(placement)) fields.Fail(fmt::format("idsMap gives no code id for {}", placement));
  }
  for (const auto& [key, codeId] : idsMap) {
    if (!IsPlacement(key)) fields.Fail(fmt::format("there is no ad placement \"{}\"", key));
  }
}

void AD::Awake() {
  MonoSingleton::Awake();
  PlayerData& player = PlayerData::Instance();
  // On later logins the stored counts stay, as they hold the uses already made.
  if (!player.IsFirstLogin) return;
  for (const char* placement : kPlacements) player.SetAdTimes(placement, 0);
}

const std::string& AD::CodeIdOf(std::string_view pos) const {
  const auto found = idsMap.find(pos);
  if (found == idsMap.end()) throw std::out_of_range(fmt::format("there is no ad placement \"{}\"", pos));
  return found->second;
}

bool AD::CanVideoAd(std::string_view pos) const {
  // Looked up before the SDK is checked, so a mistyped key throws even in a run without ads.
  const std::string& codeId = CodeIdOf(pos);
  return SdkInterface::Instance() && SdkInterface::Instance()->CanVideoAd(codeId);
}

bool AD::CanInterstitialAd(std::string_view pos) const {
  const std::string& codeId = CodeIdOf(pos);
  return SdkInterface::Instance() && SdkInterface::Instance()->CanFullScreenVideoAd(codeId);
}

void AD::ShowVideo(std::string_view pos, Callback<bool> callback) const {
  const std::string& codeId = CodeIdOf(pos);
  // Refused here, at the call, and not later when the SDK delivers its result.
  if (!callback) throw std::invalid_argument("a rewarded video needs a callback");
  if (!SdkInterface::Instance()) return callback(false);
  SdkInterface::Instance()->ShowRewardAd(codeId, [callback = std::move(callback)](bool ret) {
    // The caller hears first. Only a verified reward then counts as a watched ad for tasks and
    // analytics.
    callback(ret);
    if (!ret) return;
    SendMsg(MsgType::TaskEvent, {TaskType::WatchAD});
    Analytics::RewardAdCompleteEvent();
  });
}

void AD::ShowInterstitial(std::string_view pos, Callback<bool> callback) const {
  const std::string& codeId = CodeIdOf(pos);
  if (!SdkInterface::Instance()) return callback(false);
  // The result goes straight to the caller: interstitials count neither for the WatchAD task nor
  // for analytics.
  SdkInterface::Instance()->ShowFullScreenVideoAd(codeId, std::move(callback));
}

// Needs an SdkInterface instance, so callers have to know that there is one. The same holds for
// LoadInterstitialVideo.
void AD::LoadVideo(std::string_view pos) const { SdkInterface::Instance()->LoadRewardAd(CodeIdOf(pos)); }

void AD::LoadInterstitialVideo(std::string_view pos) const {
  SdkInterface::Instance()->LoadFullScreenVideoAd(CodeIdOf(pos));
}

}  // namespace orehold
