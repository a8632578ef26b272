#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Each fuzz target is one program with the two entry points that libFuzzer knows; Driver.cpp calls them over a corpus
// and over seeded mutations of it.

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace orehold::fuzz {

/// Ends the program with this message, so that the input at hand is kept as one that fails.
[[noreturn]] void Fail(std::string_view what);

inline void Expect(bool condition, std::string_view what) {
  if (!condition) Fail(what);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace orehold::fuzz
