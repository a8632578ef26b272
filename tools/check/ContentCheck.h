#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/types/Data.h"

namespace orehold {

/// Loads the content as the running game would, and collects what is wrong with it, each fault with file and line.
class ContentCheck {
 public:
  /// Every scene, template and data asset below the folder. One that others build on is checked through them.
  void CheckDocuments(const std::string& contentFolder);
  /// Every character in the sources and documents below the folder is in a font, and every resource that code names
  /// exists.
  void CheckTexts(const std::string& folder);

  /// Runs a check and records what it throws.
  void Attempt(const std::function<void()>& check);

  const std::set<std::string>& Faults() const { return faults; }

 private:
  void CheckDocument(const std::string& path);
  /// The animations that a skill plays are in its caster's rig.
  void CheckAnimations(std::string_view path, const Data& skill);
  void CheckPathsIn(const Data& data);
  void CheckPath(std::string_view text, const std::string& where);
  void CheckLine(std::string_view line, bool isCode, const std::string& where);

  std::set<std::string> faults;
};

}  // namespace orehold
