#pragma once

#include <optional>
#include <string_view>

namespace orehold {

/// The bands that renderers are drawn in, from the back to the front. A member's value is the layer's id.
enum class SortingLayer { Background = -1, Default, Mine, Creature, Effect, Overlay, UI };

std::optional<SortingLayer> SortingLayerNamed(std::string_view name);
std::optional<SortingLayer> SortingLayerWithId(int id);

}  // namespace orehold
