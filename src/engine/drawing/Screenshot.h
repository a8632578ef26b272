#pragma once

#include <string>

#include "engine/drawing/Picture.h"

namespace orehold {

class DrawList;

enum class WithGuides : bool { No, Yes };

/// Pictures of the running game as it stands, on any host.
namespace Screenshot {

/// Throws when the machine cannot draw.
Picture Take(WithGuides guides = WithGuides::No);
void Save(const std::string& pngFile, WithGuides guides = WithGuides::No);
/// All of the game's own work for a drawn frame, and none of the driver's. The list lasts until the next one is built.
const DrawList& BuildDrawList(WithGuides guides = WithGuides::No);

}  // namespace Screenshot
}  // namespace orehold
