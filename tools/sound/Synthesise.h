#pragma once

#include <span>

#include "Recipe.h"

namespace orehold::sound {

/// The sound as mono samples from -1 to 1, the same every time. It starts and ends in silence, unless it is a loop:
/// then whatever rings on past the end is heard at the start.
std::vector<float> Synthesise(const Recipe& recipe);

/// Writes 16-bit mono.
void WriteWav(std::span<const float> samples, const std::filesystem::path& file);

}  // namespace orehold::sound
