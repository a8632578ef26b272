/*
 * Turns the ad SDK's events into log lines and results. Load listeners pass the loaded ad, or null
 * on failure, to SdkInterface::OnLoaded and hook further listeners onto the ad. Interaction
 * listeners then follow an ad while it is shown and decide which event settles its result through
 * Finish. The splash listeners instead show and remove their ad through splashAdManager.
 */
#include "platform/ads/AdListeners.h"

#include <fmt/format.h>

namespace orehold {

void SdkInterface::LoadListener::Report(AdPointer ad) const {
  // Tested before the call, because arguments are evaluated in no fixed order and the move could
  // empty `ad` before it was compared.
  const bool loaded = ad != nullptr;
  // Without an `sdk` the result is dropped.
  if (sdk) sdk->OnLoaded(pos, type, loaded, std::move(ad));
}

void SdkInterface::LoadListener::Fail(std::string line) const {
  LogError(std::move(line));
  // A null ad is what marks a load as failed in Report.
  Report(nullptr);
}

void SdkInterface::RewardVideoAdListener::OnLoaded(const std::vector<AdPointer>& ads) {
  Log("OnRewardVideoAdLoad");
  // Only the first ad gets the download listener. It is attached before the base class takes over
  // the list.
  if (!ads.empty()) AppDownloadListener::AttachTo(*ads.front());
  LoadListener::OnLoaded(ads);
}

void SdkInterface::FullScreenVideoAdListener::OnLoaded(const std::vector<AdPointer>& ads) {
  Log("OnFullScreenAdLoad");
  if (!ads.empty()) AppDownloadListener::AttachTo(*ads.front());
  LoadListener::OnLoaded(ads);
}

void SdkInterface::NativeAdListener::OnFailed(int code, const std::string& message) {
  Fail(fmt::format("OnNativeAdError: {}:{}", code, message));
}

void SdkInterface::ExpressAdListener::OnLoaded(const std::vector<AdPointer>& ads) {
  LogError("OnExpressAdLoad");
  LoadListener::OnLoaded(ads);
  // Other express types are only handed on by the base class. A feed ad also gets its interaction
  // and download listeners here, after that hand-over.
  if (ads.empty() || type != AdType::ExpressAdFeedAd) return;
  ads.front()->listener = std::make_shared<ExpressAdInteractionListener>(type);
  AppDownloadListener::AttachTo(*ads.front());
}

void SdkInterface::SplashAdListener::OnFailed(int code, const std::string& message) {
  Fail(fmt::format("splash load Onerror:{}:{}", code, message));
}

void SdkInterface::SplashAdListener::OnLoaded(const std::vector<AdPointer>& ads) {
  // An empty list counts as a failed load, though the SDK called it loaded.
  if (ads.empty()) return Report(nullptr);
  const AdPointer& splash = ads.front();
  // Set before the ad is reported and shown, so its first events already find a listener.
  splash->listener = std::make_shared<SplashAdInteractionListener>(activity, splashAdManager);
  if (splash->interactionType == SplashAdInteractionListener::INTERACTION_TYPE_DOWNLOAD) {
    AppDownloadListener::AttachTo(*splash);
  }
  Report(splash);
  // Needs both the manager and the activity. Without either the ad is still reported as loaded,
  // but not shown from here.
  if (splashAdManager && activity) splashAdManager->ShowSplash(activity, splash);
}

// Only a verified reward finishes with true. Shown and Completed merely log, since playing to the
// end is not yet a verified reward. Closing finishes with false, so a video shut without any
// verdict still yields a result.
void SdkInterface::RewardAdInteractionListener::On(AdEvent event, int) {
  switch (event) {
    case AdEvent::Shown:
      return Log("rewardVideoAd show");
    case AdEvent::Completed:
      return Log("rewardVideoAd complete");
    case AdEvent::RewardVerified:
      Log("rewardVideoAd OnRewardVerify: True");
      return Finish(true);
    case AdEvent::RewardRefused:
      Log("rewardVideoAd OnRewardVerify: False");
      return Finish(false);
    case AdEvent::Closed:
      Log("rewardVideoAd close");
      return Finish(false);
    case AdEvent::Clicked:
      Log("rewardVideoAd bar click");
      return Finish(false);
    case AdEvent::Failed:
      LogError("rewardVideoAd error");
      return Finish(false);
    default:
      return;
  }
}

// There is no reward to verify here, so closing or clicking finishes with true and only a failure
// with false. A skip is just logged, and the result is left to a later event such as Closed.
void SdkInterface::FullScreenAdInteractionListener::On(AdEvent event, int) {
  switch (event) {
    case AdEvent::Shown:
      return Log("fullScreenVideoAd show");
    case AdEvent::Completed:
      return Log("fullScreenVideoAd complete");
    case AdEvent::Skipped:
      return Log("fullScreenVideoAd OnSkippedVideo");
    case AdEvent::Closed:
      Log("fullScreenVideoAd close");
      return Finish(true);
    case AdEvent::Clicked:
      Log("fullScreenVideoAd bar click");
      return Finish(true);
    case AdEvent::Failed:
      Log("fullScreenVideoAd OnVideoError");
      return Finish(false);
    default:
      return;
  }
}

// The result says whether the ad could be drawn, so it is settled by Rendered or Failed. Clicks,
// showing and closing are only logged.
void SdkInterface::ExpressAdInteractionListener::On(AdEvent event, int) {
  const auto log = [this](std::string_view what) { LogError(fmt::format("express {},type:{}", what, EnumName(type))); };
  switch (event) {
    case AdEvent::Rendered:
      log("OnAdViewRenderSucc");
      return Finish(true);
    case AdEvent::Failed:
      log("OnAdViewRenderError");
      return Finish(false);
    case AdEvent::Clicked:
      return log("OnAdClicked");
    case AdEvent::Shown:
      return log("OnAdShow");
    case AdEvent::Closed:
      return log("OnAdClose");
    default:
      return;
  }
}

void SdkInterface::ExpressAdDislikeCallback::OnSelected(int, const std::string& text) {
  LogError("express dislike OnSelected:" + text);
  // `ad` is emptied before the removal, so a second selection does nothing. The local pointer
  // still holds the ad during the call.
  if (const AdPointer rejected = std::exchange(ad, nullptr)) AdSdk::Current().RemoveExpress(*rejected);
}

// Cases that break go on to remove the splash, and those that return leave it on screen.
void SdkInterface::SplashAdInteractionListener::On(AdEvent event, int interactionType) {
  switch (event) {
    case AdEvent::Shown:
      return Log("splash Ad OnAdShow");
    case AdEvent::Clicked:
      Log(fmt::format("splash Ad OnAdClicked type {}", interactionType));
      // A click that starts a download keeps the splash up. Other clicks take it down.
      if (interactionType == INTERACTION_TYPE_DOWNLOAD) return;
      break;
    case AdEvent::Skipped:
      Log("splash Ad OnAdSkip");
      break;
    case AdEvent::TimeOver:
      Log("splash Ad OnAdTimeOver");
      break;
    case AdEvent::Closed:
      break;
    default:
      return;
  }
  // Several closing events may follow one another, such as Skipped and then Closed, and each of
  // them asks for the removal.
  if (splashAdManager && activity) splashAdManager->RemoveSplash(activity);
}

// Only logs. Each text names the state and what a tap on the download area does next: pause,
// resume, download again or open. Idle stays silent, and only a failure goes to the error log.
void SdkInterface::AppDownloadListener::On(DownloadState state) {
  switch (state) {
    case DownloadState::Idle:
      return;
    case DownloadState::Active:
      return Log("下载中，点击下载区域暂停");
    case DownloadState::Paused:
      return Log("下载暂停，点击下载区域继续");
    case DownloadState::Failed:
      return LogError("下载失败，点击下载区域重新下载");
    case DownloadState::Finished:
      return Log("下载完成，点击下载区域重新下载");
    case DownloadState::Installed:
      return Log("安装完成，点击下载区域打开");
  }
}

}  // namespace orehold
