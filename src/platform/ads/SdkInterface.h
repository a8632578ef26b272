#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/ads/sdk/AdSdk.h"

namespace orehold {

/// The game's one bridge to the ad network. It fills its slots in turn, one load at a time, and plays what they hold.
/// Every `pos` is a slot's code id.
class SdkInterface : public Component {
 public:
  enum class AdType {
    FullScreenVideoAd,
    RewardVideoAd,
    SplashAd,
    NativeIntersititialAd,
    ExpressAdFeedAd,
    ExpressAdBannerAd,
    ExpressAdInterstitialAd
  };

  /// One slot: room for one loaded ad, and the count of its plays in this run.
  struct ADInfo {
    static void Describe(TypeBuilder<ADInfo>& type);

    bool CanLoad(AdFormat format);
    bool CanPlay(AdFormat format) { return !IsExhausted() && GetAD(format); }
    /// Null when it holds no ad of that format.
    AdPointer GetAD(AdFormat format) const { return ad && ad->format == format ? ad : nullptr; }
    void SetAD(AdPointer loaded) { ad = std::move(loaded); }
    /// Counts a play as it starts, drops the ad, and rests the slot.
    void FlagPlay();
    int CurTimes();
    void SetCurTimes(int count);
    bool IsExhausted() { return times > 0 && CurTimes() >= times; }

    std::string key;
    AdType type = AdType::FullScreenVideoAd;
    bool autoLoad = false;
    /// Plays allowed in a run; 0 or less for no limit.
    int times = 3;
    /// No load starts until the game time has passed this.
    float loadTime = 0;
    AdPointer ad;
    int curTimes = -1;
  };

  static void Describe(TypeBuilder<SdkInterface>& type);

  /// The bridge that was created last.
  static Handle<SdkInterface> Instance();

  bool CanVideoAd(const std::string& pos) { return CanPlay(pos, AdFormat::RewardedVideo); }
  bool CanFullScreenVideoAd(const std::string& pos) { return CanPlay(pos, AdFormat::FullScreenVideo); }
  bool CanExpressAd(const std::string& pos) { return CanPlay(pos, AdFormat::Express); }

  // `func` gets exactly one result: inside the call when there is nothing to show, and later otherwise.
  void ShowRewardAd(const std::string& pos, Callback<bool> func);
  void ShowFullScreenVideoAd(const std::string& pos, Callback<bool> func);
  void ShowExpressInterstitialAd(const std::string& pos, Callback<bool> func);
  void ShowExpressFeedAd(const std::string& pos, Callback<bool> func);
  void ShowExpressBannerAd(const std::string& pos);

  void LoadRewardAd(const std::string& pos);
  void LoadFullScreenVideoAd(const std::string& pos);
  void LoadNativeIntersititialAd(const std::string& pos);
  void LoadExpressFeedAd(const std::string& pos);
  void LoadExpressBannerAd(const std::string& pos);
  void LoadExpressInterstitialAd(const std::string& pos);
  /// A splash shows as soon as it has loaded.
  void LoadSplashAd(const std::string& pos);
  /// The answer to a load.
  void OnLoaded(const std::string& pos, AdType ty, bool ret, AdPointer ad);

  static void SetAdTimes(const std::string& pos, int times);
  static int GetAdTimes(const std::string& pos);

  AdClient& AdNative();
  Handle<Node> GetActivity();
  SplashManager* GetSplashAdManager();

  // Both are silent unless `debug` is set.
  static void Log(std::string msg);
  static void LogError(std::string msg);

 private:
  class LoadListener;
  class RewardVideoAdListener;
  class FullScreenVideoAdListener;
  class NativeAdListener;
  class ExpressAdListener;
  class SplashAdListener;
  class OneResultListener;
  class RewardAdInteractionListener;
  class FullScreenAdInteractionListener;
  class ExpressAdInteractionListener;
  class ExpressAdDislikeCallback;
  class SplashAdInteractionListener;
  class AppDownloadListener;

  void Awake() override;
  void Update() override;

  ADInfo* FindSlot(const std::string& pos);
  bool CanPlay(const std::string& pos, AdFormat format);
  /// False when the slot is full already. `kind` and `alreadyLoaded` word the complaints.
  bool NeedsLoad(const std::string& pos, AdFormat format, std::string_view kind,
                 std::string_view alreadyLoaded = "广告已经加载 :");
  /// Null, after a complaint and a false for `func`, unless the slot holds such an ad.
  ADInfo* SlotToShow(const std::string& pos, AdFormat format, std::string_view kind, std::string_view notLoaded,
                     const Callback<bool>& func);
  void ShowExpress(ADInfo& slot, AdType type, Callback<bool> func);

  bool debug = false;
  AdOrientation orientation = AdOrientation::Portrait;
  std::string userID = "user123";
  std::vector<ADInfo> ADList;

  std::size_t curIndex = 0;
  /// The loader waits for as long as `curIndex` stays here.
  std::optional<std::size_t> lastIndex;
  /// Positions in `ADList` by code id.
  TextMap<std::size_t> ADs;
  AdClient* adNative = nullptr;
  Handle<Node> activity;
  SplashManager* mSplashAdManager = nullptr;
};

}  // namespace orehold
