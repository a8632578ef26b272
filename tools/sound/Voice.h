#pragma once

#include <random>
#include <span>

#include "Recipe.h"

namespace orehold::sound {

/// Adds one note of a layer to `mix`, which starts where the note does. What does not fit is left out.
void PlayNote(const Layer& layer, const Note& note, std::minstd_rand& noise, std::span<float> mix);

}  // namespace orehold::sound
