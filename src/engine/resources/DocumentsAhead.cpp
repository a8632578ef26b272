#include "engine/resources/DocumentsAhead.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace orehold {

DocumentsAhead::DocumentsAhead(const std::string& folder, const std::vector<std::string>& documents) {
  std::vector<std::string> files;
  files.reserve(documents.size());
  paths.reserve(documents.size());
  for (const std::string& document : documents) {
    files.push_back(document + ".yaml");
    paths.push_back((std::filesystem::path(folder) / files.back()).string());
  }
  worker = std::thread([this, files = std::move(files)] {
    for (std::size_t i = 0; i < files.size(); ++i) {
      std::optional<Data> document;
      try {
        std::ifstream stream(paths[i], std::ios::binary);
        std::ostringstream bytes;
        if (stream && bytes << stream.rdbuf()) document = Data::Parse(std::move(bytes).str(), files[i]);
      } catch (const std::exception&) {
        // The main thread meets the fault again and reports it.
      }
      const std::scoped_lock lock(mutex);
      parsed.emplace(paths[i], std::move(document));
      ready.notify_all();
    }
  });
}

DocumentsAhead::~DocumentsAhead() { worker.join(); }

std::optional<Data> DocumentsAhead::Take(const std::string& path) {
  if (std::ranges::find(paths, path) == paths.end()) return std::nullopt;
  std::unique_lock lock(mutex);
  ready.wait(lock, [&] { return parsed.contains(path); });
  std::optional<Data>& document = parsed.find(path)->second;
  return std::exchange(document, std::nullopt);
}

}  // namespace orehold
