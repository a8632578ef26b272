/*
 * Turns a YAML description of a sound into a Recipe, checking values as it reads them. Read
 * handles the top level and passes each entry of `layers` to ReadLayer, which leaves timing to
 * ReadNotes and ReadTune; these lay the notes out in seconds from the start of the sound. The
 * limits given to Number also protect the synthesis, which divides by many of these values. A
 * fault is thrown as a YAML exception that carries its place, and ReadRecipe turns that into a
 * runtime error.
 */
#include "Recipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace orehold::sound {
namespace {

// The shortest ramp keeps attack, decay, release and hold above zero, since the envelope divides
// by them. The highest frequency stays below half the sample rate, 22050 Hz, where the tangent in
// Resonator::Tune would blow up.
constexpr double kLongest = 600, kShortestRamp = 0.001, kHighest = 18000;

[[noreturn]] void Fail(const YAML::Node& node, const std::string& message) {
  throw YAML::Exception(node.Mark(), message);
}

// Unknown keys are refused, so a misspelt optional key fails instead of quietly leaving its
// default in place.
void ExpectKeys(const YAML::Node& map, std::initializer_list<std::string_view> required,
                std::initializer_list<std::string_view> optional) {
  if (!map.IsMap()) Fail(map, "expected a map");
  for (const auto& entry : map) {
    const std::string& key = entry.first.Scalar();
    if (std::ranges::count(required, key) + std::ranges::count(optional, key) > 0) continue;
    Fail(entry.first, fmt::format("unknown key '{}'; expected one of {}, {}", key, fmt::join(required, ", "),
                                  fmt::join(optional, ", ")));
  }
  for (const auto key : required) {
    if (!map[std::string(key)]) Fail(map, fmt::format("'{}' is missing", key));
  }
}

// The whole text must be a number: "12ms" leaves characters over and gives nothing. from_chars
// also accepts "inf" and "nan", hence the check for a finite value.
std::optional<double> Parsed(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Both limits are allowed values. A list or map has an empty scalar, so it fails here too.
double Number(const YAML::Node& node, double lowest, double highest) {
  const auto number = Parsed(node.Scalar());
  if (!number || *number < lowest || *number > highest) {
    Fail(node, fmt::format("expected a number from {} to {}", lowest, highest));
  }
  return *number;
}

// A single number becomes a list of one. An empty list is sent to Number, which rejects it, so the
// result has at least one element, as Sweep::At needs.
std::vector<double> Numbers(const YAML::Node& node, double lowest, double highest) {
  if (node.size() == 0 || !node.IsSequence()) return {Number(node, lowest, highest)};
  std::vector<double> numbers;
  for (const auto& item : node) numbers.push_back(Number(item, lowest, highest));
  return numbers;
}

std::pair<double, double> Pair(const YAML::Node& node, double highestFirst, double highestSecond) {
  if (!node.IsSequence() || node.size() != 2) Fail(node, "expected two numbers");
  return {Number(node[0], 0, highestFirst), Number(node[1], 0, highestSecond)};
}

// A missing key gives zero depth, which leaves the sound unchanged. Depth counts semitones for
// vibrato and a share of the loudness for tremolo.
Wobble ReadWobble(const YAML::Node& node, double deepest) {
  if (!node) return {};
  const auto [hertz, depth] = Pair(node, 1000, deepest);
  return {hertz, depth};
}

// The position in this list is cast to Wave, so the names must keep the order of the enum:
// "square" is at index 2, as is Wave::Square.
Wave ReadWave(const YAML::Node& node) {
  constexpr std::array<std::string_view, 5> kNames = {"sine", "triangle", "square", "saw", "noise"};
  const auto found = std::ranges::find(kNames, node.Scalar());
  if (found == kNames.end()) Fail(node, fmt::format("expected one of {}", fmt::join(kNames, ", ")));
  return static_cast<Wave>(found - kNames.begin());
}

double NotePitch(const YAML::Node& where, std::string_view name) {
  // A letter's position in this string is its distance in semitones above C, the blanks standing
  // for the sharps: C is 0, F is 5, A is 9.
  const auto letter = name.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(name.front());
  const bool sharp = name.size() == 3 && name[1] == '#', flat = name.size() == 3 && name[1] == 'b';
  const auto octave = letter == std::string_view::npos ? std::nullopt : Parsed(name.substr(sharp || flat ? 2 : 1));
  if (!octave || *octave < 0 || *octave > 8) Fail(where, fmt::format("expected a note such as F#4, found '{}'", name));
  // Counts semitones from A4 at 440 Hz. F#4 gives (5 - 9 + 1) / 12 = -0.25 octaves, about 370 Hz.
  return 440 * std::exp2(*octave - 4 + (static_cast<double>(letter) - 9 + sharp - flat) / 12);
}

/// The notes of a tune, and how long it lasts.
std::pair<std::vector<Note>, double> ReadTune(const YAML::Node& node, double step, const Sweep& ownPitch) {
  std::vector<Note> notes;
  double steps = 0, barStart = 0;
  std::optional<double> barLength;
  std::istringstream words(node.Scalar());
  for (std::string word; words >> word;) {
    if (word == "|") {
      // The first bar line sets the length that later bars must match. The tolerance absorbs
      // rounding when fractional steps are summed; steps after the last bar line are not checked.
      if (!barLength) barLength = steps;
      if (std::abs(steps - barStart - *barLength) > 1e-6) {
        Fail(node, fmt::format("a bar has {} steps, the first has {}", steps - barStart, *barLength));
      }
      barStart = steps;
      continue;
    }
    // "C4+E4:2" starts both notes together and holds them for two steps; without a colon the
    // length is one step.
    const auto colon = word.find(':');
    const auto count = colon == std::string::npos ? 1 : Parsed(word.substr(colon + 1));
    if (!count || *count <= 0 || *count * step > kLongest) Fail(node, fmt::format("'{}' has no proper length", word));
    std::istringstream chord(word.substr(0, colon));
    for (std::string name; std::getline(chord, name, '+');) {
      // A rest adds no note but still moves time on below. An "x" plays the layer's own pitch,
      // sweep included.
      if (name != "-")
        notes.push_back({steps * step, *count * step, name == "x" ? ownPitch : Sweep{{NotePitch(node, name)}}});
    }
    steps += *count;
  }
  return {notes, steps * step};
}

// Plays the tune `repeat` times from each time in `at`: a tune of 2 seconds with `at` [0, 4] and
// `repeat` 2 starts at 0, 2, 4 and 6. Without `notes` the tune is one note as long as the sound,
// so a second round would start at the end and fail.
std::vector<Note> ReadNotes(const YAML::Node& node, double length) {
  const Sweep pitch{node["pitch"] ? Numbers(node["pitch"], 1, kHighest) : std::vector{440.0}};
  if (node["notes"] && !node["step"]) Fail(node, "'notes' needs a 'step'");
  const auto [tune, span] = node["notes"]
                                ? ReadTune(node["notes"], Number(node["step"], kShortestRamp, kLongest), pitch)
                                : std::pair{std::vector<Note>{{0, length, pitch}}, length};
  const double repeats = node["repeat"] ? Number(node["repeat"], 1, 1000) : 1;
  std::vector<Note> notes;
  for (const double at : node["at"] ? Numbers(node["at"], 0, length) : std::vector{0.0}) {
    for (int round = 0; round < repeats; ++round) {
      for (Note note : tune) {
        note.start += at + round * span;
        // Synthesise uses the start as an offset into its buffer, so it must lie within the sound.
        // The note may still ring past the end.
        if (note.start >= length) Fail(node, "a note starts after the end of the sound");
        // Changes how long each note sounds, not when the next one starts.
        if (node["hold"]) note.duration = Number(node["hold"], kShortestRamp, kLongest);
        notes.push_back(note);
      }
    }
  }
  return notes;
}

Layer ReadLayer(const YAML::Node& node, double length) {
  ExpectKeys(node, {"wave"},
             {"pitch", "overtones", "gain", "at", "hold", "attack", "decay", "release", "notes", "step", "repeat",
              "vibrato", "tremolo", "drive", "lowpass", "bandpass", "highpass", "resonance"});
  Layer layer;
  layer.wave = ReadWave(node["wave"]);
  // Entries join the default overtone of ratio 1 and gain 1, so [2, 0.5] adds the octave at half
  // strength to the fundamental.
  for (const auto& overtone : node["overtones"]) {
    const auto [ratio, gain] = Pair(overtone, 64, 4);
    layer.overtones.push_back({ratio, gain});
  }
  if (node["gain"]) layer.gain = Number(node["gain"], 0, 16);
  if (node["attack"]) layer.attack = Number(node["attack"], kShortestRamp, kLongest);
  if (node["decay"]) layer.decay = Number(node["decay"], kShortestRamp, kLongest);
  if (node["release"]) layer.release = Number(node["release"], kShortestRamp, kLongest);
  if (node["drive"]) layer.drive = Number(node["drive"], 0, 50);
  if (node["resonance"]) layer.resonance = Number(node["resonance"], 0.3, 30);
  layer.vibrato = ReadWobble(node["vibrato"], 24);
  layer.tremolo = ReadWobble(node["tremolo"], 1);
  // PlayNote runs the filters in this order, whatever the order of the keys in the file.
  for (const auto& [key, band] :
       {std::pair{"lowpass", Band::Low}, {"bandpass", Band::Middle}, {"highpass", Band::High}}) {
    if (node[key]) layer.filters.push_back({band, {Numbers(node[key], 10, kHighest)}});
  }
  layer.notes = ReadNotes(node, length);
  return layer;
}

Recipe Read(const YAML::Node& node) {
  ExpectKeys(node, {"length", "peak", "layers"}, {"loop", "echo", "reverb"});
  Recipe recipe;
  recipe.length = Number(node["length"], 0.02, kLongest);
  // A peak of at most -1 dB keeps samples within the 16-bit range that WriteWav writes.
  recipe.peakDecibels = Number(node["peak"], -60, -1);
  recipe.loop = node["loop"] && node["loop"].as<bool>();
  // Feedback stays below 1 so that the repeats die away.
  if (node["echo"]) std::tie(recipe.echoDelay, recipe.echoFeedback) = Pair(node["echo"], 1, 0.7);
  if (node["reverb"]) recipe.reverb = Number(node["reverb"], 0, 1);
  if (!node["layers"].IsSequence()) Fail(node["layers"], "expected a list of layers");
  for (const auto& layer : node["layers"]) recipe.layers.push_back(ReadLayer(layer, recipe.length));
  return recipe;
}

}  // namespace

// Interpolates by ratio, so equal times cover equal musical intervals: with 100, 200 and 400 Hz,
// progress 0.25 gives position 0.5 and about 141 Hz. Progress beyond 1, as during a release, holds
// the last frequency.
double Sweep::At(double progress) const {
  const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(hertz.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  if (index + 1 >= hertz.size()) return hertz.back();
  return hertz[index] * std::pow(hertz[index + 1] / hertz[index], position - static_cast<double>(index));
}

Recipe ReadRecipe(const std::filesystem::path& file) {
  try {
    return Read(YAML::LoadFile(file.string()));
  } catch (const YAML::Exception& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), std::max(error.mark.line, 0) + 1, error.msg));
  }
}

}  // namespace orehold::sound
