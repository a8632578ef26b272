#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/types/Data.h"

namespace orehold {

/// Parses documents of the content on a thread of its own, from before the game runs, so that the window can open
/// while the documents of the first frame are parsed. The game's documents take each from here, once, instead of
/// parsing it themselves; one that fails here is parsed again as it is needed, which reports the fault.
class DocumentsAhead {
 public:
  /// Starts at once on the documents at these resource paths below `folder`, in the order given.
  DocumentsAhead(const std::string& folder, const std::vector<std::string>& documents);
  DocumentsAhead(const DocumentsAhead&) = delete;
  DocumentsAhead& operator=(const DocumentsAhead&) = delete;
  ~DocumentsAhead();

  /// The file at that place on disk, waiting for it if it is still to come. Nothing for one that is not among the
  /// files, was taken before, or could not be read or parsed.
  std::optional<Data> Take(const std::string& path);

 private:
  std::vector<std::string> paths;
  std::mutex mutex;
  std::condition_variable ready;
  /// The parsed ones, by path, until they are taken.
  std::map<std::string, std::optional<Data>, std::less<>> parsed;
  std::thread worker;
};

}  // namespace orehold
