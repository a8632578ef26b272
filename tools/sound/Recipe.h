#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace orehold::sound {

inline constexpr int kSampleRate = 44100;

/// Frequencies that are passed at even intervals during a note.
struct Sweep {
  std::vector<double> hertz;

  /// Glides evenly in pitch; `progress` runs from 0 to 1.
  double At(double progress) const;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Band { Low, Middle, High };

/// One of the oscillators of a layer.
struct Overtone {
  double ratio = 1, gain = 1;
};

/// A slow swing of pitch or loudness.
struct Wobble {
  double hertz = 0, depth = 0;
};

/// Lets one band of frequencies through.
struct Filter {
  Band band = Band::Low;
  Sweep cutoff;
};

/// One sounding of a layer. Times are in seconds.
struct Note {
  double start = 0, duration = 0;
  Sweep pitch;
};

/// An instrument and what it plays.
struct Layer {
  Wave wave = Wave::Sine;
  std::vector<Overtone> overtones{{}};
  double gain = 1;
  double attack = 0.002, release = 0.02;
  std::optional<double> decay;
  Wobble vibrato, tremolo;
  double drive = 0;
  std::vector<Filter> filters;
  double resonance = 0.707;
  std::vector<Note> notes;
};

/// How to make one sound.
struct Recipe {
  double length = 0;
  double peakDecibels = 0;
  bool loop = false;
  double echoDelay = 0, echoFeedback = 0;
  double reverb = 0;
  std::vector<Layer> layers;
};

/// A fault throws with its file and line.
Recipe ReadRecipe(const std::filesystem::path& file);

}  // namespace orehold::sound
