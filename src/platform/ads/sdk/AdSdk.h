#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

// All that the game asks of an ad network. Listeners are called on the main thread, and never inside the request.
namespace orehold {

class Node;

/// What a loaded ad is.
enum class AdFormat { RewardedVideo, FullScreenVideo, Native, Express, Splash };
/// How an express ad sits on the screen.
enum class ExpressLayout { Feed, Banner, Interstitial };
enum class AdOrientation { Portrait, Landscape };

/// What happens to an ad while it shows.
enum class AdEvent {
  Shown,
  Clicked,
  Completed,
  RewardVerified,
  RewardRefused,
  Skipped,
  TimeOver,
  Failed,
  Rendered,
  Closed
};

/// How far the download of an advertised application has come.
enum class DownloadState { Idle, Active, Paused, Failed, Finished, Installed };

/// The description of the ad that is wanted.
struct AdRequest {
  AdFormat format = AdFormat::RewardedVideo;
  std::string codeId;
  std::optional<ExpressLayout> layout{};
  /// A height of 0 leaves it to the ad.
  Vec2 expressViewSize{0};
  bool deepLinks = false;
  IVec2 imageSize{0};
  std::string rewardName{};
  int rewardAmount = 0;
  std::string userId{};
  std::optional<AdOrientation> orientation{};
  /// Asks for a native ad of the kind that interrupts the game.
  bool nativeInterstitial = false;
  int count = 1;

  bool operator==(const AdRequest&) const = default;
};

/// Hears an ad that is showing.
class AdShowListener {
 public:
  virtual ~AdShowListener() = default;
  /// `interactionType` says what a click leads to.
  virtual void On(AdEvent event, int interactionType) = 0;
};

/// Hears the download that a click on an ad began.
class AdDownloadListener {
 public:
  virtual ~AdDownloadListener() = default;
  virtual void On(DownloadState state) = 0;
};

/// Hears the player's answer to "why don't you want this ad?".
class AdDislikeListener {
 public:
  virtual ~AdDislikeListener() = default;
  virtual void OnSelected(int index, const std::string& text) = 0;
  virtual void OnCancel() = 0;
  virtual void OnRefuse() = 0;
};

/// An ad that is ready to show. It keeps its listeners alive.
struct LoadedAd {
  /// Tells the show listener, if it has one by now.
  void Raise(AdEvent event) const {
    if (const auto current = listener) current->On(event, interactionType);
  }

  AdFormat format = AdFormat::RewardedVideo;
  int interactionType = 0;
  int slideIntervalMilliseconds = 0;
  std::shared_ptr<AdShowListener> listener{};
  std::shared_ptr<AdDownloadListener> downloadListener{};
};

using AdPointer = std::shared_ptr<LoadedAd>;

/// Hears the answer to a request: one failure or one list of ads.
class AdLoadListener {
 public:
  virtual ~AdLoadListener() = default;
  virtual void OnFailed(int code, const std::string& message) = 0;
  virtual void OnLoaded(const std::vector<AdPointer>& ads) = 0;
  /// A video has come down in full.
  virtual void OnCached() {}
};

/// Fetches ads.
class AdClient {
 public:
  virtual ~AdClient() = default;
  virtual void Load(const AdRequest& request, std::shared_ptr<AdLoadListener> listener) = 0;
};

/// Puts the splash ad over the game and takes it away.
class SplashManager {
 public:
  virtual ~SplashManager() = default;
  virtual void ShowSplash(Handle<Node> activity, AdPointer splash) = 0;
  virtual void RemoveSplash(Handle<Node> activity) = 0;
};

/// An ad network. What it hands out lives as long as it does.
class AdSdk {
 public:
  /// The network of this run: the desktop's own, unless another was installed first.
  static AdSdk& Current();
  static void Install(std::unique_ptr<AdSdk> sdk);

  virtual ~AdSdk() = default;

  virtual AdClient& CreateClient() = 0;
  /// The surface above the game that ads appear on.
  virtual Handle<Node> CurrentActivity() = 0;
  /// Null where there are no splash ads.
  virtual SplashManager* GetSplashManager() = 0;

  /// Plays a rewarded or a full-screen video.
  virtual void ShowVideo(AdPointer video) = 0;
  /// `dislike` may be null.
  virtual void ShowExpress(Handle<Node> activity, AdPointer ad, ExpressLayout layout,
                           std::shared_ptr<AdDislikeListener> dislike) = 0;
  virtual void RemoveExpress(const LoadedAd& ad) = 0;
};

}  // namespace orehold
