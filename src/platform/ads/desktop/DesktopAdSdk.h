#pragma once

#include "engine/core/Callback.h"
#include "platform/ads/sdk/AdSdk.h"

namespace orehold {

class AdCard;
class VideoScreen;

/// The ad network of a machine that has none: it advertises the game itself, with the templates in `Prefabs/Ads`.
class DesktopAdSdk : public Object, public AdSdk, AdClient, SplashManager {
 public:
  DesktopAdSdk();

  AdClient& CreateClient() override { return *this; }
  Handle<Node> CurrentActivity() override;
  SplashManager* GetSplashManager() override { return this; }
  void ShowVideo(AdPointer video) override;
  void ShowExpress(Handle<Node> activity, AdPointer ad, ExpressLayout layout,
                   std::shared_ptr<AdDislikeListener> dislike) override;
  void RemoveExpress(const LoadedAd& ad) override;

 private:
  void Load(const AdRequest& request, std::shared_ptr<AdLoadListener> listener) override;
  void ShowSplash(Handle<Node> activity, AdPointer splash) override;
  void RemoveSplash(Handle<Node> activity) override;

  void Deliver();

  /// What the next frame will report.
  Signal<> answers;
  Handle<Node> surface;
  Handle<VideoScreen> videoScreen;
  Handle<AdCard> splashCard;
};

}  // namespace orehold
