/*
 * Synthesises sounds from YAML recipes and measures the samples. The game's own recipes are
 * checked for loudness and for clicks at their ends, while small recipes written on the spot check
 * pitch, timing, loops and fault messages. The helpers reduce a stretch of samples to one number:
 * its peak, its largest jump or its frequency.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "sound/Synthesise.h"
#include "support/Folders.h"

namespace orehold::sound {
namespace {

namespace fs = std::filesystem;

Recipe RecipeOf(const std::string& text) {
  const TemporaryFolder folder;
  folder.Write("recipe.yaml", text);
  return ReadRecipe(folder.Path() + "/recipe.yaml");
}

float Peak(std::span<const float> samples) { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

// adjacent_difference copies the first sample unchanged into the first place, so that entry is
// left out; it is no step.
float SteepestStep(std::span<const float> samples) {
  std::vector<float> steps(samples.size());
  std::adjacent_difference(samples.begin(), samples.end(), steps.begin());
  return Peak(std::span(steps).subspan(1));
}

std::span<const float> Between(const std::vector<float>& samples, double from, double to) {
  return std::span(samples).subspan(static_cast<std::size_t>(from * kSampleRate),
                                    static_cast<std::size_t>((to - from) * kSampleRate));
}

// Counts how often the wave rises through zero and divides by the stretch's duration. One rise
// more or less shifts the result by 1 Hz over a second and by 2 Hz over half a second, hence the
// tolerances in the tests.
double Hertz(std::span<const float> samples) {
  int rises = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return rises * kSampleRate / static_cast<double>(samples.size());
}

TEST(PackSound, NoSoundOfTheGameClipsOrClicks) {
  for (const auto& entry : fs::directory_iterator(OREHOLD_SOUND_RECIPES)) {
    SCOPED_TRACE(entry.path().filename().string());
    const Recipe recipe = ReadRecipe(entry.path());
    const auto samples = Synthesise(recipe);
    const std::span all(samples);
    const float peak = Peak(all);
    EXPECT_LT(peak, 0.9f);
    EXPECT_GT(peak, 0.05f);
    // The mean must be near zero, so that the sound does not sit off centre.
    EXPECT_NEAR(std::accumulate(all.begin(), all.end(), 0.0) / static_cast<double>(all.size()), 0, 0.001);
    if (recipe.loop) {
      // A loop's last sample is followed by its first, so that jump may be no larger than the
      // steps close to either end. Other sounds must instead begin and end near silence.
      EXPECT_LE(std::abs(all.front() - all.back()), std::max(SteepestStep(all.first(64)), SteepestStep(all.last(64))));
    } else {
      EXPECT_LT(Peak(all.first(3)), 0.02f * peak);
      EXPECT_LT(Peak(all.last(kSampleRate / 500)), 0.02f * peak);
    }
  }
}

TEST(PackSound, PlaysATuneInTimeAndInPitchWithoutEdges) {
  const auto samples =
      Synthesise(RecipeOf("{length: 3, peak: -6, layers: [{wave: sine, step: 0.5, notes: 'A4:2 - C#5'}]}"));
  EXPECT_NEAR(Peak(samples), 0.501, 0.001);
  EXPECT_NEAR(Hertz(Between(samples, 0, 1)), 440, 2);
  EXPECT_LT(Peak(Between(samples, 1.1, 1.49)), 0.001);
  EXPECT_NEAR(Hertz(Between(samples, 1.5, 2)), 554, 3);
  EXPECT_LT(SteepestStep(samples), 0.045f) << "steeper than a 554 Hz sine of this loudness";
}

TEST(PackSound, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
  const auto samples = Synthesise(
      RecipeOf("{length: 1, peak: -6, loop: true, layers: [{wave: sine, pitch: 301, at: 0.75, hold: 0.5}]}"));
  EXPECT_EQ(std::ssize(samples), kSampleRate);
  EXPECT_GT(Peak(Between(samples, 0, 0.2)), 0.45f);
  EXPECT_NEAR(samples.front(), samples.back(), 0.025);
}

TEST(PackSound, FaultsNameTheirFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{wave: hum}", "expected one of sine"},
      {"{pitch: 440}", "'wave' is missing"},
      {"{wave: sine, colour: 3}", "unknown key 'colour'"},
      {"{wave: sine, attack: 0}", "expected a number from 0.001"},
      {"{wave: sine, lowpass: [300, high]}", "expected a number"},
      {"{wave: sine, step: 0.1, notes: H4}", "expected a note"},
      {"{wave: sine, step: 0.1, notes: C4 D4 | E4 |}", "a bar has 1 steps"},
      {"{wave: sine, step: 0.6, notes: C4 D4 E4}", "a note starts after the end"},
  };
  for (const auto& [layer, message] : cases) {
    try {
      RecipeOf(fmt::format("length: 1\npeak: -6\nlayers:\n  - {}\n", layer));
      ADD_FAILURE() << "accepted " << layer;
    } catch (const std::runtime_error& error) {
      EXPECT_PRED_FORMAT2(testing::IsSubstring, fmt::format("recipe.yaml:4: {}", message), error.what());
    }
  }
}

}  // namespace
}  // namespace orehold::sound
