/*
 * Runs the packing on the three folders given and prints its counts; exits with 2 on a wrong
 * argument count and 1 on an exception, whose message goes to stderr.
 */
#include <fmt/format.h>

#include "PackArt.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: pack-art ART_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n");
    return 2;
  }
  try {
    const auto report = orehold::atlas::PackArt(argv[1], argv[2], argv[3]);
    fmt::print("{} sprites ({} new) on {} pages ({} new)\n", report.sprites, report.spritesRendered, report.pages,
               report.pagesDrawn);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
