/*
 * Loads sprites by path from a text index of atlas pages. The Atlas service splits the index into
 * lines once, parses a line when its sprite is asked for, and keeps each page's texture for all
 * the sprites on it. Sprite::Describe registers the loader that leads there.
 */
#include "engine/drawing/Sprite.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace orehold {
namespace {

/// The index of the packed pages. A line is read in full only when its sprite is asked for.
class Atlas {
 public:
  Atlas() {
    // A missing index counts as an empty one: every path is then unknown, and Load returns null.
    std::istringstream text(Resources::ReadFile(kIndex).value_or(""));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
      // The key is the text before the first space. Lines are numbered from 1 for the error
      // message in Read.
      lines[line.substr(0, line.find(' '))] = {++number, line};
    }
  }

  std::unique_ptr<Sprite> Load(std::string_view path) {
    const std::optional<Entry> entry = Read(path);
    if (!entry) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = Page(entry->page);
    sprite->box = TurnedUp(entry->box);
    sprite->trimmed = TurnedUp(entry->trimmed);
    sprite->border = entry->border;
    const Vec2 pageSize = sprite->texture->Size();
    // Rows on the page count downwards, so the bottom edge has the larger v. A rectangle at y 100,
    // 50 high, on a page of 1000 runs from 0.15 at the bottom to 0.1 at the top.
    sprite->uvBottomLeft = Vec2(entry->onPage.x, entry->onPage.Max().y) / pageSize;
    sprite->uvTopRight = Vec2(entry->onPage.Max().x, entry->onPage.y) / pageSize;
    return sprite;
  }

 private:
  static constexpr std::string_view kIndex = "Atlas/index.txt";

  struct Entry {
    int page = 0;
    Rect onPage, box, trimmed;
    Sprite::Border border;
  };

  // Turns y-down into y-up: y 10 with height 30 reaches down to 40, and becomes y -40 with the
  // same height.
  static Rect TurnedUp(const Rect& rect) { return {rect.x, -rect.Max().y, rect.width, rect.height}; }

  std::optional<Entry> Read(std::string_view path) const {
    const auto found = lines.find(path);
    if (found == lines.end()) return std::nullopt;
    const auto& [number, line] = found->second;
    std::istringstream words(line.substr(path.size()));
    Entry entry;
    words >> entry.page;
    for (Rect* rect : {&entry.onPage, &entry.box, &entry.trimmed}) {
      words >> rect->x >> rect->y >> rect->width >> rect->height;
    }
    words >> entry.border.left >> entry.border.top >> entry.border.right >> entry.border.bottom;
    // A stream that has failed stays failed, so one check covers all 17 numbers.
    if (!words || entry.box.IsEmpty() || entry.trimmed.IsEmpty()) {
      throw ContentError(fmt::format("{}:{}: expected a page, three rectangles and a border", kIndex, number));
    }
    return entry;
  }

  Handle<Texture> Page(int number) {
    Handle<Texture>& page = pages[number];
    if (page) return page;
    const std::string name = fmt::format("Atlas/{}.page", number);
    const std::optional<std::string> file = Resources::FindFile(name);
    if (!file) throw ContentError(name + ": the page is missing");
    page = Texture::FromFile(*file);
    page->name = name;
    // A line named "white/3" gives page 3 its white point, at the centre of that rectangle.
    if (const auto white = Read(fmt::format("white/{}", number))) {
      page->whiteUv = white->onPage.Center() / Vec2(page->Size());
    }
    return page;
  }

  TextMap<std::pair<int, std::string>> lines;
  std::map<int, Handle<Texture>> pages;
};

}  // namespace

OREHOLD_TYPE(Sprite, Asset);

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Loader([](std::string_view path) -> std::unique_ptr<Object> { return Service<Atlas>().Load(path); });
}

}  // namespace orehold
