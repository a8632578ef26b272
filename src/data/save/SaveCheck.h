#pragma once

#include "engine/storage/KeyValueFile.h"

namespace orehold {

/// Throws UnusableSave, naming the key, for a save that the game cannot start from: a key of the wrong kind, a gold
/// text that is no decimal integer, or a value that would make a table lookup fail.
void CheckSave(const KeyValueFile& save);

}  // namespace orehold
