/*
 * Renders a Recipe into samples and writes samples as a WAV file. Synthesise mixes all notes into
 * one buffer, then runs echo, reverb and offset removal over the whole mix in place. A loop gets a
 * longer buffer whose tail is folded back onto its start, while other sounds are cut at their
 * length and faded out. Normalising comes last, because each earlier step can change the peak.
 */
#include "Synthesise.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "Voice.h"

namespace orehold::sound {
namespace {

using Samples = std::vector<float>;

/// Seconds that echo and reverb are given to die away after a loop's last note.
constexpr double kLoopTail = 6;
/// The share of a sound, at its end, over which it fades out.
constexpr double kFadeShare = 0.15;

std::size_t Count(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

/// Each repeat is duller than the one before.
void Echo(Samples& samples, std::size_t delay, float feedback) {
  float dulled = 0;
  // Works in place, so the sample read back already holds earlier repeats; that is what makes the
  // echo go on repeating. A delay of 0 would feed a sample into itself, so Synthesise skips it.
  for (std::size_t i = delay; i < samples.size(); ++i) {
    dulled += 0.55f * (samples[i - delay] - dulled);
    samples[i] += feedback * dulled;
  }
}

/// Smears a sound in time without colouring it.
void Diffuse(Samples& samples, std::size_t delay) {
  Samples line(delay);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The slot still holds what was stored `delay` samples ago; it is read before being
    // overwritten.
    const float delayed = line[i % delay];
    line[i % delay] = samples[i] + 0.6f * delayed;
    samples[i] = delayed - 0.6f * line[i % delay];
  }
}

/// The delays share no factor, so that the repeats never line up into a tone.
void AddReverb(Samples& samples, float amount) {
  Samples wet(samples.size());
  for (const std::size_t delay : {1327u, 1559u, 1801u, 2053u, 2311u, 2593u}) {
    Samples echoed = samples;
    Echo(echoed, delay, 0.78f);
    // Subtracting the input keeps only the repeats, so `amount` scales the reverb without touching
    // the dry sound.
    for (std::size_t i = 0; i < wet.size(); ++i) wet[i] += (echoed[i] - samples[i]) / 3;
  }
  for (const std::size_t delay : {557u, 223u, 79u}) Diffuse(wet, delay);
  for (std::size_t i = 0; i < wet.size(); ++i) samples[i] += amount * wet[i];
}

// Follows the slow drift of the signal, below roughly 30 Hz, and subtracts it.
void RemoveOffset(Samples& samples) {
  constexpr float kFollow = 2 * std::numbers::pi_v<float> * 30 / kSampleRate;
  float offset = 0;
  for (float& sample : samples) {
    offset += kFollow * (sample - offset);
    sample -= offset;
  }
}

// With a length of 100, sample 250 is added to sample 50, so a tail longer than the loop wraps
// several times.
void WrapTail(Samples& samples, std::size_t length) {
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void FadeOut(Samples& samples) {
  const auto count = static_cast<std::size_t>(kFadeShare * static_cast<double>(samples.size()));
  // Of 1000 samples the last 150 are scaled, from 149/150 down to 0 at the final one.
  for (std::size_t i = 0; i < count; ++i)
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

void Normalise(Samples& samples, double decibels) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  const float peak = std::max(-lowest, highest);
  // Silence has no peak to divide by and stays as it is.
  if (peak == 0) return;
  const float gain = static_cast<float>(std::pow(10, decibels / 20)) / peak;
  for (float& sample : samples) sample *= gain;
}

// Finds when the last release ends, so that no note is cut before its tail is wrapped.
double LoopEnd(const Recipe& recipe) {
  double end = recipe.length;
  for (const Layer& layer : recipe.layers) {
    for (const Note& note : layer.notes) end = std::max(end, note.start + note.duration + layer.release);
  }
  return end + kLoopTail;
}

}  // namespace

std::vector<float> Synthesise(const Recipe& recipe) {
  Samples samples(Count(recipe.loop ? LoopEnd(recipe) : recipe.length));
  // Seeded the same on each call and shared by all notes, so reordering layers or notes changes
  // the noise they get.
  std::minstd_rand noise;
  for (const Layer& layer : recipe.layers) {
    for (const Note& note : layer.notes) PlayNote(layer, note, noise, std::span(samples).subspan(Count(note.start)));
  }
  if (Count(recipe.echoDelay) > 0) Echo(samples, Count(recipe.echoDelay), static_cast<float>(recipe.echoFeedback));
  if (recipe.reverb > 0) AddReverb(samples, static_cast<float>(recipe.reverb));
  RemoveOffset(samples);
  if (recipe.loop) {
    WrapTail(samples, Count(recipe.length));
  } else {
    FadeOut(samples);
  }
  Normalise(samples, recipe.peakDecibels);
  return samples;
}

void WriteWav(std::span<const float> samples, const std::filesystem::path& file) {
  std::string bytes;
  const auto put = [&](long value, int size) {
    // Puts the lowest byte first, as WAV requires.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  constexpr int kSampleBytes = 2, kFormatBytes = 16, kPcm = 1, kChannels = 1;
  const long dataBytes = std::ssize(samples) * kSampleBytes;
  bytes += "RIFF";
  // The size counts what follows this field: 4 bytes for "WAVE", 8 for each of the two chunk
  // headers, the format and the data.
  put(20 + kFormatBytes + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPcm, 2);
  put(kChannels, 2);
  put(kSampleRate, 4);
  put(long{kSampleRate} * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(8L * kSampleBytes, 2);
  bytes += "data";
  put(dataBytes, 4);
  for (const float sample : samples) put(std::lround(sample * 32767), kSampleBytes);
  // Flushing before the test brings out write errors that buffering would hide.
  if (!(std::ofstream(file, std::ios::binary) << bytes).flush())
    throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace orehold::sound
