/*
 * Checks sound at two levels. Most tests run audio sources, mixers and clips in the engine against
 * a headless output, whose `played` list keeps an entry for each sound started, in order, with its
 * gain and whether it was stopped; `Played(i)` reads that list. The last three tests drive the SDL
 * output directly, choosing the audio driver by a hint that must be set before the output is made.
 * There an `Ear` on the mixer's final stage measures what really reaches the device.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <mutex>

#include "engine/audio/Voices.h"
#include "engine/core/Time.h"
#include "engine/host/SdlSoundOutput.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Audio : public EngineTest {
 protected:
  Handle<AudioSource> Source(const std::string& fields) {
    return Spawn("AudioSource: {" + fields + "}")->GetComponent<AudioSource>();
  }
  static Handle<AudioClip> Clip(const std::string& name) { return Resources::Load<AudioClip>("Audio/" + name); }
  const HeadlessSoundOutput::Played& Played(std::size_t index) const { return host.sound.played.at(index); }
};

// The clip lasts 8 seconds, so 7.9 and 0.2 either side of the pause just pass its end. Counting
// the time scale (7.9 * 3 = 23.7) or the pause (7.9 + 5) would end it too early.
TEST_F(Audio, AClipPlaysForItsLengthInRealTimeAndWaitsOutAPause) {
  const auto source = Source("clip: Audio/Ambient, playOnAwake: true");
  EXPECT_FLOAT_EQ(source->clip->Length(), 8);
  Time::SetScale(3);
  RunFor(7.9);
  runtime->Pause();
  RunFor(5);
  EXPECT_TRUE(host.sound.paused);
  runtime->Resume();
  EXPECT_FALSE(host.sound.paused);
  EXPECT_TRUE(source->IsPlaying());
  RunFor(0.2);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(host.sound.TimesPlayed("Ambient"), 1);
}

TEST_F(Audio, WhatIsPlayingFollowsItsSourceAndItsGroup) {
  const auto mixer = Resources::Load<AudioMixer>(AudioMixer::kGameMixerPath);
  const auto music = Source("clip: Audio/Music, loop: true, playOnAwake: true, output: Background, volume: 0.5");
  Source("")->PlayOneShot(Clip("Reborn"), 0.8f);
  // -20 decibels is a factor of 0.1, so the one-shot's 0.8 becomes 0.08, while the music, in
  // another group, stays at 0.5.
  EXPECT_TRUE(mixer->SetFloat("EffectVolume", -20));
  EXPECT_FALSE(mixer->SetFloat("Loudness", 0));
  Step();
  EXPECT_FLOAT_EQ(Played(0).gain, 0.5f);
  EXPECT_FLOAT_EQ(Played(1).gain, 0.08f);

  mixer->SetFloat("BackgroundVolume", -40);
  // A volume above 1 counts as 1, which leaves just the group's -40 decibels: 0.01.
  music->SetVolume(7);
  Step();
  EXPECT_FLOAT_EQ(Played(0).gain, 0.01f);
}

TEST_F(Audio, AGroupIsSoftenedByThoseAboveIt) {
  // Decibels add up down the path: A/B/C has -20 from A, 0 from A/B and -20 of its own, so -40, a
  // gain of 0.01.
  Provide("Desk", "{defaultGroup: A, groups: {A: {decibels: -20}, A/B: {}, A/B/C: {decibels: -20}, A/D: {}}}");
  const auto groups = Resources::Load<AudioMixer>("Desk")->FindMatchingGroups("A/B");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].Path(), "A/B");
  EXPECT_FLOAT_EQ(groups[1].Gain(), 0.01f);
}

TEST_F(Audio, ALoopEndsWithItsSourceAndWithTheRun) {
  const auto source = Source("clip: Audio/Click, loop: true, playOnAwake: true");
  source->PlayOneShot(Clip("Ambient"));
  RunFor(1);
  // Playing again replaces the source's own loop and leaves its one-shot sounding; the new loop is
  // entry 2.
  source->Play();
  EXPECT_TRUE(Played(0).stopped);
  EXPECT_FALSE(Played(1).stopped);

  source->GetNode().SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(Played(2).stopped);

  source->GetNode().SetActive(true);
  Restart();
  EXPECT_TRUE(Played(3).stopped);
}

TEST_F(Audio, ACrowdOfHitsIsThinnedOutAndSparesTheMusic) {
  Source("clip: Audio/Music, loop: true, playOnAwake: true");
  const auto source = Source("");
  // Forty requests for one clip within a frame start it once.
  for (int i = 0; i < 40; ++i) source->PlayOneShot(Clip("Explosion"));
  EXPECT_EQ(host.sound.TimesPlayed("Explosion"), 1);

  for (int frame = 0; frame < 10; ++frame, Step()) {
    for (const char* name : {"Explosion", "Holy", "Reborn", "BossDie", "CastleFall"}) source->PlayOneShot(Clip(name));
  }
  EXPECT_EQ(host.sound.TimesPlayed("BossDie"), Voices::kMostOfOneClip);
  // The one voice above the limit is the looping music, which the crowd must not push out.
  EXPECT_EQ(std::ranges::count(host.sound.played, false, &HeadlessSoundOutput::Played::stopped),
            Voices::kMostVoices + 1);
  EXPECT_LT(host.sound.played.back().gain, 0.6f);
  EXPECT_FALSE(Played(0).stopped);
}

TEST_F(Audio, FaultyContentIsNamed) {
  EXPECT_FALSE(Clip("Missing"));
  Source("")->PlayOneShot(Clip("Missing"));
  EXPECT_THAT([&] { Source("output: Drums"); }, ThrowsMessage<ContentError>(HasSubstr("a group of the mixer")));

  Provide("Desk", "{defaultGroup: A, groups: {A: {}, B/C: {}}}");
  EXPECT_THAT([] { Resources::Load<AudioMixer>("Desk"); }, ThrowsMessage<ContentError>(HasSubstr("above 'B/C'")));

  dataFolder.Write("Torn.wav", "RIFF");
  host.contentFolders.push_back(dataFolder.Path());
  EXPECT_THAT([] { Resources::Load<AudioClip>("Torn"); }, ThrowsMessage<ContentError>(HasSubstr("Torn.wav")));
}

/// Listens to what SDL sends to the device.
class Ear {
 public:
  Ear() { Mix_SetPostMix(&Ear::Hear, this); }
  ~Ear() { Mix_SetPostMix(nullptr, nullptr); }

  /// The loudest sample, from 0 to 1, in the next quarter of a second that is mixed.
  float Peak() {
    std::unique_lock lock(mutex);
    // A buffer may be half mixed when the caller changes something, so one is let pass before the
    // measurement starts.
    Await(lock, 1);
    peak = 0;
    Await(lock, 10);
    return static_cast<float>(peak) / 32768;
  }

 private:
  static void Hear(void* self, Uint8* bytes, int size) {
    Ear& ear = *static_cast<Ear*>(self);
    const std::lock_guard lock(ear.mutex);
    // The size is in bytes, two to a sample. Taking the absolute value as an int keeps -32768 from
    // overflowing.
    for (const Sint16 sample : std::span(reinterpret_cast<Sint16*>(bytes), size / 2)) {
      ear.peak = std::max(ear.peak, std::abs(sample));
    }
    ++ear.buffers;
    ear.heard.notify_all();
  }

  void Await(std::unique_lock<std::mutex>& lock, int count) {
    buffers = 0;
    // Waiting releases the mutex, without which `Hear`, on the audio thread, could not count a
    // buffer.
    EXPECT_TRUE(heard.wait_for(lock, std::chrono::seconds(20), [&] { return buffers >= count; }));
  }

  std::mutex mutex;
  std::condition_variable heard;
  int peak = 0, buffers = 0;
};

TEST_F(Audio, TheDevicePlaysSoftensPausesAndStops) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SdlSoundOutput speaker;
  ASSERT_TRUE(speaker.HasDevice());
  Ear ear;
  speaker.Play(1, Clip("Click")->File(), 1, true);
  const float full = ear.Peak();
  EXPECT_GT(full, 0.1f);
  speaker.SetGain(1, 0.25f);
  EXPECT_NEAR(ear.Peak(), full / 4, 0.005f);

  speaker.SetPaused(true);
  speaker.Play(2, Clip("Click")->File(), 1, true);
  EXPECT_EQ(ear.Peak(), 0);
  speaker.Stop(1);
  speaker.SetPaused(false);
  // The second voice, started during the pause, was held back and now sounds at full strength.
  EXPECT_EQ(ear.Peak(), full);

  speaker.Stop(2);
  ear.Peak();
  EXPECT_EQ(ear.Peak(), 0);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// The music is megabytes once decoded. One long loop at a time is read as it plays, and a second one takes a channel.
TEST_F(Audio, ALongLoopIsStreamedAndAnsweredLikeAnyOtherVoice) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SdlSoundOutput speaker;
  ASSERT_TRUE(speaker.HasDevice());
  Ear ear;
  speaker.Play(1, Clip("Music")->File(), 1, true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_GT(ear.Peak(), 0.01f);
  speaker.SetGain(1, 0.25f);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);

  speaker.SetPaused(true);
  EXPECT_EQ(ear.Peak(), 0);
  speaker.SetPaused(false);
  speaker.Play(2, Clip("Music")->File(), 1, true);
  EXPECT_EQ(Mix_Playing(-1), 1);

  speaker.Stop(1);
  speaker.Stop(2);
  ear.Peak();
  EXPECT_EQ(ear.Peak(), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(Audio, WithNoDeviceTheGameIsSilent) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
  SdlSoundOutput speaker;
  EXPECT_FALSE(speaker.HasDevice());
  speaker.Play(1, Clip("Click")->File(), 1, false);
  speaker.SetGain(1, 0.5f);
  speaker.SetPaused(true);
  speaker.Stop(1);
  // Five calls on an output without a device leave one warning between them.
  EXPECT_THAT(host.TakeLog(), testing::ElementsAre(testing::Field(&LogEntry::kind, LogKind::Warning)));
}

}  // namespace
}  // namespace orehold
