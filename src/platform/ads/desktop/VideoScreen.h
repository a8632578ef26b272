#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/sdk/AdSdk.h"

namespace orehold {

class Button;
class Image;
class SkeletonGraphic;
class Text;

/// The desktop's video: a few seconds that cover the screen. As on a phone, the application is paused behind it, so it
/// keeps time and moves its picture by itself.
class VideoScreen : public Component {
 public:
  static void Describe(TypeBuilder<VideoScreen>& type);

  void Play(AdPointer video);
  bool IsPlaying() const { return ad != nullptr; }

 private:
  /// A row of figures that crosses the screen and comes round again.
  struct Parade {
    static void Describe(TypeBuilder<Parade>& type);

    void Advance(float delta) const;

    /// Its children are the figures.
    Handle<Node> row;
    /// Pixels a second, to the right.
    float speed = 0;
    /// The length of the round, which is centred on the row.
    float length = 1500;
  };

  void Tick();
  void ShowTime();
  void OnClose();
  void End(bool watched);

  float seconds = 5;
  Handle<Text> countdown;
  Handle<Image> progress;
  /// What tells of the reward, which only a rewarded video has.
  Handle<Node> promise;
  Handle<Button> closeButton;
  std::vector<Parade> parades;

  std::vector<Handle<SkeletonGraphic>> cast;
  AdPointer ad;
  bool announced = false;
  float elapsed = 0;
};

}  // namespace orehold
