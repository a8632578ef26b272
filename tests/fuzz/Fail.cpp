/*
 * Prints the message by its length, as a string_view need not end in zero, and aborts.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz/Fuzz.h"

namespace orehold::fuzz {

void Fail(std::string_view what) {
  std::fprintf(stderr, "fuzz target failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace orehold::fuzz
