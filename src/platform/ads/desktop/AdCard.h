#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/sdk/AdSdk.h"

namespace orehold {

/// The desktop's express ad or splash: a still picture that can be clicked and closed.
class AdCard : public Component {
 public:
  static void Describe(TypeBuilder<AdCard>& type);

  /// With `dislike`, the close button rejects the ad and leaves its removal to the listener.
  void Show(AdPointer shown, std::shared_ptr<AdDislikeListener> dislike);
  bool Shows(const LoadedAd& other) const { return ad.get() == &other; }
  void Remove();

 private:
  Sequence Run();
  void OnClick() { ad->Raise(AdEvent::Clicked); }
  void OnClose();

  /// How long a splash has; 0 for an ad that stays.
  float seconds = 0;

  AdPointer ad;
  std::shared_ptr<AdDislikeListener> dislikeListener;
};

}  // namespace orehold
