/*
 * Runs one video from Play to End. Play takes the ad, hooks Tick to the input phase and pauses the
 * runtime. Each Tick then adds the unscaled frame time to the clock and either ends the video or
 * moves the picture. A set `ad` means a video is playing, and End clears it, which stops both Tick
 * and the close button from ending it again.
 */
#include "platform/ads/desktop/VideoScreen.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/ads/AdOutcome.h"

namespace orehold {
namespace {

constexpr float kSecondsUntilSkip = 1;

}  // namespace

OREHOLD_TYPE(VideoScreen, Component);

void VideoScreen::Parade::Describe(TypeBuilder<Parade>& type) {
  type.Field("row", &Parade::row).Field("speed", &Parade::speed).Field("length", &Parade::length);
}

void VideoScreen::Parade::Advance(float delta) const {
  for (const auto& figure : row->Children()) {
    Vec3 at = figure->LocalPosition();
    // The remainder lies between minus and plus half of `length`, so a figure leaving on the right
    // returns on the left: with 1500, 745 plus a step of 10 is 755 and becomes -745.
    at.x = std::remainder(at.x + speed * delta, length);
    figure->SetLocalPosition(at);
  }
}

void VideoScreen::Describe(TypeBuilder<VideoScreen>& type) {
  type.Field("seconds", &VideoScreen::seconds)
      .Field("countdown", &VideoScreen::countdown)
      .Field("progress", &VideoScreen::progress)
      .Field("promise", &VideoScreen::promise)
      .Field("closeButton", &VideoScreen::closeButton)
      .Field("parades", &VideoScreen::parades)
      .Method("OnClose", &VideoScreen::OnClose);
}

void VideoScreen::Play(AdPointer video) {
  ad = std::move(video);
  cast = GetNode().GetComponentsInChildren<SkeletonGraphic>();
  promise->SetActive(ad->format == AdFormat::RewardedVideo);
  // A stray tap must not spoil a video that is promised to run to its end.
  closeButton->SetInteractable(Service<AdScript>().outcome != AdOutcome::Full);
  ShowTime();
  Runtime::Current().On(Phase::Input).Add(Bind(this, &VideoScreen::Tick));
  Runtime::Current().Pause();
}

void VideoScreen::Tick() {
  if (!IsPlaying() || Runtime::Current().IsMinimised() || Runtime::Current().IsQuitting()) return;
  // Shown waits for the first tick, because listeners must not be called inside the request that
  // led to Play.
  if (!std::exchange(announced, true)) ad->Raise(AdEvent::Shown);

  elapsed += Time::UnscaledDelta();
  if (Service<AdScript>().outcome == AdOutcome::Skip && elapsed >= kSecondsUntilSkip) return End(false);
  if (elapsed >= seconds) return End(true);
  ShowTime();
  for (const Parade& parade : parades) parade.Advance(Time::UnscaledDelta());
  for (const Handle<SkeletonGraphic> figure : cast) figure->Advance(Time::UnscaledDelta());
}

void VideoScreen::ShowTime() {
  // Rounded up, so 4.8 seconds left read as 5 and the last 0.3 as 1.
  countdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds - elapsed))));
  progress->fillAmount = elapsed / seconds;
}

void VideoScreen::OnClose() {
  if (IsPlaying()) End(false);
}

void VideoScreen::End(bool watched) {
  // The local pointer keeps the ad for the events below, which come after the node is destroyed.
  const AdPointer video = std::exchange(ad, nullptr);
  GetNode().SetActive(false);
  Destroy(Handle<Node>(GetNode()));
  // The game runs again before it hears, so that a listener's error cannot leave it paused.
  Runtime::Current().Resume();

  video->Raise(watched ? AdEvent::Completed : AdEvent::Skipped);
  if (watched && video->format == AdFormat::RewardedVideo) video->Raise(AdEvent::RewardVerified);
  video->Raise(AdEvent::Closed);
}

}  // namespace orehold
