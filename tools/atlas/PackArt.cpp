/*
 * Builds the atlas from the sheets, making again only what the cache lacks. Drawings, sprites and
 * pieces share one index, so piece i on a page is drawing i and sprite i. Render cuts the sprites
 * out of rasterised strips, LayOutPages places them, and each page is drawn into the cache and
 * copied to the output. Cache files are named by a hash of their recipe, so a changed input leads
 * to a new name, and files no longer in use are cleared away near the end.
 */
#include "PackArt.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "PageLayout.h"
#include "Strip.h"

namespace orehold::atlas {
namespace {

namespace fs = std::filesystem;

/// A drawing's pixels, and the area of them that goes on a page.
struct Sprite {
  fs::path strip;
  std::size_t hash = 0;
  Image image;
  PixelRect kept;
};

/// Of several failures the one with the lowest index is thrown, so the same art always gives the same message.
template <class Work>
void InParallel(std::size_t count, const Work& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers;
  while (workers.size() < std::max(1u, std::thread::hardware_concurrency())) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < count; i = next++) {
        try {
          work(i);
        } catch (...) {
          // An exception that left the thread would end the program, so it is kept in the slot of
          // its job, and the remaining jobs still run.
          failures[i] = std::current_exception();
        }
      }
    });
  }
  // Destroying the threads joins them, so that no job is still writing when the failures are read.
  workers.clear();
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

/// Strips are kept as PNG, pages in the game's own format.
fs::path Cached(const fs::path& cache, const std::string& recipe, std::string_view extension) {
  return cache / fmt::format("{:016x}{}", std::hash<std::string>()(recipe), extension);
}

// Whole paths are compared, so the wanted ones must start with the folder just as it is given
// here. Files with other extensions, such as index.txt, stay.
void RemovePicturesBut(const std::set<fs::path>& wanted, const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::path extension = entry.path().extension();
    if ((extension == ".png" || extension == ".page") && !wanted.contains(entry.path())) fs::remove(entry.path());
  }
}

// Each line is a group of patterns separated by spaces, with a comment after #. A blank line gives
// a group that matches nothing, and a missing file gives no groups, which leaves the pieces to be
// grouped by sheet.
std::vector<Group> ReadGroups(const fs::path& file) {
  std::vector<Group> groups;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    groups.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
  }
  return groups;
}

Sprite Cut(const Drawing& drawing, Image image, const fs::path& strip) {
  const PixelRect visible = image.VisibleBounds();
  if (visible.w == 0) {
    throw std::runtime_error(fmt::format("{}: {} draws nothing inside its box", drawing.where, drawing.path));
  }
  // A sprite with borders keeps its full picture, because the borders are measured from the edges
  // of its box.
  const PixelRect kept = std::ranges::max(drawing.border) > 0 ? image.Bounds() : visible;
  return {strip, std::hash<std::string>()(drawing.svg), std::move(image), kept};
}

std::vector<Sprite> Render(const std::vector<Drawing>& drawings, const fs::path& cache, PackReport& report) {
  std::vector<Sprite> sprites(drawings.size());
  const auto strips = LineUp(drawings);
  std::atomic<int> rendered = 0;
  InParallel(strips.size(), [&](std::size_t s) {
    const Strip& strip = strips[s];
    const fs::path file = Cached(cache, strip.svg, ".png");
    if (!fs::exists(file)) {
      Rasterise(strip, file);
      rendered += static_cast<int>(strip.cells.size());
    }
    const Image image = Image::Load(file);
    for (const auto& [i, area] : strip.cells) sprites[i] = Cut(drawings[i], image.Cropped(area), file);
  });
  report.sprites = static_cast<int>(sprites.size());
  report.spritesRendered = rendered;
  return sprites;
}

// Names the strip, content and place of each sprite. If a new input to DrawPage were left out
// here, an outdated page would pass for the new one. The white square needs no mention, as
// OpenPage puts it at the same spot on each page.
std::string Recipe(const PageLayout& page, const std::vector<Sprite>& sprites) {
  std::string recipe = fmt::format("{} {}", page.width, page.height);
  for (const auto& [piece, rect] : page.places) {
    recipe += fmt::format(" {} {} {} {} {} {}", sprites[piece].strip.stem().string(), sprites[piece].hash, rect.x,
                          rect.y, rect.w, rect.h);
  }
  return recipe;
}

