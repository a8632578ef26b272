/*
 * Packs small SVG sheets into atlas pages and checks the pixels, the index and the faults that
 * come out. The fixture writes sheets into a temporary folder, packs them and reads the index
 * back, after which single pixels can be looked up by sprite path. Two tests write page files
 * directly and read them back in bands of rows. The last one lays out rectangles alone, with no
 * drawing.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "atlas/PackArt.h"
#include "atlas/PageLayout.h"
#include "engine/drawing/PageFile.h"
#include "engine/types/Data.h"
#include "support/Folders.h"

namespace orehold::atlas {
namespace {

namespace fs = std::filesystem;

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kInk{0x3A, 0x20, 0x14, 255};

class PackArtTest : public testing::Test {
 protected:
  struct Entry {
    int page = 0;
    PixelRect rect;
    std::string measures;
  };

  /// The definitions start on line 2.
  void WriteSheet(const std::string& name, const std::string& definitions) const {
    std::ofstream(folder / (name + ".svg")) << "<svg><defs>\n" << definitions << "\n</defs></svg>";
  }

  // Sheets, output and cache share the temporary folder, so a second call in the same test meets
  // the results of the first. The index is rebuilt on each call, and sprites that are gone do not
  // linger in it.
  PackReport Pack() {
    const auto report = PackArt(folder, folder / "out", folder / "cache");
    index.clear();
    std::ifstream lines(folder / "out/index.txt");
    for (std::string path; lines >> path;) {
      // A line holds the path, the page, four numbers for the rectangle, and then the measures,
      // which are kept as text. Skipping the blank before getline keeps it out of the measures.
      auto& [page, rect, measures] = index[path];
      std::getline(lines >> page >> rect.x >> rect.y >> rect.w >> rect.h >> std::ws, measures);
    }
    return report;
  }

  /// As the game reads it.
  Pixel At(const std::string& path, int x, int y) const {
    // x and y count from the sprite's corner on the page and may lie outside its rectangle, which
    // is how the tests look at the pixels around a sprite. A path that is not in the index throws.
    const Entry& entry = index.at(path);
    const auto page = orehold::Picture::Load((folder / "out" / fmt::format("{}.page", entry.page)).string());
    const orehold::Pixel pixel = page.At(entry.rect.x + x, entry.rect.y + y);
    return {pixel.r, pixel.g, pixel.b, pixel.a};
  }

  TemporaryFolder temporary;
  fs::path folder = temporary.Path();
  std::map<std::string, Entry> index;
};

TEST_F(PackArtTest, TrimsPlainSpritesAndKeepsSlicedOnesWhole) {
  // The measures are the box, the part that is kept, and the border. The shape spans -4 to 8 and
  // -10 to -4; with one clear pixel on each side that gives -5 -11 14 8. At density 0.5 a pixel is
  // two units, so the kept part grows to -6 -12 16 10 and takes 16 * 0.5 = 8 pixels across.
  WriteSheet("A", R"(<rect id="shape" x="-4" y="-10" width="12" height="6" fill="red" stroke="none"/>
    <g id="plain" data-box="-20 -20 40 40"><use href="#shape"/></g>
    <g id="coarse" data-like="plain" data-density="0.5"/>
    <g id="sliced" data-like="plain" data-border="1 2 3 4"/>)");
  Pack();
  EXPECT_EQ(index.at("A/plain").measures, "-20 -20 40 40 -5 -11 14 8 0 0 0 0");
  EXPECT_EQ(index.at("A/coarse").measures, "-20 -20 40 40 -6 -12 16 10 0 0 0 0");
  EXPECT_EQ(index.at("A/coarse").rect.w, 8);
  // A sprite with a border keeps its whole box, clear margins included.
  EXPECT_EQ(index.at("A/sliced").measures, "-20 -20 40 40 -20 -20 40 40 1 2 3 4");
  EXPECT_EQ(At("A/plain", 1, 1), kRed);
  // An element without a data-box or data-like can be used by others but is no sprite itself.
  EXPECT_FALSE(index.contains("A/shape"));
}

TEST_F(PackArtTest, ExtrudesEdgesAndPremultipliesAlpha) {
  // Opacity 0.2 gives an alpha of 51, and red multiplied by it is 51 as well. The tile's pixels
  // run from 0 to 7, so -2 and 9 both lie two pixels outside it and must repeat its edge.
  WriteSheet("A",
             R"(<g id="tile" data-box="0 0 8 8"><path d="M0,0H8V8H0Z" fill="red" opacity=".2" stroke="none"/></g>)");
  Pack();
  EXPECT_EQ(At("A/tile", -2, -2), (Pixel{51, 0, 0, 51}));
  EXPECT_EQ(At("A/tile", 9, 9), (Pixel{51, 0, 0, 51}));
  EXPECT_EQ(At("white/0", -1, 4), (Pixel{255, 255, 255, 255}));
}

TEST_F(PackArtTest, UsedSpritesKeepTheirOwnSheetsIdsAndTheirOutline) {
  // The id 'paint' is red in the palette and blue in sheet B. Sheet A has none of its own and
  // takes the palette's, and must still do so when B draws A's sprite. The id 's' is in both
  // sheets too.
  WriteSheet("palette", R"(<linearGradient id="paint"><stop stop-color="red"/></linearGradient>)");
  WriteSheet(
      "A",
      R"svg(<g id="s" data-box="0 0 20 20" data-outline="10"><path d="M5,5H15V15H5Z" fill="url(#paint)"/></g>)svg");
  WriteSheet("B", R"svg(<linearGradient id="paint"><stop stop-color="blue"/></linearGradient>
    <g id="s" data-box="0 0 40 20"><use href="A.svg#s"/><path d="M20,0H40V20H20Z" fill="url(#paint)"/></g>)svg");
  Pack();
  EXPECT_EQ(At("B/s", 10, 10), kRed);
  // The square's edge is at x = 5, so ink at x = 1 can only come from the outline that A's sprite
  // brings along.
  EXPECT_EQ(At("B/s", 1, 10), kInk);
  EXPECT_EQ(At("B/s", 30, 10), kBlue);
}

TEST_F(PackArtTest, ACopySwapsTextsAndDrawsItsOwnChildrenOnTop) {
  // The copy stands before the sprite it copies, so order within a sheet must not matter. Both
  // swaps have to happen at once: one after the other, red would turn blue and then red again.
  WriteSheet(
      "A", R"svg(<g id="copy" data-like="first" data-swap="red=blue blue=red"><path d="M20,0H30V9H20Z" fill="blue"/></g>
    <g id="first" data-box="0 0 30 9" stroke="none">
      <linearGradient id="inner"><stop stop-color="red"/></linearGradient>
      <path d="M0,0H10V9H0Z" fill="url(#inner)"/><path d="M10,0H30V9H10Z" fill="blue"/></g>)svg");
  Pack();
  EXPECT_EQ(At("A/first", 5, 4), kRed);
  EXPECT_EQ(At("A/copy", 5, 4), kBlue);
  EXPECT_EQ(At("A/copy", 15, 4), kRed);
  // The copied stretch from 10 to 30 is red after the swap. The copy's own path covers it from 20
  // on and stays blue, so the swap leaves the copy's own children alone.
  EXPECT_EQ(At("A/copy", 25, 4), kBlue);
}

TEST_F(PackArtTest, MakesAgainOnlyWhatChangedAndWhatUsesIt) {
  WriteSheet("A", R"(<g id="s" data-box="0 0 20 20"><circle r="20" fill="red"/></g>)");
  WriteSheet("B", R"(<g id="s" data-box="0 0 20 20"><use href="A.svg#s"/></g>)");
  WriteSheet("C", R"(<g id="s" data-box="0 0 20 20"><circle r="9"/></g>)");
  // The first run renders all three sprites; the second finds nothing changed and draws no page.
  EXPECT_EQ(Pack().spritesRendered, 3);
  EXPECT_EQ(Pack().pagesDrawn, 0);

  WriteSheet("A", R"(<g id="s" data-box="0 0 20 20"><circle r="20" fill="blue"/></g>)");
  // B's text is the same as before, but it uses A's sprite, so both are rendered again and C is
  // not.
  EXPECT_EQ(Pack().spritesRendered, 2);
  EXPECT_EQ(At("B/s", 5, 5), kBlue);

  // Once a sheet is gone, the output folder must not keep a page that the remaining sprites do not
  // need.
  fs::remove(folder / "C.svg");
  Pack();
  EXPECT_FALSE(fs::exists(folder / "out/2.page"));
}

// Clear stretches, stretches of one colour and pixels that differ, each running over the ends of rows, read back a row
// at a time; a page cut short is a fault of the content.
TEST_F(PackArtTest, PagesReadBackRowByRowAsTheyWereDrawn) {
  // Counted row by row, the image has 28 pixels. The clear ones are 4 to 8 and cross from row 0
  // into row 1; the differing ones are 20 to 22 and cross from row 2 into row 3, since 20 is x =
  // 6, y = 2 and 21 is x = 0, y = 3.
  Image image(7, 4, {200, 100, 0, 128});
  image.Paste(Image(3, 1), {0, 0, 3, 1}, 4, 0, 0);
  image.Paste(Image(2, 1), {0, 0, 2, 1}, 0, 1, 0);
  const std::vector<std::pair<Pixel, int>> differing = {
      {{1, 2, 3, 255}, 20}, {{9, 8, 7, 40}, 21}, {{0, 0, 0, 255}, 22}};
  for (const auto& [pixel, at] : differing) image.Paste(Image(1, 1, pixel), {0, 0, 1, 1}, at % 7, at / 7, 0);
  image.SavePage(folder / "mixed.page");

  orehold::PageFile page((folder / "mixed.page").string());
  ASSERT_EQ(page.Size(), orehold::IVec2(7, 4));
  std::vector<orehold::Pixel> row(7);
  for (int y = 0; y < 4; ++y) {
    page.Read(row);
    for (int x = 0; x < 7; ++x) {
      const Pixel drawn = image.At(x, y);
      // The page holds premultiplied colours, while the image does not. Adding 127 rounds to the
      // nearest value: 200 at alpha 128 gives 25727 / 255, which is 100.
      const auto times = [&](int channel) { return static_cast<std::uint8_t>((channel * drawn.a + 127) / 255); };
      EXPECT_EQ(row[x], (orehold::Pixel{times(drawn.r), times(drawn.g), times(drawn.b), drawn.a})) << x << "," << y;
    }
  }

  std::ifstream written(folder / "mixed.page", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  // Only the end is missing, so the page still opens and the fault must come from reading the
  // pixels.
  std::ofstream(folder / "short.page", std::ios::binary) << whole.substr(0, whole.size() - 4);
  orehold::PageFile cut((folder / "short.page").string());
  std::vector<orehold::Pixel> all(28);
  EXPECT_THROW(cut.Read(all), orehold::ContentError);
}

// The file is read a piece at a time, so runs and their words fall across the ends of the pieces.
TEST_F(PackArtTest, APageManyTimesWhatIsReadAtOnceReadsBackWhole) {
  constexpr int kWidth = 400, kHeight = 200;
  // Scatters three kinds of pixel over the image: below 20 is clear, 20 to 39 keeps the
  // background, and from 40 on each pixel gets a colour made from its place. The short, uneven
  // runs that result keep the file large.
  const auto kind = [](int x, int y) { return (x * 31 + y * 17) % 97; };
  Image image(kWidth, kHeight, {10, 20, 30, 255});
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Pixel differing{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                            static_cast<std::uint8_t>(x + y), 255};
      if (kind(x, y) < 20) image.Paste(Image(1, 1), {0, 0, 1, 1}, x, y, 0);
      if (kind(x, y) >= 40) image.Paste(Image(1, 1, differing), {0, 0, 1, 1}, x, y, 0);
    }
  }
  image.SavePage(folder / "large.page");
  // Guards the test itself: a page that packed down to a small file would not span several pieces.
  ASSERT_GT(fs::file_size(folder / "large.page"), 3 * (std::size_t{1} << 16));

  orehold::PageFile page((folder / "large.page").string());
  constexpr int kBandRows = 7;
  std::vector<orehold::Pixel> band(static_cast<std::size_t>(kWidth) * kBandRows);
  for (int top = 0; top < kHeight; top += kBandRows) {
    // 200 rows in bands of 7 make 28 full bands and a last one of 4.
    const int rows = std::min(kBandRows, kHeight - top);
    page.Read(std::span(band).first(static_cast<std::size_t>(kWidth) * rows));
    for (int i = 0; i < kWidth * rows; ++i) {
      const Pixel drawn = image.At(i % kWidth, top + i / kWidth);
      // Opaque colours are not changed by premultiplying, so no conversion is needed here as it is
      // in the test above.
      ASSERT_EQ(band[i], (orehold::Pixel{drawn.r, drawn.g, drawn.b, drawn.a})) << i % kWidth << "," << top + i / kWidth;
    }
  }
}

TEST_F(PackArtTest, FaultsNameTheirFileAndLine) {
  // In each case the faulty line is the only thing wrong. For example, borders of 5 and 5 do not
  // fit into a box of 9, and the circle at x = 50 lies wholly outside its box.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<g id="s" data-box="0 0 9"/>)", "data-box: expected x y width height"},
      {R"(<g id="s" data-box="0 0 9 9px"/>)", "data-box: expected x y width height"},
      {R"(<g id="s" data-box="0 0 9 9" data-border="5 0 5 0"/>)", "data-border"},
      {R"(<g id="s" data-box="0 0 9 9" data-outlines="2"/>)", "unknown attribute data-outlines"},
      {R"(<g id="s" data-box="0 0 4000 9"/>)", "4000 x 9 pixels do not fit"},
      {R"(<g id="s" data-box="0 0 9 9"><use href="#gone"/></g>)", "unknown reference '#gone'"},
      {R"(<g id="s" data-box="0 0 9 9"><use href="B.svg#good"/></g>)", "unknown reference 'B.svg#good'"},
      {R"(<g id="s" data-box="0 0 9 9"><use href="#s"/></g>)", "the element refers to itself"},
      {R"(<g id="s" data-box="0 0 9 9"><circle cx="50" r="2"/></g>)", "A/s draws nothing"},
      {R"(<g id="s" data-like="gone"/>)", "data-like: this sheet has no 'gone'"},
      {R"(<g id="s" data-like="s"/>)", "data-like: the sprite is a copy of itself"},
      {R"(<g id="s" data-like="good" data-swap="red"/>)", "data-swap: expected a=b"},
      {R"(<g id="good"/>)", "duplicate id 'good'"},
      {R"(<g></path>)", "Start-end tags mismatch"},
  };
  for (const auto& [fault, message] : cases) {
    WriteSheet("A", fmt::format("{}\n{}", R"(<g id="good" data-box="0 0 9 9"><circle r="5"/></g>)", fault));
    try {
      Pack();
      ADD_FAILURE() << "accepted " << fault;
    } catch (const std::runtime_error& error) {
      EXPECT_PRED_FORMAT2(testing::IsSubstring, fmt::format("A.svg:3: {}", message), error.what());
    }
  }
}

TEST(PageLayout, KeepsSpritesApartAndGroupsAndFiguresTogether) {
  std::vector<Piece> pieces = {{"Kit/a", 30, 30}, {"Title/a", kLargestSprite, kLargestSprite}, {"Icons/a", 30, 30}};
  // Makes 100 figures of nine pieces each, named by figure and piece: piece 29 is 'Heroes/3-29'.
  // Widths run from 20 to 209 and heights from 20 to 189.
  for (int i = 0; i < 900; ++i)
    pieces.push_back({fmt::format("Heroes/{}-{}", i / 9, i), 20 + i * 37 % 190, 20 + i * 53 % 170});

  const auto pages = LayOutPages(pieces, {{"Kit/*", "Icons/*"}});
  std::map<std::string, std::size_t> pageOf;
  std::size_t placed = 0;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    // The page's white patch counts as taken from the start, so sprites must keep clear of it too.
    std::vector<PixelRect> taken = {pages[page].white};
    for (const auto& [piece, rect] : pages[page].places) {
      // A sprite widened by 4 pixels on each side may not touch its neighbours and may pass the
      // page's edge by 2 at most. That keeps sprites 4 pixels apart and 2 from the edge, enough
      // for two repeated pixels around each.
      const PixelRect grown{rect.x - 4, rect.y - 4, rect.w + 8, rect.h + 8};
      ASSERT_TRUE((PixelRect{-2, -2, kPageSize + 4, kPageSize + 4}.Contains(grown)));
      for (const PixelRect& other : taken) ASSERT_FALSE(grown.Overlaps(other));
      taken.push_back(rect);
      const std::string& path = pieces[piece].path;
      // The first piece of a figure records its page and the later ones must match it. The key is
      // the path up to the dash, or the whole path where there is none, as in 'Kit/a'.
      EXPECT_EQ(pageOf.try_emplace(path.substr(0, path.find('-')), page).first->second, page) << path;
      ++placed;
    }
  }
  EXPECT_EQ(placed, pieces.size());
  EXPECT_EQ(pageOf.at("Kit/a"), pageOf.at("Icons/a"));
  EXPECT_LE(pages.size(), 6u);
}

}  // namespace
}  // namespace orehold::atlas
