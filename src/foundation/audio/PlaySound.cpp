/*
 * Sends its clip to the shared audio manager on request, and on disable if the flag is set, except
 * while the runtime shuts down.
 */
#include "foundation/audio/PlaySound.h"

#include "foundation/audio/AudioManager.h"

namespace orehold {

OREHOLD_TYPE(PlaySound, Component);

void PlaySound::Describe(TypeBuilder<PlaySound>& type) {
  type.Field("clip", &PlaySound::clip).Field("disable", &PlaySound::disable).Method("Play", &PlaySound::Play);
}

void PlaySound::Play() { AudioManager::Instance().PlayOneShot(clip); }

void PlaySound::OnDisable() {
  if (disable && !Runtime::Current().IsShuttingDown()) Play();
}

}  // namespace orehold
