/*
 * Reads the YAML tables, checks them together and writes one binary file for each record type.
 * ReadTables keeps a fixed order: curves, then the rows and keys of the tables, then the cells,
 * which may name keys of other tables. PackTables gathers rule faults and missing resources before
 * its first write, so rejected content leaves the output as it was. The atlas must be packed
 * beforehand, because its index is read here.
 */
#include "tables/PackTables.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

#include "tables/Columns.h"
#include "tables/Rules.h"

namespace orehold::tables {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCurves = "Curves";

std::string ReadFile(const fs::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // The flush pushes buffered bytes out before the test, or a full disk could go unnoticed.
  if (!(stream << bytes).flush()) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

fs::path YamlFile(const fs::path& folder, std::string_view path) { return folder / fmt::format("{}.yaml", path); }
Data ReadYaml(const fs::path& file) { return Data::Parse(ReadFile(file), file.string()); }

Tables ReadTables(const fs::path& folder) {
  Formulas formulas;
  formulas.Define(ReadYaml(YamlFile(folder, kCurves)));
  Tables tables;
  for (const RecordType* type : AllRecordTypes()) {
    // Built in place, since an AuthoredTable can be neither copied nor moved.
    tables.try_emplace(type->name, *type, ReadYaml(YamlFile(folder, type->name)), formulas);
  }
  // Only files of known record types are opened above, so an extra YAML file would otherwise be
  // passed over in silence.
  for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
    const std::string name = file.path().stem().string();
    if (file.path().extension() == ".yaml" && name != kCurves && !tables.contains(name)) {
      throw ContentError(fmt::format("{}: no record class has this name", file.path().string()));
    }
  }
  for (auto& [name, table] : tables) table.FillRecords(formulas);
  return tables;
}

std::set<std::string> ReadSpritePaths(const fs::path& packed) {
  std::set<std::string> paths;
  std::istringstream index(ReadFile(packed / "Atlas/index.txt"));
  // The path ends at the first space and so cannot contain one; a line without a space is taken
  // whole.
  for (std::string line; std::getline(index, line);) paths.insert(line.substr(0, line.find(' ')));
  return paths;
}

/// A document is a file of its own, or a variant in the file that its folder is named after.
bool IsDocument(const fs::path& content, const fs::path& path) {
  if (is_regular_file(YamlFile(content, path.string()))) return true;
  // If 'heroes/archer/gold' has no file of its own, heroes/archer.yaml is searched for 'gold'
  // under 'variants'.
  const fs::path family = YamlFile(content, path.parent_path().string());
  if (!is_regular_file(family)) return false;
  const Data document = ReadYaml(family);
  const Data* variants = document.Find("variants");
  return variants && variants->Find(path.filename().string());
}

}  // namespace

PackReport PackTables(const fs::path& content, const fs::path& packed, bool allowMissingResources) {
  const Tables tables = ReadTables(content / "tables");
  const std::set<std::string> sprites = ReadSpritePaths(packed);
  const std::vector<std::string> missing = FindMissingResources(
      tables, [&](const std::string& path) { return sprites.contains(path); },
      [&](const std::string& path) { return IsDocument(content, path); });

  std::vector<std::string> faults = FindFaults(tables);
  // When missing resources are allowed, they are only counted in the report.
  if (!allowMissingResources) faults.insert(faults.end(), missing.begin(), missing.end());
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "\n")));

  PackReport report{.missingResources = static_cast<int>(missing.size())};
  // The root comes last, so that the build can take it as the sign that all were written.
  for (const RecordType* type : AllRecordTypes()) {
    const AuthoredTable& table = tables.at(type->name);
    WriteFile(packed / fmt::format("{}.bin", type->info->Path), table.Pack());
    ++report.tables;
    report.rows += table.Size();
  }
  return report;
}

}  // namespace orehold::tables
