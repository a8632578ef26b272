/*
 * Tests volume levels and sound playback through the two audio managers, reading the results from
 * the mixer, the audio source and the log. Levels are followed across a restart, so they must pass
 * through the saved preferences.
 */
#include "engine/storage/Preferences.h"
#include "foundation/audio/SoundManager.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using Sound = EngineTest;

float Decibels(std::string_view parameter) {
  return Resources::Load<AudioMixer>(AudioMixer::kGameMixerPath)->GetFloat(parameter).value();
}

TEST_F(Sound, LevelsAreClampedReachTheMixerAndOutliveTheRun) {
  AudioManager::Instance();
  Step();
  AudioManager::Instance().SetVolume(1.7f, AudioGroup::Effect);
  AudioManager::Instance().SetVolume(-3, AudioGroup::UI);
  // Saved before the restart, which is what lets the new run find the levels.
  Preferences::Save();

  Restart();
  const AudioManager& audio = AudioManager::Instance();
  Step();
  // 1.7 was clamped to 1, which is 0 dB, and -3 to 0, which is -50 dB. The background level was
  // never set and shows its default of -10 dB.
  EXPECT_EQ(audio.EffectVolume(), 1);
  EXPECT_EQ(Decibels("EffectVolume"), 0);
  EXPECT_EQ(Decibels("UiVolume"), -50);
  EXPECT_NEAR(Decibels("BackgroundVolume"), -10, 1e-4);
}

TEST_F(Sound, PlaysByPathAndWarnsOfEveryMiss) {
  SoundManager::Play("Audio/Coin");
  EXPECT_TRUE(SoundManager::Instance().GetNode().GetComponent<AudioSource>()->IsPlaying());
  SoundManager::Play("Audio/None");
  SoundManager::Play("Audio/None");
  const auto warning = testing::Field(&LogEntry::text, "没有找到音效Audio/None");
  // Two misses of the same path give two warnings, and the sound that was found adds nothing to
  // the log.
  EXPECT_THAT(host.TakeLog(), testing::ElementsAre(warning, warning));
}

TEST_F(Sound, MusicStartsFromTheSceneAndFadesToAnotherTrack) {
  const Handle<AudioSource> source = Spawn(R"(
SoundManager: {backgroundTeller: ., music: [Audio/Music, Audio/Ambient]}
AudioSource: {clip: Audio/Music, loop: true, playOnAwake: true}
)")
                                         ->GetComponent<AudioSource>();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->output.Path(), "Master/Background");

  // The list holds two tracks and one is playing, so the random choice must fall on the other.
  SoundManager::Instance().RandomNextMusic();
  RunFor(0.1);
  // Half faded after 0.1 s with the old clip still in place: the track changes only later in the
  // fade.
  EXPECT_NEAR(source->Volume(), 0.5f, 0.01f);
  EXPECT_EQ(source->clip->name, "Audio/Music");
  RunFor(0.5);
  EXPECT_EQ(source->Volume(), 1);
  EXPECT_EQ(source->clip->name, "Audio/Ambient");
}

}  // namespace
}  // namespace orehold
