/*
 * Acts out an express ad or a splash by raising its events on the ad: Show starts a sequence that
 * reports the drawing and, for a timed card, the end of its time, while the buttons report clicks
 * and closing.
 */
#include "platform/ads/desktop/AdCard.h"

#include "engine/scene/Node.h"

namespace orehold {

OREHOLD_TYPE(AdCard, Component);

void AdCard::Describe(TypeBuilder<AdCard>& type) {
  type.Field("seconds", &AdCard::seconds).Method("OnClick", &AdCard::OnClick).Method("OnClose", &AdCard::OnClose);
}

void AdCard::Show(AdPointer shown, std::shared_ptr<AdDislikeListener> dislike) {
  ad = std::move(shown);
  dislikeListener = std::move(dislike);
  StartSequence(Run());
}

Sequence AdCard::Run() {
  // The frame's wait lets the code that called Show finish before the first event arrives.
  co_await NextFrame{};
  ad->Raise(AdEvent::Rendered);
  ad->Raise(AdEvent::Shown);
  if (seconds <= 0) co_return;
  co_await WaitSeconds{seconds};
  ad->Raise(AdEvent::TimeOver);
}

void AdCard::OnClose() {
  // A splash only reports the skip here; its removal is left to whoever handles that event.
  if (ad->format == AdFormat::Splash) return ad->Raise(AdEvent::Skipped);
  if (dislikeListener) return dislikeListener->OnSelected(0, "不感兴趣");
  Remove();
  ad->Raise(AdEvent::Closed);
}

void AdCard::Remove() {
  GetNode().SetActive(false);
  Destroy(Handle<Node>(GetNode()));
}

}  // namespace orehold
