/*
 * Finds a sorting layer by name or id among the registered enum members, with nullopt for no
 * match.
 */
#include "engine/drawing/SortingLayer.h"

#include "engine/types/TypeBuilder.h"

namespace orehold {

OREHOLD_ENUM(SortingLayer, Background, Default, Mine, Creature, Effect, Overlay, UI);

std::optional<SortingLayer> SortingLayerNamed(std::string_view name) {
  for (const EnumMember& member : TypeOf<SortingLayer>().members) {
    if (member.name == name) return static_cast<SortingLayer>(member.value);
  }
  return std::nullopt;
}

std::optional<SortingLayer> SortingLayerWithId(int id) {
  const auto layer = static_cast<SortingLayer>(id);
  // The cast accepts any int, so the name is the check: 9 has none and is refused.
  return EnumName(layer).empty() ? std::nullopt : std::optional(layer);
}

}  // namespace orehold
