/*
 * Decides which page each sprite goes on and where. LayOutPages sorts the pieces into groups and
 * within them into families. Add offers a family to the group's open pages in turn, opens a new
 * page when none has room, and splits the family when even an empty page cannot hold it. OpenPage
 * does the placing: Take picks a free rectangle, and Occupy cuts the used area out of the free
 * ones.
 */
#include "PageLayout.h"

#include <fnmatch.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace orehold::atlas {
namespace {

using Family = std::vector<std::size_t>;

/// A page being filled. It keeps every largest free rectangle and puts each sprite as high up as it goes.
class OpenPage {
 public:
  // The white square goes first, on an empty page, so Take finds room and returns the position (2,
  // 2) each time.
  OpenPage() { layout.white = *Take(kWhiteSize, kWhiteSize); }

  /// Adds the whole family, or nothing.
  bool TryAdd(const Family& family, const std::vector<Piece>& pieces) {
    // Pieces are placed on a copy, so a family that fits only in part leaves this page as it was.
    OpenPage trial = *this;
    for (const std::size_t piece : family) {
      const auto rect = trial.Take(pieces[piece].width, pieces[piece].height);
      if (!rect) return false;
      trial.layout.places.push_back({piece, *rect});
    }
    *this = std::move(trial);
    return true;
  }

  const PageLayout& Layout() const { return layout; }

 private:
  std::optional<PixelRect> Take(int width, int height) {
    // The area taken includes the extrusion, the result does not: a 10 x 10 piece takes 14 x 14
    // and comes back 2 pixels in from the corner.
    const int w = width + 2 * kExtrusion, h = height + 2 * kExtrusion;
    std::optional<PixelRect> best;
    for (const PixelRect& room : free) {
      if (room.w < w || room.h < h) continue;
      if (!best || std::tie(room.y, room.x) < std::tie(best->y, best->x)) best = PixelRect{room.x, room.y, w, h};
    }
    if (!best) return std::nullopt;
    Occupy(*best);
    layout.width = std::max(layout.width, best->Right());
    layout.height = std::max(layout.height, best->Bottom());
    return PixelRect{best->x + kExtrusion, best->y + kExtrusion, width, height};
  }

  void Occupy(const PixelRect& used) {
    std::vector<PixelRect> remains;
    for (const PixelRect& room : free) {
      if (!room.Overlaps(used)) continue;
      // A room leaves up to four strips, which may overlap: a 100 x 100 room with 30 x 20 used in
      // its top left corner leaves 70 x 100 on the right and 100 x 80 below. Strips without width
      // or height are dropped further down.
      remains.push_back({room.x, room.y, used.x - room.x, room.h});
      remains.push_back({room.x, room.y, room.w, used.y - room.y});
      remains.push_back({used.Right(), room.y, room.Right() - used.Right(), room.h});
      remains.push_back({room.x, used.Bottom(), room.w, room.Bottom() - used.Bottom()});
    }
    std::erase_if(free, [&](const PixelRect& room) { return room.Overlaps(used); });
    // Larger remains go in first, so that a smaller one inside them is recognised as covered.
    std::ranges::stable_sort(remains, std::greater(), [](const PixelRect& room) { return room.w * room.h; });
    for (const PixelRect& rest : remains) {
      const auto covers = [&](const PixelRect& room) { return room.Contains(rest); };
      if (rest.w > 0 && rest.h > 0 && std::ranges::none_of(free, covers)) free.push_back(rest);
    }
  }

  std::vector<PixelRect> free{{0, 0, kPageSize, kPageSize}};
  PageLayout layout;
};

void Add(const Family& family, const std::vector<Piece>& pieces, std::vector<OpenPage>& pages) {
  for (OpenPage& page : pages) {
    if (page.TryAdd(family, pieces)) return;
  }
  if (OpenPage page; page.TryAdd(family, pieces)) {
    pages.push_back(std::move(page));
  } else if (family.size() > 1) {
    for (const std::size_t piece : family) Add({piece}, pieces, pages);
  }
}

/// The first group and pattern that name a path; past the last group when none does.
std::pair<std::size_t, std::size_t> Match(const std::string& path, const std::vector<Group>& groups) {
  for (std::size_t group = 0; group < groups.size(); ++group) {
    for (std::size_t pattern = 0; pattern < groups[group].size(); ++pattern) {
      // Without flags, * matches slashes too, so miner* also names miner/arm.
      if (fnmatch(groups[group][pattern].c_str(), path.c_str(), 0) == 0) return {group, pattern};
    }
  }
  return {groups.size(), 0};
}

}  // namespace

std::vector<PageLayout> LayOutPages(const std::vector<Piece>& pieces, const std::vector<Group>& groups) {
  Family tallestFirst(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) tallestFirst[i] = i;
  std::ranges::stable_sort(tallestFirst, std::greater(), [&](std::size_t i) { return pieces[i].height; });

  // Families go in by pattern, and then by their tallest piece, so that what a group names first shares its first page.
  using FamilyKey = std::tuple<std::size_t, int, std::string>;
  std::map<std::pair<std::size_t, std::string>, std::map<FamilyKey, Family>> grouped;
  std::map<std::string, int> tallest;
  for (const std::size_t i : tallestFirst) {
    const std::string& path = pieces[i].path;
    const auto [group, pattern] = Match(path, groups);
    const std::string sheet = group < groups.size() ? "" : path.substr(0, path.find('/'));
    // The paths ore/miner-arm and ore/miner-leg share the family ore/miner; a path without a
    // hyphen counts whole.
    const std::string family = path.substr(0, path.find('-'));
    // Pieces come tallest first, so the first height stored for a family is its greatest. Negated
    // in the key, it puts taller families first in the ascending map.
    const int height = tallest.try_emplace(family, pieces[i].height).first->second;
    grouped[{group, sheet}][{pattern, -height, family}].push_back(i);
  }

  std::vector<PageLayout> layouts;
  for (const auto& [group, families] : grouped) {
    std::vector<OpenPage> pages;
    for (const auto& [key, family] : families) Add(family, pieces, pages);
    for (const OpenPage& page : pages) layouts.push_back(page.Layout());
  }
  return layouts;
}

}  // namespace orehold::atlas
