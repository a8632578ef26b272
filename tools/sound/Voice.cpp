/*
 * Plays a single note of a layer into a shared mix. For each block PlayNote works out the pitch,
 * the filter cutoffs and the loudness to reach; for each sample it then sums the overtones,
 * distorts, filters and scales them. Oscillator phases, filter state and loudness carry over from
 * block to block, which keeps the sound free of jumps.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orehold::sound {
namespace {

using std::numbers::pi;

/// Sweeps, wobbles and envelopes are worked out once for this many samples, and loudness is ramped in between.
constexpr std::size_t kBlock = 16;
/// `decay` is the time in which a note falls to this share of its loudness.
constexpr double kDecayed = 0.01;

/// Rounds off the jump of a saw or square, which would otherwise fold back as unrelated tones.
double Rounding(double phase, double step) {
  // At phase 0 this gives -1 and just before phase 1 it nears 1, so Saw passes through 0 on both
  // sides of the jump. Callers keep `step` below 0.5, so the two ranges do not overlap.
  if (phase < step) return -(1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return 0;
}

double Saw(double phase, double step) { return 2 * phase - 1 - Rounding(phase, step); }

double Oscillate(Wave wave, double phase, double step, std::minstd_rand& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(static_cast<float>(2 * pi * phase));
    case Wave::Triangle:
      return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
    case Wave::Square:
      // Two saws half a cycle apart cancel to a flat level: at phase 0.25 this is 0.5 + 0.5 = 1,
      // at 0.75 it is -1.
      return Saw(std::fmod(phase + 0.5, 1.0), step) - Saw(phase, step);
    case Wave::Saw:
      return Saw(phase, step);
    case Wave::Noise:
      break;
  }
  return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
}

/// A state-variable filter, which stays stable while its cutoff moves.
class Resonator {
 public:
  // Leaves `first` and `second` alone, so the filter keeps its state when the cutoff moves between
  // blocks.
  void Tune(double hertz, double resonance) {
    gain = std::tan(pi * hertz / kSampleRate);
    damping = 1 / resonance;
  }

  double Pass(double input, Band band) {
    const double high = (input - (damping + gain) * first - second) / (1 + gain * (gain + damping));
    const double middle = gain * high + first, low = gain * middle + second;
    first = middle + gain * high;
    second = low + gain * middle;
    // The middle band would peak at `resonance`; multiplying by the damping brings its peak to 1.
    return band == Band::Low ? low : band == Band::High ? high : middle * damping;
  }

 private:
  double gain = 0, damping = 0, first = 0, second = 0;
};

double Ramp(double progress) { return 0.5 - 0.5 * std::cos(pi * std::clamp(progress, 0.0, 1.0)); }

// The attack and release ramps are multiplied, so a note shorter than its attack fades from the
// level it has reached. Decay starts after the attack: with 0.01 and 0.5 seconds, the share is
// 0.01 at 0.51 seconds.
double Loudness(const Layer& layer, const Note& note, double time) {
  const double decay = layer.decay ? std::pow(kDecayed, std::max(time - layer.attack, 0.0) / *layer.decay) : 1;
  const double tremolo = 1 - layer.tremolo.depth * (0.5 - 0.5 * std::cos(2 * pi * layer.tremolo.hertz * time));
  return layer.gain * Ramp(time / layer.attack) * decay * tremolo * Ramp(1 - (time - note.duration) / layer.release);
}

}  // namespace

void PlayNote(const Layer& layer, const Note& note, std::minstd_rand& noise, std::span<float> mix) {
  const auto count = std::min(mix.size(), static_cast<std::size_t>((note.duration + layer.release) * kSampleRate));
  std::vector<double> phases(layer.overtones.size());
  std::vector<Resonator> resonators(layer.filters.size());
  double loudness = 0;
  for (std::size_t block = 0; block < count; block += kBlock) {
    // Takes the time at the end of the block, since `rise` leads the loudness there in even steps
    // from where it stands.
    const double time = static_cast<double>(block + kBlock) / kSampleRate, progress = time / note.duration;
    const double bend = layer.vibrato.depth * std::sin(2 * pi * layer.vibrato.hertz * time);
    // Vibrato depth is in semitones, so a bend of 12 doubles the frequency. The result is in
    // cycles per sample.
    const double baseStep = note.pitch.At(progress) * std::exp2(bend / 12) / kSampleRate;
    const double rise = (Loudness(layer, note, time) - loudness) / kBlock;
    for (std::size_t f = 0; f < resonators.size(); ++f)
      resonators[f].Tune(layer.filters[f].cutoff.At(progress), layer.resonance);

    for (float& out : mix.subspan(block, std::min(kBlock, count - block))) {
      double sample = 0;
      for (std::size_t o = 0; o < phases.size(); ++o) {
        const double step = baseStep * layer.overtones[o].ratio;
        // An overtone at or above half the sample rate would fold back as a false lower tone, so
        // it is left out.
        if (step >= 0.5) continue;
        sample += layer.overtones[o].gain * Oscillate(layer.wave, phases[o], step, noise);
        // Keeps the phase from 0 up to 1, as the oscillators expect.
        phases[o] += phases[o] + step < 1 ? step : step - 1;
      }
      // Distortion comes before the filters, so they also shape the harmonics it adds.
      if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
      for (std::size_t f = 0; f < resonators.size(); ++f) sample = resonators[f].Pass(sample, layer.filters[f].band);
      out += static_cast<float>(sample * loudness);
      loudness += rise;
    }
  }
}

}  // namespace orehold::sound
