#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

namespace orehold::atlas {

/// A reference to an element, and where its text stands in an attribute's value.
struct Link {
  std::size_t start = 0, length = 0;
  std::string file;  // empty within one sheet
  std::string id;
};

/// The references in an `href` or in the `url(...)`s of any other attribute, last first so that they can be replaced.
std::vector<Link> LinksOf(pugi::xml_attribute attribute);

/// `root` and every element below it, in document order.
std::vector<pugi::xml_node> ElementsOf(pugi::xml_node root);

/// One SVG file, with `data-like` and `data-outline` already worked into plain elements.
class Sheet {
 public:
  explicit Sheet(std::filesystem::path file);

  std::string Name() const { return file.stem().string(); }
  const std::vector<pugi::xml_node>& Sprites() const { return sprites; }
  pugi::xml_node Find(const std::string& id) const;

  /// "file:line" of an element.
  std::string Where(pugi::xml_node element) const;
  [[noreturn]] void Fail(pugi::xml_node element, const std::string& message) const;

  /// The attribute's value as exactly `count` numbers, which `meaning` names for the error.
  std::vector<double> Numbers(pugi::xml_node element, const char* attribute, std::size_t count,
                              const char* meaning) const;

 private:
  void Parse();
  void Register(pugi::xml_node element);
  void ExpandLike(pugi::xml_node copy, std::set<pugi::xml_node>& underWay);
  void ExpandOutline(pugi::xml_node group) const;

  std::filesystem::path file;
  pugi::xml_document document;
  std::map<std::string, pugi::xml_node> byId;
  std::vector<pugi::xml_node> sprites;
};

}  // namespace orehold::atlas
