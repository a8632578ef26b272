#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/scene/Node.h"

namespace orehold {

/// The packaged content, by resource path. Each resource is loaded once and kept for the run. One that does not exist
/// comes back absent, and a fault in one throws a ContentError.
class Resources {
 public:
  /// Absent too when the asset is of another class.
  template <std::derived_from<Asset> T>
  static Handle<T> Load(std::string_view path) {
    return Load(TypeOf<T>(), path).template As<T>();
  }
  static Handle<Asset> Load(const TypeInfo& type, std::string_view path);

  /// A tree of nodes to Instantiate. It never runs, whatever its active switch says.
  static Handle<Node> LoadTemplate(std::string_view path);

  /// A new asset that no path leads to.
  template <std::derived_from<Asset> T>
  static Handle<T> Create() {
    return static_cast<T&>(Adopt(std::make_unique<T>()));
  }
  /// Reads one from a map of its fields, which may name a class derived from `type` under "type".
  static Handle<Asset> Create(const TypeInfo& type, const Data& fields);
  /// A new asset of the same class with the same described fields, kept for the run. It is named as a copy.
  static Handle<Asset> Clone(const Asset& original);
  /// Hands an asset over to be kept for the run.
  static Asset& Adopt(std::unique_ptr<Object> asset);
  /// Frees an asset before the end of the run.
  static void Release(Handle<Asset> asset);

  /// The bytes of a file below the content folders, named with its ending.
  static std::optional<std::string> ReadFile(std::string_view file);
  /// Where that file lies on disk, for libraries that open it themselves.
  static std::optional<std::string> FindFile(std::string_view file);
  /// The files below a folder of the content, at any depth, named with their endings, in the order of their names.
  static std::vector<std::string> ListFiles(std::string_view folder);
  /// Puts a file in front of those on disk.
  static void Provide(std::string file, std::string bytes);
  static bool IsProvided(std::string_view file);

 private:
  struct Store;

  static Handle<Asset> ReadAsset(const TypeInfo& type, const Data& fields, std::string_view path);
};

}  // namespace orehold
