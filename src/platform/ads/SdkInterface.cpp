/*
 * Keeps the ad slots filled and counts their plays. Update walks a cursor through ADList, starts a
 * load for a slot that may have one, and then stands still until OnLoaded brings the answer and
 * moves the cursor on. A slot's loadTime holds it back after a failure or a play, and its play
 * count can close it for good. The counts and the current instance live in the BridgeState
 * service, while the map from code id to position is built in Awake and must stay in step with
 * ADList.
 */
#include "platform/ads/SdkInterface.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/host/Device.h"
#include "engine/host/Host.h"
#include "engine/scene/Node.h"

namespace orehold {
namespace {

constexpr float kSecondsAfterFailure = 30;
constexpr float kSecondsAfterPlay = 10;

// The play counts are kept here by text key, apart from the slots, which hold only a cached copy
// in curTimes.
struct BridgeState {
  Handle<SdkInterface> instance;
  TextMap<int> adTimes;
};

std::string TimesKey(const std::string& pos) { return "ad_times_pos_" + pos; }

/// How the loader fills a slot of one kind.
struct LoadRule {
  // Update takes the first rule whose type matches, so each type needs a single row. A type
  // without a row is passed over.
  SdkInterface::AdType type;
  AdFormat format;
  void (SdkInterface::*load)(const std::string&);
};

using enum SdkInterface::AdType;

// A splash shows the moment it arrives, so it is never loaded ahead.
constexpr LoadRule kLoadRules[] = {
    {FullScreenVideoAd, AdFormat::FullScreenVideo, &SdkInterface::LoadFullScreenVideoAd},
    {RewardVideoAd, AdFormat::RewardedVideo, &SdkInterface::LoadRewardAd},
    {NativeIntersititialAd, AdFormat::Native, &SdkInterface::LoadNativeIntersititialAd},
    {ExpressAdFeedAd, AdFormat::Express, &SdkInterface::LoadExpressFeedAd},
    {ExpressAdBannerAd, AdFormat::Express, &SdkInterface::LoadExpressBannerAd},
    {ExpressAdInterstitialAd, AdFormat::Express, &SdkInterface::LoadExpressInterstitialAd},
};

}  // namespace

OREHOLD_TYPE(SdkInterface, Component);
OREHOLD_ENUM(AdOrientation, Portrait, Landscape);
OREHOLD_ENUM(SdkInterface::AdType, FullScreenVideoAd, RewardVideoAd, SplashAd, NativeIntersititialAd, ExpressAdFeedAd,
             ExpressAdBannerAd, ExpressAdInterstitialAd);

void SdkInterface::ADInfo::Describe(TypeBuilder<ADInfo>& type) {
  type.Field("key", &ADInfo::key).Field("type", &ADInfo::type).Field("autoLoad", &ADInfo::autoLoad);
  type.Field("times", &ADInfo::times).Field("loadTime", &ADInfo::loadTime);
}

// The comparison is strict: with loadTime at 130, a load can start only once the time is past 130.
// An ad of another format does not count as filling the slot.
bool SdkInterface::ADInfo::CanLoad(AdFormat format) {
  return loadTime < Time::Now() && !GetAD(format) && !IsExhausted();
}

// The count has to rise before IsExhausted is asked. With times = 3, the third play makes the
// count 3, so loadTime becomes the largest float and no later time can pass it. After the second
// play at time 50, loadTime is 60 instead.
void SdkInterface::ADInfo::FlagPlay() {
  SetCurTimes(CurTimes() + 1);
  ad = nullptr;
  loadTime = IsExhausted() ? std::numeric_limits<float>::max() : Time::Now() + kSecondsAfterPlay;
}

int SdkInterface::ADInfo::CurTimes() {
  // -1 means the count has not been read yet. The first call fetches it from the service, and
  // SetCurTimes then keeps both copies equal.
  if (curTimes == -1) curTimes = GetAdTimes(key);
  return curTimes;
}

void SdkInterface::ADInfo::SetCurTimes(int count) {
  curTimes = count;
  SetAdTimes(key, count);
}

void SdkInterface::Describe(TypeBuilder<SdkInterface>& type) {
  type.Field("debug", &SdkInterface::debug)
      .Field("orientation", &SdkInterface::orientation)
      .Field("userID", &SdkInterface::userID)
      .Field("ADList", &SdkInterface::ADList)
      .Method("LoadSplashAd", &SdkInterface::LoadSplashAd)
      .Method("ShowExpressBannerAd", &SdkInterface::ShowExpressBannerAd);
}

Handle<SdkInterface> SdkInterface::Instance() { return Service<BridgeState>().instance; }

void SdkInterface::Awake() {
  Service<BridgeState>().instance = this;
  // Replaces whatever value the described field held; LoadRewardAd sends this id with its request.
  userID = Runtime::Current().host.GetDevice().UniqueId();
  ADs.clear();
  for (std::size_t i = 0; i < ADList.size(); ++i) {
    const std::string& key = ADList[i].key;
    SetAdTimes(key, 0);
    // Answers and shows find their slot by code id alone, so a repeated id would leave one slot
    // out of reach. The stored positions hold only while ADList is neither reordered nor
    // shortened.
    if (!ADs.emplace(key, i).second) throw ContentError(fmt::format("the ad slot {} is listed twice", key));
  }
}

void SdkInterface::Update() {
  if (ADList.empty()) return;
  curIndex %= ADList.size();
  // An equal lastIndex means that this slot was already handled and its load has not been
  // answered, so nothing more is started. The exchange also records the new position for the next
  // frame.
  if (std::exchange(lastIndex, curIndex) == curIndex) return;

  ADInfo& slot = ADList[curIndex];
  for (const LoadRule& rule : kLoadRules) {
    // The cursor stays put here, since OnLoaded advances it. CanLoad has already ruled out a held
    // ad of this format, so the NeedsLoad check inside the load method lets the request through.
    if (rule.type == slot.type && slot.CanLoad(rule.format)) return (this->*rule.load)(slot.key);
  }
  // A slot that cannot load now costs one frame. In a list of six, the cursor goes from 5 to 6 and
  // wraps to 0 at the next Update.
  ++curIndex;
}

// The ad is stored whichever slot the cursor is on, because loads can also be requested from
// outside the loader. Only an answer for the cursor's own slot moves it on or sets the wait after
// a failure: failing at time 100 gives a loadTime of 130.
void SdkInterface::OnLoaded(const std::string& pos, AdType, bool ret, AdPointer ad) {
  if (ADInfo* slot = FindSlot(pos); slot && ret) slot->SetAD(std::move(ad));
  // The cursor may equal the list's size between an advance and the next Update, so the range is
  // checked before the key is read.
  if (curIndex >= ADList.size() || ADList[curIndex].key != pos) return;
  if (!ret) ADList[curIndex].loadTime = Time::Now() + kSecondsAfterFailure;
  ++curIndex;
}

// The pointer leads into ADList and must not be kept across a change to that vector.
SdkInterface::ADInfo* SdkInterface::FindSlot(const std::string& pos) {
  const auto found = ADs.find(pos);
  return found == ADs.end() ? nullptr : &ADList.at(found->second);
}

bool SdkInterface::CanPlay(const std::string& pos, AdFormat format) {
  ADInfo* slot = FindSlot(pos);
  return slot && slot->CanPlay(format);
}

void SdkInterface::SetAdTimes(const std::string& pos, int times) {
  Service<BridgeState>().adTimes[TimesKey(pos)] = times;
}

int SdkInterface::GetAdTimes(const std::string& pos) {
  const TextMap<int>& adTimes = Service<BridgeState>().adTimes;
  const auto found = adTimes.find(TimesKey(pos));
  return found == adTimes.end() ? 0 : found->second;
}

AdClient& SdkInterface::AdNative() {
  if (!adNative) adNative = &AdSdk::Current().CreateClient();
  return *adNative;
}

Handle<Node> SdkInterface::GetActivity() {
  if (!activity) activity = AdSdk::Current().CurrentActivity();
  return activity;
}

SplashManager* SdkInterface::GetSplashAdManager() {
  if (!mSplashAdManager) mSplashAdManager = AdSdk::Current().GetSplashManager();
  return mSplashAdManager;
}

void SdkInterface::Log(std::string msg) {
  if (Instance() && Instance()->debug) LogInfo(std::move(msg));
}

void SdkInterface::LogError(std::string msg) {
  // The namespace is spelled out because the plain name would find this method again and recurse
  // without end.
  if (Instance() && Instance()->debug) orehold::LogError(std::move(msg));
}

}  // namespace orehold
