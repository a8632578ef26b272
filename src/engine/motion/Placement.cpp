/*
 * Climbs from the given node towards the root; a null node counts as the world.
 */
#include "engine/motion/Placement.h"

#include "engine/scene/RectTransform.h"

namespace orehold {

float PixelLengthIn(const Node* space) {
  for (; space; space = space->Parent().Get()) {
    if (space->GetRect()) return 1;
  }
  return 1 / kPixelsPerUnit;
}

}  // namespace orehold
