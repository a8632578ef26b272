#pragma once

#include <cstdint>

namespace orehold {

/// How many times the heap has been asked for memory on this thread so far, through operator new.
std::uint64_t AllocationsSoFar();

}  // namespace orehold
