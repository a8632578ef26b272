#pragma once

#include <iosfwd>

#include "playtest/Harness.h"

namespace orehold {

/// Answers each line of `in` with a line of JSON on `out`, until `quit` or the end of the input.
void RunShell(Harness& game, std::istream& in, std::ostream& out);

}  // namespace orehold
