#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/drawing/Picture.h"
#include "engine/types/Data.h"

namespace orehold {

/// Parses documents of the content on a thread of its own, from before the game runs, so that the window can open
/// while the documents of the first frame are parsed. The game's documents take each from here, once, instead of
/// parsing it themselves; one that fails here is parsed again as it is needed, which reports the fault.
///
/// On a second thread it decodes the atlas pages that hold the sprites it is given, for the window to send the driver
/// in the first frame. A page that is not taken by then is let go, so that it holds no memory for the rest of the run.
class DocumentsAhead {
 public:
  /// Starts at once on the documents at these resource paths below `folder`, in the order given, and on the pages of
  /// these sprites.
  DocumentsAhead(const std::string& folder, const std::vector<std::string>& documents,
                 const std::vector<std::string>& spritesOnPages = {});
  DocumentsAhead(const DocumentsAhead&) = delete;
  DocumentsAhead& operator=(const DocumentsAhead&) = delete;
  ~DocumentsAhead();

  /// The file at that place on disk, waiting for it if it is still to come. Nothing for one that is not among the
  /// files, was taken before, or could not be read or parsed.
  std::optional<Data> Take(const std::string& path);

  /// The page file at that place on disk, decoded, waiting for it if it is still to come; as Take for a document.
  std::optional<DecodedPicture> TakePage(const std::string& path);
  /// Lets go of the pages not taken, and decodes no more of them.
  void ForgetPages();

 private:
  /// The page files below `folder` that hold these sprites, as the atlas's index tells.
  static std::vector<std::string> PagesOf(const std::string& folder, const std::vector<std::string>& sprites);

  std::vector<std::string> paths;
  std::mutex mutex;
  std::condition_variable ready;
  /// The parsed ones, by path, until they are taken.
  std::map<std::string, std::optional<Data>, std::less<>> parsed;
  std::thread worker;

  /// Known once the index is read.
  std::optional<std::vector<std::string>> pagePaths;
  bool pagesLetGo = false;
  std::map<std::string, std::optional<DecodedPicture>, std::less<>> decoded;
  std::thread pageWorker;
};

}  // namespace orehold
