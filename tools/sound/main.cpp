/*
 * Renders one recipe file to a WAV file, returning 1 with a message on failure and 2 on wrong
 * usage.
 */
#include <fmt/format.h>

#include "Synthesise.h"

int main(int argc, char** argv) {
  using namespace orehold::sound;
  if (argc != 3) {
    fmt::print(stderr, "usage: pack-sound RECIPE.yaml OUTPUT.wav\n");
    return 2;
  }
  try {
    WriteWav(Synthesise(ReadRecipe(argv[1])), argv[2]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
