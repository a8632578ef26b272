#pragma once

#include <string>
#include <string_view>

#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

/// Ads by placement, which is how the features ask for them. Every `pos` is a placement key such as "video_Offline",
/// and an unknown one throws. It must be created after the start-up's daily reset.
class AD : public MonoSingleton<AD> {
 public:
  AD();

  static void Describe(TypeBuilder<AD>& type);
  static bool IsPlacement(std::string_view pos);

  /// Whether a rewarded video is loaded. The daily limit is the ADButton's matter.
  bool CanVideoAd(std::string_view pos) const;
  /// `callback` gets one result: true when the reward was verified, and false at once when there is no video.
  void ShowVideo(std::string_view pos, Callback<bool> callback) const;
  void LoadVideo(std::string_view pos) const;

  bool CanInterstitialAd(std::string_view pos) const;
  void ShowInterstitial(std::string_view pos, Callback<bool> callback) const;
  void LoadInterstitialVideo(std::string_view pos) const;

  void OnRead(const Data& fields) override;

 private:
  void Awake() override;
  const std::string& CodeIdOf(std::string_view pos) const;

  /// From placement key to code id. Placements that share a code id share its video and its plays.
  TextMap<std::string> idsMap;
};

}  // namespace orehold