void DrawPage(const PageLayout& page, const std::vector<Sprite>& sprites, const fs::path& file) {
  Image image(page.width, page.height);
  const Image white(kWhiteSize, kWhiteSize, {255, 255, 255, 255});
  image.Paste(white, white.Bounds(), page.white.x, page.white.y, kExtrusion);
  for (const auto& [piece, rect] : page.places) {
    image.Paste(sprites[piece].image, sprites[piece].kept, rect.x, rect.y, kExtrusion);
  }
  // The page gets its final name only when it is complete, since PackArt takes a file of that name
  // for a finished page.
  const fs::path partial = file.string() + ".tmp";
  image.SavePage(partial);
  fs::rename(partial, file);
}

// With a box from x -10, 20 wide, and 40 columns of pixels, a column measures 0.5; keeping 30
// columns from column 4 on gives x -8 and width 15. The scale comes from the picture and not from
// data-density, because the size in pixels was rounded.
Box Trimmed(const Box& box, const Sprite& sprite) {
  const double perColumn = box.w / sprite.image.Bounds().w, perRow = box.h / sprite.image.Bounds().h;
  return {box.x + sprite.kept.x * perColumn, box.y + sprite.kept.y * perRow, sprite.kept.w * perColumn,
          sprite.kept.h * perRow};
}

void WriteIndex(const std::vector<PageLayout>& pages, const std::vector<Drawing>& drawings,
                const std::vector<Sprite>& sprites, const fs::path& file) {
  std::map<std::string, std::string> lines;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const auto add = [&](const std::string& path, const PixelRect& rect, const Box& box, const Box& trim,
                         const std::array<double, 4>& border) {
      const std::array measures{box.x, box.y, box.w, box.h, trim.x, trim.y, trim.w, trim.h};
      lines[path] = fmt::format("{} {} {} {} {} {} {:g} {:g}\n", path, page, rect.x, rect.y, rect.w, rect.h,
                                fmt::join(measures, " "), fmt::join(border, " "));
    };
    const Box white{-kWhiteSize / 2.0, -kWhiteSize / 2.0, kWhiteSize, kWhiteSize};
    add(fmt::format("white/{}", page), pages[page].white, white, white, {});
    for (const auto& [piece, rect] : pages[page].places) {
      const Drawing& drawing = drawings[piece];
      add(drawing.path, rect, drawing.box, Trimmed(drawing.box, sprites[piece]), drawing.border);
    }
  }
  std::ofstream index(file);
  for (const auto& [path, line] : lines) index << line;
  if (!index.flush()) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

}  // namespace

PackReport PackArt(const fs::path& art, const fs::path& output, const fs::path& cache) {
  fs::create_directories(output);
  fs::create_directories(cache);
  PackReport report;
  const auto drawings = ReadDrawings(art);
  const auto sprites = Render(drawings, cache, report);

  std::vector<Piece> pieces;
  std::set<fs::path> inUse;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    pieces.push_back({drawings[i].path, sprites[i].kept.w, sprites[i].kept.h});
    inUse.insert(sprites[i].strip);
  }
  const auto pages = LayOutPages(pieces, ReadGroups(art / "pages.txt"));

  std::vector<fs::path> cachedPages, outputPages;
  for (const PageLayout& page : pages) {
    outputPages.push_back(output / fmt::format("{}.page", outputPages.size()));
    cachedPages.push_back(Cached(cache, Recipe(page, sprites), ".page"));
    // Counted before the parallel part, so a plain int is enough.
    if (!fs::exists(cachedPages.back())) ++report.pagesDrawn;
  }
  InParallel(pages.size(), [&](std::size_t i) {
    if (!fs::exists(cachedPages[i])) DrawPage(pages[i], sprites, cachedPages[i]);
    fs::copy_file(cachedPages[i], outputPages[i], fs::copy_options::overwrite_existing);
  });
  report.pages = static_cast<int>(pages.size());

  // Clearing up waits until the pages are done, so a run that throws earlier removes nothing. In
  // the output it drops the surplus pages when there are fewer than last time.
  inUse.insert(cachedPages.begin(), cachedPages.end());
  RemovePicturesBut(inUse, cache);
  RemovePicturesBut({outputPages.begin(), outputPages.end()}, output);
  WriteIndex(pages, drawings, sprites, output / "index.txt");
  return report;
}

}  // namespace orehold::atlas
