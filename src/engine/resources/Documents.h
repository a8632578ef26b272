#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types/Codec.h"

namespace orehold {

/// Reads YAML documents by resource path and works out their `use`, `params`, `with` and `variants`.
class Documents {
 public:
  /// Finds a file by its name below the content folders.
  using FileReader = std::function<std::optional<std::string>(std::string_view file)>;

  /// Reads from the running game's resources.
  Documents();
  explicit Documents(FileReader readFile) : readFile(std::move(readFile)) {}

  /// The finished document; nothing when there is none at that path. Throws ContentError for a fault in it.
  std::optional<Data> Read(std::string_view path);
  bool Exists(std::string_view path) { return Locate(path).file != nullptr; }
  /// The paths of a file's variants; its own path when it has none.
  std::vector<std::string> PathsIn(std::string_view filePath);
  /// Whether some document read so far was built on this one.
  bool IsUsed(std::string_view path) const { return used.contains(path); }
  /// Forgets what it has parsed.
  void Clear() { parsed.clear(); }

 private:
  struct Source {
    const Data* file = nullptr;
    const Data* variant = nullptr;
  };

  const Data* Parsed(std::string_view path);
  /// The file as parsed before the run, when it was and nothing stands in front of it.
  std::optional<Data> ParsedAhead(const std::string& file) const;
  Source Locate(std::string_view path);
  Data Expand(Source source, const Data* arguments, int depth);
  Data Resolve(const Data& data, int depth);
  void Merge(Data& base, const Data& over, int depth);
  void MergeEntry(Data& base, std::string_view key, const Data& over, int depth);

  FileReader readFile;
  bool fromContent = false;
  TextMap<std::optional<Data>> parsed;
  std::set<std::string, std::less<>> used;
};

}  // namespace orehold
