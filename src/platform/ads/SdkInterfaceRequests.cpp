// The bridge's requests to the ad network: its loads and its shows.

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/host/Host.h"
#include "platform/ads/AdListeners.h"

namespace orehold {
namespace {

constexpr Vec2 kExpressViewSize{350, 0};
constexpr float kBannerHeight = 70;
constexpr int kBannerSlideMilliseconds = 30000;

// The common base of the requests below. Callers override what differs, such as the image size for
// a native ad or the deep links for a splash.
AdRequest RequestFor(AdFormat format, const std::string& pos) {
  return {.format = format, .codeId = pos, .deepLinks = true, .imageSize = Runtime::Current().host.ScreenSize()};
}

// A banner spans the screen's width: on a screen 1080 wide it asks for 1080 by 70. The other
// layouts ask for kExpressViewSize whatever the screen.
AdRequest ExpressRequestFor(ExpressLayout layout, const std::string& pos) {
  AdRequest request = RequestFor(AdFormat::Express, pos);
  request.layout = layout;
  request.expressViewSize =
      layout == ExpressLayout::Banner ? Vec2(request.imageSize.x, kBannerHeight) : kExpressViewSize;
  return request;
}

// Any type other than banner or feed ends up as Interstitial, so a new express type with its own
// layout needs a case here.
ExpressLayout LayoutOf(SdkInterface::AdType type) {
  if (type == SdkInterface::AdType::ExpressAdBannerAd) return ExpressLayout::Banner;
  return type == SdkInterface::AdType::ExpressAdFeedAd ? ExpressLayout::Feed : ExpressLayout::Interstitial;
}

void ComplainOfMissingSlot(std::string_view kind, const std::string& pos) {
  SdkInterface::LogError(fmt::format("没有配置 {} ： {}", kind, pos));
}

}  // namespace

// A missing slot gives a complaint but still true, so the request goes out; OnLoaded then finds no
// slot to store the ad in. A slot that holds an ad of another format also gives true, and the new
// ad will replace the old one.
bool SdkInterface::NeedsLoad(const std::string& pos, AdFormat format, std::string_view kind,
                             std::string_view alreadyLoaded) {
  const ADInfo* slot = FindSlot(pos);
  if (!slot) ComplainOfMissingSlot(kind, pos);
  if (!slot || !slot->GetAD(format)) return true;
  LogError(fmt::format("{}{}", alreadyLoaded, pos));
  return false;
}

void SdkInterface::LoadRewardAd(const std::string& pos) {
  if (!NeedsLoad(pos, AdFormat::RewardedVideo, "RewardAd", "广告已经加载  ")) return;
  AdRequest request = RequestFor(AdFormat::RewardedVideo, pos);
  // These two fields are set for rewarded videos alone. The user id is the device's id that Awake
  // stored, so a load made before Awake would send the default text.
  request.rewardAmount = 1;
  request.userId = userID;
  request.orientation = orientation;
  AdNative().Load(request, std::make_shared<RewardVideoAdListener>(this, pos));
}

void SdkInterface::LoadFullScreenVideoAd(const std::string& pos) {
  if (!NeedsLoad(pos, AdFormat::FullScreenVideo, "FullScreenVideoAd")) return;
  AdRequest request = RequestFor(AdFormat::FullScreenVideo, pos);
  request.orientation = orientation;
  AdNative().Load(request, std::make_shared<FullScreenVideoAdListener>(this, pos));
}

void SdkInterface::LoadNativeIntersititialAd(const std::string& pos) {
  if (!NeedsLoad(pos, AdFormat::Native, "NativeIntersititialAd")) return;
  AdRequest request = RequestFor(AdFormat::Native, pos);
  // Takes the place of the screen size that RequestFor filled in.
  request.imageSize = {600, 257};
  request.nativeInterstitial = true;
  AdNative().Load(request, std::make_shared<NativeAdListener>(this, pos));
}

void SdkInterface::LoadExpressFeedAd(const std::string& pos) {
  if (!NeedsLoad(pos, AdFormat::Express, "ExpressFeedAd")) return;
  AdRequest request = ExpressRequestFor(ExpressLayout::Feed, pos);
  request.orientation = orientation;
  AdNative().Load(request, std::make_shared<ExpressAdListener>(this, pos, AdType::ExpressAdFeedAd));
}

void SdkInterface::LoadExpressBannerAd(const std::string& pos) {
  AdRequest request = ExpressRequestFor(ExpressLayout::Banner, pos);
  request.orientation = orientation;
  LogError(fmt::format("SetExpressViewAcceptedSize:{}", static_cast<int>(kBannerHeight)));
  AdNative().Load(request, std::make_shared<ExpressAdListener>(this, pos, AdType::ExpressAdBannerAd));
}

void SdkInterface::LoadExpressInterstitialAd(const std::string& pos) {
  if (!NeedsLoad(pos, AdFormat::Express, "ExpressInterstitialAd")) return;
  AdNative().Load(ExpressRequestFor(ExpressLayout::Interstitial, pos),
                  std::make_shared<ExpressAdListener>(this, pos, AdType::ExpressAdInterstitialAd));
}

// No slot is consulted, as a splash is not held for a later show. The listener's constructor
// fetches the activity and the splash manager from the bridge, so both are resolved when the load
// is requested, not when it is answered.
void SdkInterface::LoadSplashAd(const std::string& pos) {
  AdRequest request = RequestFor(AdFormat::Splash, pos);
  request.deepLinks = false;
  AdNative().Load(request, std::make_shared<SplashAdListener>(this, pos));
}

// Looks only for a held ad of the right format; the play limit is tested by the Can methods
// through CanPlay. On a null return, func has already had its false, so the caller must just leave
// and not call it again.
SdkInterface::ADInfo* SdkInterface::SlotToShow(const std::string& pos, AdFormat format, std::string_view kind,
                                               std::string_view notLoaded, const Callback<bool>& func) {
  ADInfo* slot = FindSlot(pos);
  if (slot && slot->GetAD(format)) return slot;
  if (slot) {
    LogError(fmt::format("{}{}", notLoaded, pos));
  } else {
    ComplainOfMissingSlot(kind, pos);
  }
  func(false);
  return nullptr;
}

void SdkInterface::ShowRewardAd(const std::string& pos, Callback<bool> func) {
  ADInfo* slot = SlotToShow(pos, AdFormat::RewardedVideo, "RewardVideoAd", "请先加载广告  ", func);
  if (!slot) return;
  // Attached before the show, so that events raised while the video starts already find it. The
  // callback is moved only now, because SlotToShow may have needed it for a refusal.
  slot->ad->listener = std::make_shared<RewardAdInteractionListener>(std::move(func));
  AdSdk::Current().ShowVideo(slot->ad);
  // Must come last: it clears slot->ad, which the lines above use. The play is counted here
  // whatever result the listener reports later.
  slot->FlagPlay();
}

void SdkInterface::ShowFullScreenVideoAd(const std::string& pos, Callback<bool> func) {
  ADInfo* slot = SlotToShow(pos, AdFormat::FullScreenVideo, "FullScreenVideoAd", "请先加载广告 ", func);
  if (!slot) return;
  AdSdk::Current().ShowVideo(slot->ad);
  slot->ad->listener = std::make_shared<FullScreenAdInteractionListener>(std::move(func));
  slot->FlagPlay();
}

void SdkInterface::ShowExpressBannerAd(const std::string& pos) {
  ADInfo* slot = SlotToShow(pos, AdFormat::Express, "ExpressBannerAd", "请先加载广告 ", {});
  if (!slot) return;
  // Has to be set before ShowExpress, which empties the slot through FlagPlay. The value is 30000
  // milliseconds, or 30 seconds between slides.
  slot->ad->slideIntervalMilliseconds = kBannerSlideMilliseconds;
  ShowExpress(*slot, AdType::ExpressAdBannerAd, {});
}

void SdkInterface::ShowExpressInterstitialAd(const std::string& pos, Callback<bool> func) {
  ADInfo* slot = SlotToShow(pos, AdFormat::Express, "ExpressInterstitialAd", "请先加载广告 ", func);
  // The slot is checked before func is moved, since a refusal has already used it.
  if (slot) ShowExpress(*slot, AdType::ExpressAdInterstitialAd, std::move(func));
}

void SdkInterface::ShowExpressFeedAd(const std::string& pos, Callback<bool> func) {
  ADInfo* slot = SlotToShow(pos, AdFormat::Express, "ExpressFeedAd", "请先加载广告 :", func);
  if (slot) ShowExpress(*slot, AdType::ExpressAdFeedAd, std::move(func));
}

// The shared path of banner, feed and interstitial. The slot must hold an ad on entry, as it is
// dereferenced at once, and it is empty on return. Both listeners are attached before the network
// gets the ad.
void SdkInterface::ShowExpress(ADInfo& slot, AdType type, Callback<bool> func) {
  slot.ad->listener = std::make_shared<ExpressAdInteractionListener>(type, std::move(func));
  AppDownloadListener::AttachTo(*slot.ad);
  // Feed ads and banners get a dislike listener that holds its own pointer to the ad, so it can
  // still name the ad after FlagPlay has emptied the slot. An interstitial gets null; on the
  // desktop its close button then removes the card and raises Closed.
  const bool canBeRejected = type != AdType::ExpressAdInterstitialAd;
  AdSdk::Current().ShowExpress(GetActivity(), slot.ad, LayoutOf(type),
                               canBeRejected ? std::make_shared<ExpressAdDislikeCallback>(slot.ad) : nullptr);
  slot.FlagPlay();
}

}  // namespace orehold
