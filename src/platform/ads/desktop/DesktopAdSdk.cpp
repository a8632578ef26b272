/*
 * Stands in for an ad network by building ads from templates under one lasting surface node. Load
 * only queues an answer, and Deliver hands out the queue in the Input phase, so a listener is
 * never called from inside its own request.
 */
#include "platform/ads/desktop/DesktopAdSdk.h"

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "platform/ads/AdOutcome.h"
#include "platform/ads/desktop/AdCard.h"
#include "platform/ads/desktop/VideoScreen.h"

namespace orehold {
namespace {

constexpr int kNoFill = 1;
// Indexed by the numeric value of ExpressLayout, so the order here must follow that enum.
constexpr const char* kExpressTemplates[] = {"Express/Feed", "Express/Banner", "Express/Interstitial"};

Handle<Node> Build(const std::string& name, Handle<Node> parent = {}) {
  return Instantiate(Resources::LoadTemplate("Prefabs/Ads/" + name), parent);
}

}  // namespace

DesktopAdSdk::DesktopAdSdk() { Runtime::Current().On(Phase::Input).Add(Bind(this, &DesktopAdSdk::Deliver)); }

// The queue is emptied before its entries run, so a load requested by one of them waits for the
// next Deliver.
void DesktopAdSdk::Deliver() { std::exchange(answers, {})(); }

void DesktopAdSdk::Load(const AdRequest& request, std::shared_ptr<AdLoadListener> listener) {
  // The scripted outcome is read when the answer is delivered, not when the load is requested. Of
  // the request, only the format reaches the ad.
  answers.Add([format = request.format, listener = std::move(listener)] {
    if (Service<AdScript>().outcome == AdOutcome::None) return listener->OnFailed(kNoFill, "no ad is available");
    listener->OnLoaded({std::make_shared<LoadedAd>(LoadedAd{.format = format})});
    if (format == AdFormat::RewardedVideo || format == AdFormat::FullScreenVideo) listener->OnCached();
  });
}

Handle<Node> DesktopAdSdk::CurrentActivity() {
  if (!surface) {
    surface = Build("Surface");
    surface->KeepAcrossScenes();
  }
  return surface;
}

void DesktopAdSdk::ShowVideo(AdPointer video) {
  // One video plays at a time. The failure of a second goes through the queue, so it also reaches
  // a listener attached just after this call.
  if (videoScreen && videoScreen->IsPlaying()) return answers.Add([video] { video->Raise(AdEvent::Failed); });
  videoScreen = Build("Video", CurrentActivity())->GetComponent<VideoScreen>();
  videoScreen->Play(std::move(video));
}

void DesktopAdSdk::ShowExpress(Handle<Node> activity, AdPointer ad, ExpressLayout layout,
                               std::shared_ptr<AdDislikeListener> dislike) {
  const Handle<Node> card = Build(kExpressTemplates[static_cast<std::size_t>(layout)], activity);
  card->GetComponent<AdCard>()->Show(std::move(ad), std::move(dislike));
}

void DesktopAdSdk::RemoveExpress(const LoadedAd& ad) {
  for (const Handle<AdCard> card : CurrentActivity()->GetComponentsInChildren<AdCard>()) {
    if (card->Shows(ad)) card->Remove();
  }
}

void DesktopAdSdk::ShowSplash(Handle<Node> activity, AdPointer splash) {
  // Clears an earlier splash first, so that splashCard always refers to the one on screen.
  RemoveSplash(activity);
  splashCard = Build("Splash", activity)->GetComponent<AdCard>();
  splashCard->Show(std::move(splash), nullptr);
}

void DesktopAdSdk::RemoveSplash(Handle<Node>) {
  if (splashCard) splashCard->Remove();
}

}  // namespace orehold
