/*
 * Packs drawings into wide SVG documents and has rsvg-convert turn such a document into a PNG.
 * LineUp walks the drawings once, in order, and each cell keeps its drawing's index and the place
 * where it was put. Rasterise blocks until the renderer ends and throws if it cannot start or
 * fails.
 */
#include "Strip.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace orehold::atlas {
namespace {

// The renderer makes a surface of the whole picture for every see-through group, so large strips are slow again.
constexpr int kStripArea = 400'000;
constexpr int kStripWidth = 8192;

// The part of the path before its first slash, or the whole path without one; the view points into
// the drawing.
std::string_view SheetOf(const Drawing& drawing) {
  return std::string_view(drawing.path).substr(0, drawing.path.find('/'));
}

}  // namespace

std::vector<Strip> LineUp(const std::vector<Drawing>& drawings) {
  std::vector<Strip> strips;
  for (std::size_t next = 0; next < drawings.size();) {
    const Drawing& first = drawings[next];
    Strip& strip = strips.emplace_back();
    int width = 0, height = 0;
    std::string body;
    for (; next < drawings.size() && SheetOf(drawings[next]) == SheetOf(first); ++next) {
      const Drawing& drawing = drawings[next];
      const int wider = width + drawing.width, taller = std::max(height, drawing.height);
      // The first drawing goes in whatever its size, so the outer loop moves on. Of three drawings
      // 300 wide and 500 high, two make 300,000 and fit; the third would make 450,000 and opens a
      // new strip.
      if (width > 0 && (wider > kStripWidth || wider * taller > kStripArea)) break;
      strip.cells.push_back({next, {width, 0, drawing.width, drawing.height}});
      body += fmt::format(R"svg(<g transform="translate({})">{}</g>)svg", width, drawing.svg);
      width = wider;
      height = taller;
    }
    strip.where = first.where;
    strip.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                            R"(width="{}" height="{}">{}</svg>)",
                            width, height, body);
  }
  return strips;
}

void Rasterise(const Strip& strip, const std::filesystem::path& png) {
  std::string program = "rsvg-convert", option = "-o";
  std::string source = png.string() + ".svg", partial = png.string() + ".tmp";
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the renderer reads it.
  std::ofstream(source) << strip.svg;

  const std::array<char*, 5> arguments = {program.data(), option.data(), partial.data(), source.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("rsvg-convert cannot be started; it comes with the package librsvg2-bin");
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(
        fmt::format("{}: rsvg-convert failed on this sprite or one beside it in {}", strip.where, source));
  }
  // Reached only on success; after a failure the source stays, as the error names it.
  std::filesystem::remove(source);
  std::filesystem::rename(partial, png);
}

}  // namespace orehold::atlas
