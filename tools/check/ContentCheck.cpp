/*
 * Gathers content faults in two ways: by loading documents and by scanning the raw text of files.
 * CheckDocuments reads all documents first, then loads those that are not used by others and tests
 * the paths and animations they name. CheckTexts goes line by line, looking for characters that no
 * font has and, in code, for resources that do not exist. Both fill one sorted set of messages, so
 * the same message is listed once. The checks ask for services such as Documents, so a Runtime has
 * to be alive.
 */
#include "check/ContentCheck.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/motion/SkeletonData.h"
#include "engine/resources/Documents.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Fonts.h"

namespace orehold {
namespace {

namespace fs = std::filesystem;

/// A text that starts so is a resource path, even where only code will look it up.
constexpr std::array<std::string_view, 6> kResourceFolders{"Animation/", "Audio/",   "Effect/",
                                                           "Material/",  "Prefabs/", "Skills/"};

// The set puts the files in path order, whatever order the directory walk gives. A folder that
// cannot be opened makes the walk throw, and the callers do not wrap the walk in Attempt.
std::set<fs::path> FilesBelow(const std::string& folder, const std::set<std::string>& endings) {
  std::set<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (endings.contains(entry.path().extension())) files.insert(entry.path());
  }
  return files;
}

}  // namespace

void ContentCheck::Attempt(const std::function<void()>& check) {
  try {
    check();
  } catch (const std::exception& error) {
    // The first throw ends a check, so later faults of the same document show up only once this
    // one is gone.
    faults.insert(error.what());
  }
}

void ContentCheck::CheckDocuments(const std::string& contentFolder) {
  Documents& documents = Service<Documents>();
  std::vector<std::string> paths;
  for (const fs::path& file : FilesBelow(contentFolder, {".yaml"})) {
    Attempt([&] {
      // Documents are named by their path below the content folder without the ending:
      // Skills/Heroes/ArcherAttack.yaml gives Skills/Heroes/ArcherAttack. One file may hold
      // several.
      for (std::string& path : documents.PathsIn(file.lexically_relative(contentFolder).replace_extension().string())) {
        paths.push_back(std::move(path));
      }
    });
  }

  // A base need not be whole by itself, and which ones are bases is known only when all have been read.
  ContentCheck firstReading;
  // Faults of this pass stay in firstReading and are dropped; the documents that are checked below
  // are read again, and report theirs then.
  for (const std::string& path : paths) firstReading.Attempt([&] { documents.Read(path); });
  for (const std::string& path : paths) {
    if (!documents.IsUsed(path) && !path.starts_with("Widgets/")) Attempt([&] { CheckDocument(path); });
  }
}

void ContentCheck::CheckDocument(const std::string& path) {
  const Data document = Service<Documents>().Read(path).value();
  // Comes before the load, which may throw: the missing paths are then already recorded.
  CheckPathsIn(document);
  if (document.Find("type") || document.Find("class")) {
    Resources::Load<Asset>(path);
    CheckAnimations(path, document);
  } else {
    Resources::LoadTemplate(path);
  }
}

void ContentCheck::CheckAnimations(std::string_view path, const Data& skill) {
  const Data* kind = skill.Find("class");
  if (!kind || kind->text != "MainSkillData" || !path.starts_with("Skills/")) return;
  // A skill is named for its caster, as Skills/Heroes/ArcherAttack is cast by Rigs/Heroes/Archer; a hero's rig is
  // the same at every star in what it can play.
  std::string caster(path.substr(path.find('/') + 1));
  for (const std::string_view role : {"Attack", "Special"}) {
    // Skills/Heroes/ArcherAttack has become Heroes/ArcherAttack and is cut to Heroes/Archer here,
    // which gives the rig path Rigs/Heroes/Archer/1.
    if (caster.ends_with(role)) caster.resize(caster.size() - role.size());
  }
  const std::string rigPath = fmt::format("Rigs/{}{}", caster, caster.starts_with("Heroes/") ? "/1" : "");
  // A skill whose name leads to no rig is passed over without a fault.
  if (!Service<Documents>().Exists(rigPath)) return;
  const Handle<SkeletonData> rig = Resources::Load<SkeletonData>(rigPath);
  if (!rig) return;
  const Data* animations = skill.Find("aniList");
  const auto check = [&](const std::string& name, const std::string& where) {
    if (!rig->FindAnimation(name)) faults.insert(fmt::format("{}: {} has no animation '{}'", where, rigPath, name));
  };
  // A skill without a list is held to the single animation "attack".
  if (!animations) return check("attack", skill.Where());
  for (const Data& name : animations->children) check(name.text, name.Where());
}

void ContentCheck::CheckPathsIn(const Data& data) {
  if (data.IsScalar()) CheckPath(data.text, data.Where());
  for (const Data& child : data.children) CheckPathsIn(child);
}

void ContentCheck::CheckPath(std::string_view text, const std::string& where) {
  const auto startsText = [text](std::string_view folder) { return text.starts_with(folder); };
  // A text that ends in a slash or has a brace is a piece or a pattern from which code builds a
  // path, so it cannot be looked up as it stands.
  if (std::ranges::none_of(kResourceFolders, startsText) || text.ends_with('/') || text.find('{') != text.npos) return;
  if (Service<Documents>().Exists(text) || Resources::FindFile(fmt::format("{}.wav", text))) return;
  faults.insert(fmt::format("{}: there is no resource '{}'", where, text));
}

void ContentCheck::CheckTexts(const std::string& folder) {
  for (const fs::path& file : FilesBelow(folder, {".yaml", ".cpp", ".h"})) {
    std::ifstream stream(file);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
      CheckLine(line, file.extension() != ".yaml", fmt::format("{}:{}", file.string(), ++number));
    }
  }
}

void ContentCheck::CheckLine(std::string_view line, bool isCode, const std::string& where) {
  // Comments in code are cut off. YAML lines are scanned whole, but for characters only, as
  // CheckPathsIn sees to their paths.
  if (isCode) line = line.substr(0, line.find("//"));
  for (std::size_t at = 0; at < line.size(); ++at) {
    // With no closing quote on the line, the count is larger than what is left and substr takes
    // the rest.
    if (isCode && line[at] == '"') CheckPath(line.substr(at + 1, line.find('"', at + 1) - at - 1), where);

    // In UTF-8 the leading one bits of a first byte give the length of the character; ASCII has
    // none and a continuation byte has one, so both are skipped. For é, bytes C3 A9, the length is
    // 2, the mask 1F leaves 3, and 3 << 6 | 29 gives E9, all in hexadecimal.
    const auto length = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(line[at])));
    if (length < 2) continue;
    const std::string_view character = line.substr(at, length);
    char32_t codepoint = static_cast<unsigned char>(line[at]) & (0x7Fu >> length);
    for (const char byte : character.substr(1)) codepoint = codepoint << 6 | (static_cast<unsigned char>(byte) & 0x3Fu);
    if (!Fonts::Has(codepoint)) faults.insert(fmt::format("{}: no font has the character '{}'", where, character));
  }
}

}  // namespace orehold
