/*
 * Reads an SVG sheet, checks it and expands its data- attributes into plain SVG. The constructor
 * keeps a fixed order: Parse stamps each element with its line, Register checks the elements and
 * records ids and sprites, ExpandLike fills in the sprites that copy others, and ExpandOutline
 * comes last so that copies get their outlines too. ExpandLike needs the ids of the whole sheet,
 * since a sprite may copy one further down. Fail turns a fault into an exception with file and
 * line.
 */
#include "Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orehold::atlas {
namespace {

// The parser forgets where an element stood once it is copied, so each one carries its line.
constexpr const char* kLine = "data-line";
constexpr std::array<std::string_view, 6> kAttributes = {"data-box",     "data-outline", "data-border",
                                                         "data-density", "data-like",    "data-swap"};

using Swaps = std::vector<std::pair<std::string, std::string>>;

/// Replaces in one pass, so that "a=b b=a" exchanges the two.
std::string Swapped(std::string_view text, const Swaps& swaps) {
  std::string result;
  while (!text.empty()) {
    // The first pair that matches wins: with red=blue red2=pink, the text red2 becomes blue2. A
    // longer name has to stand before its own beginning.
    const auto swap = std::ranges::find_if(swaps, [&](const auto& pair) { return text.starts_with(pair.first); });
    result += swap == swaps.end() ? text.substr(0, 1) : swap->second;
    text.remove_prefix(swap == swaps.end() ? 1 : swap->first.size());
  }
  return result;
}

Swaps SwapsOf(const Sheet& sheet, pugi::xml_node element) {
  Swaps swaps;
  std::istringstream words(element.attribute("data-swap").value());
  for (std::string word; words >> word;) {
    const auto sign = word.find('=');
    // An empty left side would match at each position without using up any text, and Swapped would
    // never end. An empty right side is allowed and deletes the text.
    if (sign == 0 || sign == std::string::npos)
      sheet.Fail(element, fmt::format("data-swap: expected a=b, found '{}'", word));
    swaps.emplace_back(word.substr(0, sign), word.substr(sign + 1));
  }
  return swaps;
}

/// Gives the gradients and clips that are defined inside a copy names of their own.
void RenameInnerIds(pugi::xml_node root, const std::string& prefix) {
  const auto elements = ElementsOf(root);
  // The ids are gathered in a first pass, because a reference may stand before the element it
  // names.
  std::set<std::string> inner;
  for (auto element : elements) {
    auto id = element.attribute("id");
    if (!id || element == root) continue;
    inner.insert(id.value());
    id = (prefix + id.value()).c_str();
  }
  for (auto element : elements) {
    for (auto attribute : element.attributes()) {
      std::string value = attribute.value();
      for (const Link& link : LinksOf(attribute)) {
        // The prefix goes in after the #, so with the prefix axe. the value url(#shine) becomes
        // url(#axe.shine). Links come last first, which keeps the positions still to be used
        // valid.
        if (link.file.empty() && inner.contains(link.id)) value.insert(link.start + 1, prefix);
      }
      attribute = value.c_str();
    }
  }
}

bool IsInDefs(pugi::xml_node element) {
  while (element && std::string_view(element.name()) != "defs") element = element.parent();
  return !element.empty();
}

}  // namespace

std::vector<Link> LinksOf(pugi::xml_attribute attribute) {
  const std::string_view name = attribute.name(), value = attribute.value();
  std::vector<Link> links;
  const auto add = [&](std::size_t start, std::size_t end) {
    const auto text = value.substr(start, end - start);
    const auto hash = std::min(text.find('#'), text.size());
    // Adding at the front yields the last link first, which lets callers edit the value from its
    // end. For url('gems.svg#glow') the link starts at 5, is 13 long, and has the file gems.svg
    // and the id glow. Without a # the id stays empty.
    links.insert(links.begin(), {start, text.size(), std::string(text.substr(0, hash)),
                                 std::string(text.substr(std::min(hash + 1, text.size())))});
  };
  if (name == "href" || name == "xlink:href") add(0, value.size());
  for (auto at = value.find("url("); at != std::string_view::npos; at = value.find("url(", at + 1)) {
    const auto start = std::min(value.find_first_not_of("'\" ", at + 4), value.size());
    add(start, value.find_first_of("'\" )", start));
  }
  return links;
}

std::vector<pugi::xml_node> ElementsOf(pugi::xml_node root) {
  // A stack of pending nodes, with children pushed last to first, yields document order, root
  // included. The result is a snapshot, so callers may change the tree while they go through it.
  std::vector<pugi::xml_node> elements, pending{root};
  while (!pending.empty()) {
    elements.push_back(pending.back());
    pending.pop_back();
    for (auto child = elements.back().last_child(); child; child = child.previous_sibling()) {
      if (child.type() == pugi::node_element) pending.push_back(child);
    }
  }
  return elements;
}

Sheet::Sheet(std::filesystem::path path) : file(std::move(path)) {
  Parse();
  const auto written = ElementsOf(document.document_element());
  for (auto element : written) Register(element);
  std::set<pugi::xml_node> underWay;
  for (auto sprite : sprites) ExpandLike(sprite, underWay);

  // Innermost first, so that the copy which an outer outline makes is complete.
  const auto expanded = ElementsOf(document.document_element());
  std::for_each(expanded.rbegin(), expanded.rend(), [this](auto element) { ExpandOutline(element); });
}

