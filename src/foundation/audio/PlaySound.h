#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace orehold {

/// Plays one clip when a binding tells it to, and by default also when it is disabled.
class PlaySound : public Component {
 public:
  static void Describe(TypeBuilder<PlaySound>& type);

  void Play();

 private:
  void OnDisable() override;

  Handle<AudioClip> clip;
  bool disable = true;
};

}  // namespace orehold
