#pragma once

#include "platform/ads/SdkInterface.h"

// The bridge's ears: one is made for each request, and the ad network keeps it for as long as it needs it.
namespace orehold {

/// Passes the answer to a load on to the bridge, if that still exists.
class SdkInterface::LoadListener : public AdLoadListener {
 public:
  LoadListener(Handle<SdkInterface> sdk, std::string pos, AdType type) : sdk(sdk), pos(std::move(pos)), type(type) {}

  void OnLoaded(const std::vector<AdPointer>& ads) override { Report(ads.empty() ? nullptr : ads.front()); }

 protected:
  /// Null stands for a failure.
  void Report(AdPointer ad) const;
  void Fail(std::string line) const;

  Handle<SdkInterface> sdk;
  std::string pos;
  AdType type;
};

/// The load of a rewarded video.
class SdkInterface::RewardVideoAdListener : public LoadListener {
 public:
  RewardVideoAdListener(Handle<SdkInterface> sdk, std::string pos)
      : LoadListener(sdk, std::move(pos), AdType::RewardVideoAd) {}

  void OnFailed(int, const std::string& message) override { Fail("OnRewardError: " + message); }
  void OnLoaded(const std::vector<AdPointer>& ads) override;
  void OnCached() override { Log("OnRewardVideoCached"); }
};

/// The load of a full-screen video.
class SdkInterface::FullScreenVideoAdListener : public LoadListener {
 public:
  FullScreenVideoAdListener(Handle<SdkInterface> sdk, std::string pos)
      : LoadListener(sdk, std::move(pos), AdType::FullScreenVideoAd) {}

  void OnFailed(int, const std::string& message) override { Fail("OnFullScreenError: " + message); }
  void OnLoaded(const std::vector<AdPointer>& ads) override;
  void OnCached() override { Log("OnFullScreenVideoCached"); }
};

/// The load of a native interstitial.
class SdkInterface::NativeAdListener : public LoadListener {
 public:
  NativeAdListener(Handle<SdkInterface> sdk, std::string pos)
      : LoadListener(sdk, std::move(pos), AdType::NativeIntersititialAd) {}

  void OnFailed(int code, const std::string& message) override;
};

/// The load of an express ad of any layout.
class SdkInterface::ExpressAdListener : public LoadListener {
 public:
  using LoadListener::LoadListener;

  void OnFailed(int, const std::string& message) override { Fail("onExpressAdError: " + message); }
  void OnLoaded(const std::vector<AdPointer>& ads) override;
};

/// The load of a splash, which it shows at once.
class SdkInterface::SplashAdListener : public LoadListener {
 public:
  SplashAdListener(Handle<SdkInterface> sdk, std::string pos)
      : LoadListener(sdk, std::move(pos), AdType::SplashAd),
        activity(sdk->GetActivity()),
        splashAdManager(sdk->GetSplashAdManager()) {}

  void OnFailed(int code, const std::string& message) override;
  void OnLoaded(const std::vector<AdPointer>& ads) override;

 private:
  Handle<Node> activity;
  SplashManager* splashAdManager;
};

/// Gives its callback the first result that the ad's events bring, and no other.
class SdkInterface::OneResultListener : public AdShowListener {
 public:
  explicit OneResultListener(Callback<bool> callback) : callback(std::move(callback)) {}

 protected:
  void Finish(bool result) { std::exchange(callback, {})(result); }

 private:
  Callback<bool> callback;
};

/// A rewarded video counts only when its reward is verified before anything else ends it.
class SdkInterface::RewardAdInteractionListener : public OneResultListener {
 public:
  using OneResultListener::OneResultListener;

  void On(AdEvent event, int) override;
};

/// A full-screen video counts unless it fails to play.
class SdkInterface::FullScreenAdInteractionListener : public OneResultListener {
 public:
  using OneResultListener::OneResultListener;

  void On(AdEvent event, int) override;
};

/// An express ad counts once it is drawn.
class SdkInterface::ExpressAdInteractionListener : public OneResultListener {
 public:
  explicit ExpressAdInteractionListener(AdType type, Callback<bool> callback = {})
      : OneResultListener(std::move(callback)), type(type) {}

  void On(AdEvent event, int) override;

 private:
  AdType type;
};

/// Takes away a banner or a feed ad that the player has rejected.
class SdkInterface::ExpressAdDislikeCallback : public AdDislikeListener {
 public:
  explicit ExpressAdDislikeCallback(AdPointer ad) : ad(std::move(ad)) {}

  void OnSelected(int index, const std::string& text) override;
  void OnCancel() override { LogError("express dislike OnCancel"); }
  void OnRefuse() override { LogError("express dislike onRefuse"); }

 private:
  AdPointer ad;
};

/// Takes the splash away when it has had its turn.
class SdkInterface::SplashAdInteractionListener : public AdShowListener {
 public:
  static constexpr int INTERACTION_TYPE_DOWNLOAD = 4;

  SplashAdInteractionListener(Handle<Node> activity, SplashManager* splashAdManager)
      : activity(activity), splashAdManager(splashAdManager) {}

  void On(AdEvent event, int interactionType) override;

 private:
  Handle<Node> activity;
  SplashManager* splashAdManager;
};

/// Logs the download of an advertised application.
class SdkInterface::AppDownloadListener : public AdDownloadListener {
 public:
  static void AttachTo(LoadedAd& ad) { ad.downloadListener = std::make_shared<AppDownloadListener>(); }

  void On(DownloadState state) override;
};

}  // namespace orehold