void Sheet::Parse() {
  std::ostringstream buffer;
  buffer << std::ifstream(file).rdbuf();
  const std::string text = buffer.str();
  const auto result = document.load_buffer(text.data(), text.size());
  if (!result) {
    const auto end = text.begin() + std::min(result.offset, std::ssize(text));
    throw std::runtime_error(
        fmt::format("{}:{}: {}", file.string(), 1 + std::count(text.begin(), end, '\n'), result.description()));
  }
  // Elements come in document order, so each count covers just the text since the previous
  // element.
  std::ptrdiff_t line = 1, counted = 0;
  for (auto element : ElementsOf(document.document_element())) {
    line += std::count(text.begin() + counted, text.begin() + element.offset_debug(), '\n');
    counted = element.offset_debug();
    element.append_attribute(kLine) = line;
  }
}

void Sheet::Register(pugi::xml_node element) {
  for (auto attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (name.starts_with("data-") && name != kLine && std::ranges::find(kAttributes, name) == kAttributes.end()) {
      Fail(element, fmt::format("unknown attribute {}; expected one of {}", name, fmt::join(kAttributes, ", ")));
    }
    if (element.attribute(attribute.name()) != attribute) Fail(element, fmt::format("{} is given twice", name));
  }
  const std::string id = element.attribute("id").value();
  if (!id.empty() && !byId.emplace(id, element).second) {
    Fail(element, fmt::format("duplicate id '{}', first used at {}", id, Where(byId.at(id))));
  }
  if (element.attribute("data-swap") && !element.attribute("data-like")) Fail(element, "data-swap needs a data-like");
  if (!element.attribute("data-box") && !element.attribute("data-like")) return;
  if (std::string_view(element.name()) != "g" || !IsInDefs(element)) Fail(element, "a sprite must be a <g> in <defs>");
  // The index separates its fields by spaces, and a slash divides the sheet from the sprite in a
  // path.
  if (id.empty() || id.find_first_of(" \t/") != std::string::npos) {
    Fail(element, "a sprite needs an id without spaces or slashes");
  }
  sprites.push_back(element);
}

void Sheet::ExpandLike(pugi::xml_node copy, std::set<pugi::xml_node>& underWay) {
  const auto like = copy.attribute("data-like");
  if (!like) return;
  const auto original = Find(like.value());
  if (!original) Fail(copy, fmt::format("data-like: this sheet has no '{}'", like.value()));
  // Finished sprites have lost their data-like and return above, so a sprite met twice here is
  // still waiting for its own original.
  if (!underWay.insert(copy).second) Fail(copy, "data-like: the sprite is a copy of itself");
  ExpandLike(original, underWay);

  const Swaps swaps = SwapsOf(*this, copy);
  auto scratch = document.append_copy(original);
  RenameInnerIds(scratch, fmt::format("{}.", copy.attribute("id").value()));
  for (auto element : ElementsOf(scratch)) {
    for (auto attribute : element.attributes()) attribute = Swapped(attribute.value(), swaps).c_str();
    // Faults in copied elements are reported at the sprite that asked for the copy.
    element.attribute(kLine) = copy.attribute(kLine).value();
  }
  // What the copy states itself takes precedence, such as its id; the rest, such as a data-box it
  // lacks, is inherited.
  for (auto attribute : scratch.attributes()) {
    if (!copy.attribute(attribute.name())) copy.append_copy(attribute);
  }
  // Moving the last child first, and each one to the front, keeps their order and puts them before
  // the copy's own children, which are thus drawn on top.
  while (auto child = scratch.last_child()) {
    for (auto element : ElementsOf(copy.prepend_move(child))) {
      if (const auto id = element.attribute("id")) byId.emplace(id.value(), element);
    }
  }
  document.remove_child(scratch);
  copy.remove_attribute("data-like");
  copy.remove_attribute("data-swap");
}

void Sheet::ExpandOutline(pugi::xml_node group) const {
  if (!group.attribute("data-outline")) return;
  const double width = Numbers(group, "data-outline", 1, "a stroke width")[0];
  if (width < 0) Fail(group, "data-outline: the width cannot be negative");
  // A width of 0 lets a copy switch off an outline that it would inherit.
  if (width == 0) return;
  // SVG draws in document order, so the first child lies underneath. It holds copies of its
  // siblings, and shapes without a stroke-width of their own take the one set here.
  auto underneath = group.prepend_child("g");
  underneath.append_attribute("stroke-width") = width;
  for (auto child = underneath.next_sibling(); child; child = child.next_sibling()) underneath.append_copy(child);
}

pugi::xml_node Sheet::Find(const std::string& id) const {
  const auto found = byId.find(id);
  return found == byId.end() ? pugi::xml_node() : found->second;
}

std::string Sheet::Where(pugi::xml_node element) const {
  return fmt::format("{}:{}", file.string(), element.attribute(kLine).value());
}

void Sheet::Fail(pugi::xml_node element, const std::string& message) const {
  throw std::runtime_error(fmt::format("{}: {}", Where(element), message));
}

std::vector<double> Sheet::Numbers(pugi::xml_node element, const char* attribute, std::size_t count,
                                   const char* meaning) const {
  const std::string text = element.attribute(attribute).value();
  std::istringstream words(text);
  std::vector<double> numbers;
  for (double number = 0; words >> number;) numbers.push_back(number);
  // The text 4px yields 4 and then stops before its end, which counts as a fault, as does a
  // missing attribute, which yields no numbers.
  if (!words.eof() || numbers.size() != count) {
    Fail(element, fmt::format("{}: expected {}, found '{}'", attribute, meaning, text));
  }
  return numbers;
}

}  // namespace orehold::atlas
