/*
 * Turns a folder of SVG sheets into a sorted list of self-contained sprites. ReadDrawings loads
 * the sheets before it draws the first sprite, because a sprite may refer to elements of another
 * sheet. Draw checks a sprite's measures, works out its size in pixels and wraps what Definitions
 * gathers in an SVG root element. Definitions follows references outwards from the sprite, copies
 * the elements they name and points the references at the new ids.
 */
#include "Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "PageLayout.h"
#include "Sheet.h"

namespace orehold::atlas {
namespace {

using Sheets = std::map<std::string, Sheet>;  // by file name

constexpr const char* kPalette = "palette.svg";

/// Gathers an element and all that it refers to, with each sheet's name before its ids to keep them apart.
class Definitions {
 public:
  explicit Definitions(const Sheets& all) : sheets(all) {}

  /// Returns the element's new id.
  std::string Add(const Sheet& sheet, pugi::xml_node original) {
    std::string id = Qualified(sheet, original.attribute("id").value());
    if (finished.contains(id)) return id;
    // An id that has begun but not finished is still being gathered further up the call chain, so
    // meeting it again means a cycle that would otherwise recurse forever.
    if (!begun.insert(id).second) sheet.Fail(original, "the element refers to itself");
    for (auto element : ElementsOf(gathered.append_copy(original))) Rewrite(sheet, element);
    finished.insert(id);
    return id;
  }

  std::string Text() const {
    std::ostringstream text;
    gathered.print(text, "", pugi::format_raw);
    return text.str();
  }

 private:
  static std::string Qualified(const Sheet& sheet, const std::string& id) { return sheet.Name() + "." + id; }

  void Rewrite(const Sheet& sheet, pugi::xml_node element) {
    if (std::string_view(element.name()) == "text") sheet.Fail(element, "a sprite cannot hold text");
    if (auto id = element.attribute("id")) id = Qualified(sheet, id.value()).c_str();
    // Removal waits until the loop is over, since it would disturb the iteration. Without
    // data-line in the text, an element that only moves to another line of its sheet leaves the
    // drawing's text unchanged.
    std::vector<pugi::xml_attribute> ours;
    for (auto attribute : element.attributes()) {
      if (std::string_view(attribute.name()).starts_with("data-")) ours.push_back(attribute);
      const auto links = LinksOf(attribute);
      if (links.empty()) continue;
      std::string value = attribute.value();
      // LinksOf lists the last link first, so a replacement of another length leaves the positions
      // of the links still to come valid.
      for (const Link& link : links) value.replace(link.start, link.length, "#" + Follow(sheet, element, link));
      attribute = value.c_str();
    }
    for (auto attribute : ours) element.remove_attribute(attribute);
  }

  std::string Follow(const Sheet& from, pugi::xml_node element, const Link& link) {
    // An id without a file name is sought in the sheet itself first and then in the palette, so a
    // sheet can override a palette entry.
    if (const auto local = from.Find(link.id); local && link.file.empty()) return Add(from, local);
    const auto other = sheets.find(link.file.empty() ? kPalette : link.file);
    if (other == sheets.end() || !other->second.Find(link.id)) {
      from.Fail(element, fmt::format("unknown reference '{}#{}'", link.file, link.id));
    }
    return Add(other->second, other->second.Find(link.id));
  }

  const Sheets& sheets;
  pugi::xml_document gathered;
  std::set<std::string> begun, finished;
};

Drawing Draw(const Sheets& sheets, const Sheet& sheet, pugi::xml_node sprite) {
  const auto numbers = sheet.Numbers(sprite, "data-box", 4, "x y width height");
  const Box box{numbers[0], numbers[1], numbers[2], numbers[3]};
  if (box.w <= 0 || box.h <= 0) sheet.Fail(sprite, "data-box: the width and height must be above 0");

  std::array<double, 4> border{};
  if (sprite.attribute("data-border")) {
    std::ranges::copy(sheet.Numbers(sprite, "data-border", 4, "left top right bottom"), border.begin());
    if (std::ranges::min(border) < 0 || border[0] + border[2] > box.w || border[1] + border[3] > box.h) {
      sheet.Fail(sprite, "data-border: the borders must fit in the box");
    }
  }

  const double density = sprite.attribute("data-density") ? sheet.Numbers(sprite, "data-density", 1, "a number")[0] : 1;
  if (density <= 0) sheet.Fail(sprite, "data-density: it must be above 0");
  // A box of 25 x 10 at density 1.5 measures 37.5 x 15 and becomes 38 x 15 pixels. The viewBox
  // keeps 25 x 10, and preserveAspectRatio none stretches it over the rounded size without
  // margins. A side that rounds to 0 still gets one pixel.
  const double width = std::max(1.0, std::round(box.w * density)), height = std::max(1.0, std::round(box.h * density));
  if (std::max(width, height) > kLargestSprite) {
    sheet.Fail(sprite, fmt::format("{} x {} pixels do not fit on a page, which takes {}; lower data-density", width,
                                   height, kLargestSprite));
  }

  Definitions definitions(sheets);
  const std::string id = definitions.Add(sheet, sprite);
  return {
      sheet.Name() + "/" + sprite.attribute("id").value(),
      sheet.Where(sprite),
      box,
      border,
      static_cast<int>(width),
      static_cast<int>(height),
      fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none" stroke="#3A2014" )"
                  R"(stroke-width="3.6" stroke-linejoin="round" stroke-linecap="round">)"
                  R"(<defs>{}</defs><use href="#{}"/></svg>)",
                  width, height, box.x, box.y, box.w, box.h, definitions.Text(), id)};
}

}  // namespace

std::vector<Drawing> ReadDrawings(const std::filesystem::path& folder) {
  Sheets sheets;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") sheets.try_emplace(entry.path().filename().string(), entry.path());
  }
  std::vector<Drawing> drawings;
  for (const auto& [name, sheet] : sheets) {
    for (auto sprite : sheet.Sprites()) drawings.push_back(Draw(sheets, sheet, sprite));
  }
  std::ranges::sort(drawings, {}, &Drawing::path);
  return drawings;
}

}  // namespace orehold::atlas
