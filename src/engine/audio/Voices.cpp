/*
 * Keeps a record of each voice and steers the speaker by the record's id. Start may refuse a sound
 * or soften it, and Advance ages the voices each frame, passes on changed gains and drops those
 * that have run out. Voices that must end early go through StopIf, which keeps the list and the
 * speaker in step.
 */
#include "engine/audio/Voices.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/resources/Resources.h"

namespace orehold {
namespace {

// Beyond this many, each new voice is softened so that the crowd as a whole gets hardly louder.
constexpr float kFullVoices = 4;

}  // namespace

float Voices::Voice::SecondsLeft() const {
  // Endless, so that a loop never runs out in Advance and is never the voice nearest its end in
  // MakeRoom.
  return kind == Kind::Loop ? std::numeric_limits<float>::infinity() : length - age;
}

Voices::Voices() : speaker(Runtime::Current().host.Sound()) {
  Runtime& runtime = Runtime::Current();
  if (const auto mixer = Resources::Load<AudioMixer>(AudioMixer::kGameMixerPath)) defaultGroup = mixer->DefaultGroup();
  // The event reports only later changes, so the present state is set by hand.
  speaker.SetPaused(runtime.IsPaused());
  runtime.pauseChanged.Add(Bind(this, [this](bool paused) { speaker.SetPaused(paused); }));
  // After the late updates, and not at all while the application is paused.
  runtime.On(Phase::Destruction).Add(Bind(this, &Voices::Advance));
}

Voices::~Voices() {
  for (const Voice& voice : voices) speaker.Stop(voice.id);
}

template <class Condition>
void Voices::StopIf(const Condition& condition) {
  for (const Voice& voice : voices) {
    // The speaker is told first, since the id is lost with the record.
    if (condition(voice)) speaker.Stop(voice.id);
  }
  std::erase_if(voices, condition);
}

void Voices::Start(AudioSource& source, AudioClip& clip, Kind kind, float scale) {
  if (kind != Kind::Loop) {
    if (IsOverheard(clip)) return;
    scale *= MakeRoom();
  }
  Voice voice{.id = ++lastId, .kind = kind, .source = source, .clip = clip, .scale = scale, .length = clip.Length()};
  voice.gain = GainOf(voice);
  voices.push_back(voice);
  speaker.Play(voice.id, clip.File(), voice.gain, kind == Kind::Loop);
}

void Voices::StopClip(const AudioSource& source) {
  StopIf([&](const Voice& voice) { return voice.source == &source && voice.kind != Kind::OneShot; });
}

void Voices::StopAll(const AudioSource& source) {
  StopIf([&](const Voice& voice) { return voice.source == &source; });
}

bool Voices::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source; });
}

bool Voices::IsOverheard(const AudioClip& clip) const {
  int copies = 0;
  for (const Voice& voice : voices) {
    // Refuses a copy within 0.05 seconds of another, however few there are, and a fourth when
    // three are already heard.
    if (voice.clip == &clip && (voice.age < kRestartSeconds || ++copies == kMostOfOneClip)) return true;
  }
  return false;
}

float Voices::MakeRoom() {
  const auto crowd = std::ranges::count_if(voices, [](const Voice& voice) { return voice.kind != Kind::Loop; });
  // Twelve voices that are not loops guarantee one with a finite time left, so the minimum below
  // is not a loop.
  if (crowd >= kMostVoices) {
    const VoiceId ending = std::ranges::min(voices, {}, &Voice::SecondsLeft).id;
    StopIf([ending](const Voice& voice) { return voice.id == ending; });
  }
  // Counted before any stop. With 3 others the factor is sqrt(4 / 4) = 1, with 7 it is sqrt(4 /
  // 8), about 0.71, and with 12 about 0.55. It is fixed at the start, and older voices keep
  // theirs.
  return std::min(1.0f, std::sqrt(kFullVoices / static_cast<float>(crowd + 1)));
}

float Voices::GainOf(const Voice& voice) const {
  // Needs a living source, which is why Advance first stops the voices whose source is gone.
  const AudioSource& source = *voice.source;
  return std::clamp(voice.scale * source.Volume() * (source.output ? source.output : defaultGroup).Gain(), 0.0f, 1.0f);
}

void Voices::Advance() {
  StopIf([](const Voice& voice) { return !voice.source; });
  for (Voice& voice : voices) {
    voice.age += Time::UnscaledDelta();
    const float gain = GainOf(voice);
    // The speaker hears only of gains that have changed since the last frame.
    if (std::exchange(voice.gain, gain) != gain) speaker.SetGain(voice.id, gain);
  }
  // The device lags a little behind, and is left to play the end by itself.
  std::erase_if(voices, [](const Voice& voice) { return voice.SecondsLeft() <= 0; });
}

}  // namespace orehold
