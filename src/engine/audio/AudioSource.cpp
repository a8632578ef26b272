/*
 * Hands all playing to the shared Voices service and keeps no record of what is heard. Voices
 * reads the source's volume and output again as it plays, so changes reach sounds already begun.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Voices.h"
#include "engine/core/Runtime.h"

namespace orehold {

OREHOLD_TYPE(AudioSource, Component);

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("output", &AudioSource::output)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  Voices& voices = Service<Voices>();
  // Comes before the checks, so Play ends the earlier clip even when there is no new one or the
  // source is inactive.
  voices.StopClip(*this);
  if (clip && IsActiveAndEnabled()) voices.Start(*this, *clip, loop ? Voices::Kind::Loop : Voices::Kind::Clip, 1);
}

void AudioSource::PlayOneShot(Handle<AudioClip> shot, float volumeScale) {
  if (shot && IsActiveAndEnabled()) Service<Voices>().Start(*this, *shot, Voices::Kind::OneShot, volumeScale);
}

void AudioSource::Stop() { Service<Voices>().StopAll(*this); }

// One-shots count as well as the clip.
bool AudioSource::IsPlaying() const { return Service<Voices>().IsPlaying(*this); }

// Clamped on reading, because content can fill the field without SetVolume.
float AudioSource::Volume() const { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace orehold
