/*
 * Loads assets and templates by resource path, keeps them, and finds the files behind them. A load
 * first tries the store's tables, then a class's own loader or the parsed document. New assets go
 * through Adopt into the owning list, while the tables hold only handles; templates are built
 * below the scene's dormant node. File reads try provided bytes before the content folders, and
 * providing a file clears the parsed documents.
 */
#include "engine/resources/Resources.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/host/Host.h"
#include "engine/resources/Documents.h"
#include "engine/resources/TemplateReader.h"
#include "engine/scene/Scene.h"

namespace orehold {

OREHOLD_TYPE(Asset, void);

struct Resources::Store {
  std::vector<std::unique_ptr<Asset>> owned;
  /// By the class whose loader made them; documents are under null.
  std::map<const TypeInfo*, TextMap<Handle<Asset>>> assets;
  TextMap<Handle<Node>> templates;
  TextMap<std::string> provided;
  std::set<std::string, std::less<>> building;
};

Handle<Asset> Resources::Load(const TypeInfo& type, std::string_view path) {
  TextMap<Handle<Asset>>& known = Service<Store>().assets[type.load ? &type : nullptr];
  // The handle is tested as well as the entry, since Release frees an asset but leaves its path in
  // the table.
  if (const auto found = known.find(path); found != known.end() && found->second) return found->second;

  if (type.load) {
    std::unique_ptr<Object> loaded = type.load(path);
    if (!loaded) return {};
    Asset& asset = Adopt(std::move(loaded));
    asset.name = path;
    return known[asset.name] = asset;
  }
  const std::optional<Data> document = Service<Documents>().Read(path);
  return document ? ReadAsset(type, *document, path) : nullptr;
}

Handle<Asset> Resources::Create(const TypeInfo& type, const Data& fields) { return ReadAsset(type, fields, {}); }

Handle<Asset> Resources::ReadAsset(const TypeInfo& type, const Data& fields, std::string_view path) {
  const TypeInfo* actual = &type;
  // "type" can also be a field of the asset, whose class is then given as "class".
  const Data* className = fields.Find("class") ? fields.Find("class") : fields.Find("type");
  if (className) actual = Types::Find(className->AsText());
  if (!actual || !actual->construct || !actual->IsA(TypeOf<Asset>())) {
    (className ? *className : fields).Expected("the name of an asset class");
  }

  Asset& asset = Adopt(actual->Create());
  asset.name = path;
  // Known before its fields are read, so that assets can refer to each other in a ring.
  if (!path.empty()) Service<Store>().assets[nullptr][asset.name] = asset;
  try {
    for (const Data& entry : fields.Entries()) {
      // Compared by address, so only the entry that named the class is skipped: with both keys
      // present, "class" picks the class and "type" is set as a field.
      if (&entry != className) Reflected(asset).Set(entry.key, entry, {});
    }
    asset.OnLoaded(fields);
  } catch (...) {
    // The asset is already in the owning list, so a fault in a field or in OnLoaded has to take it
    // out again.
    Release(asset);
    throw;
  }
  return asset;
}

Handle<Node> Resources::LoadTemplate(std::string_view path) {
  Store& store = Service<Store>();
  if (const auto found = store.templates.find(path); found != store.templates.end() && found->second) {
    return found->second;
  }
  const std::optional<Data> document = Service<Documents>().Read(path);
  if (!document) return {};

  // The mark stays while Build runs: if a refers to b and b to a, the second request for a finds
  // its mark and fails. Nested loads add marks of their own, which leaves this iterator valid.
  const auto [mark, isFirst] = store.building.emplace(path);
  if (!isFirst) document->Fail(fmt::format("the template '{}' refers to itself", path));
  try {
    // "ui/Button" gives "Button"; without a slash, npos + 1 wraps to 0 and the full path is the
    // name.
    const std::string name(path.substr(path.rfind('/') + 1));
    Node& root = TemplateReader::Build(*document, name, *Service<Scene>().dormant);
    store.building.erase(mark);
    return store.templates[std::string(path)] = root;
  } catch (...) {
    store.building.erase(mark);
    throw;
  }
}

Asset& Resources::Adopt(std::unique_ptr<Object> asset) {
  // The cast throws for an object that is no Asset while the pointer still owns it, so the object
  // is freed.
  Asset& adopted = dynamic_cast<Asset&>(*asset);
  Service<Store>().owned.emplace_back(static_cast<Asset*>(asset.release()));
  return adopted;
}

Handle<Asset> Resources::Clone(const Asset& original) {
  Asset& copy = Adopt(original.Type().Create());
  Reflected(copy).AssignFields(Reflected(const_cast<Asset&>(original)));
  copy.name = original.name + " (Clone)";
  return copy;
}

void Resources::Release(Handle<Asset> asset) {
  std::erase_if(Service<Store>().owned, [target = asset.Get()](const auto& owned) { return owned.get() == target; });
}

std::optional<std::string> Resources::FindFile(std::string_view file) {
  // Paths can come from tables and commands, and none of them leads out of the content.
  if (file.starts_with('/') || file.find("..") != std::string_view::npos) return std::nullopt;
  // The folders are tried in order, so a file in an earlier one hides the same path in a later
  // one.
  for (const std::string& folder : Runtime::Current().host.contentFolders) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / file;
    if (std::error_code ignored; is_regular_file(candidate, ignored)) return candidate.string();
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(std::string_view file) {
  const TextMap<std::string>& provided = Service<Store>().provided;
  if (const auto found = provided.find(file); found != provided.end()) return found->second;
  const std::optional<std::string> path = FindFile(file);
  if (!path) return std::nullopt;
  const std::ifstream stream(*path, std::ios::binary);
  // A missing file is nothing, but one that is found and cannot be opened is a fault.
  if (!stream) throw ContentError(*path + ": cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> Resources::ListFiles(std::string_view folder) {
  // The set sorts the names and merges a file that is both provided and on disk, or in several
  // folders.
  std::set<std::string> files;
  if (folder.starts_with('/') || folder.find("..") != std::string_view::npos) return {};
  // The slash keeps the folder "ore" from matching "ores/a.png".
  const std::string prefix = std::string(folder) + "/";
  for (const auto& [file, bytes] : Service<Store>().provided) {
    if (file.starts_with(prefix)) files.insert(file);
  }
  for (const std::string& root : Runtime::Current().host.contentFolders) {
    const std::filesystem::path below = std::filesystem::path(root) / folder;
    std::error_code ignored;
    if (!is_directory(below, ignored)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(below, ignored)) {
      if (entry.is_regular_file()) files.insert(prefix + entry.path().lexically_relative(below).generic_string());
    }
  }
  return {files.begin(), files.end()};
}

bool Resources::IsProvided(std::string_view file) { return Service<Store>().provided.contains(file); }

void Resources::Provide(std::string file, std::string bytes) {
  Service<Store>().provided[std::move(file)] = std::move(bytes);
  // Only the parsed documents are dropped; assets and templates already in the store stay as they
  // are.
  Service<Documents>().Clear();
}

}  // namespace orehold
