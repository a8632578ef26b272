/*
 * Loads documents and atlas pages on two background threads and hands each result over once. A
 * worker reads and parses or decodes without the lock, then stores the outcome under the mutex and
 * wakes the waiters through one shared condition variable. A failed load is stored too, as an
 * empty entry, so that its waiter is released. Letting the pages go raises a flag that ends the
 * page thread at its next check.
 */
#include "engine/resources/DocumentsAhead.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace orehold {

DocumentsAhead::DocumentsAhead(const std::string& folder, const std::vector<std::string>& documents,
                               const std::vector<std::string>& spritesOnPages) {
  std::vector<std::string> files;
  files.reserve(documents.size());
  paths.reserve(documents.size());
  for (const std::string& document : documents) {
    files.push_back(document + ".yaml");
    paths.push_back((std::filesystem::path(folder) / files.back()).string());
  }
  // The paths are complete before the thread starts and do not change afterwards, so the thread
  // and Take read them without the lock.
  worker = std::thread([this, files = std::move(files)] {
    for (std::size_t i = 0; i < files.size(); ++i) {
      std::optional<Data> document;
      try {
        std::ifstream stream(paths[i], std::ios::binary);
        std::ostringstream bytes;
        // Inserting an empty file sets the stream's fail bit, so such a file ends up as nothing,
        // like a missing one.
        if (stream && bytes << stream.rdbuf()) document = Data::Parse(std::move(bytes).str(), files[i]);
      } catch (const std::exception&) {
        // The main thread meets the fault again and reports it.
      }
      const std::scoped_lock lock(mutex);
      parsed.emplace(paths[i], std::move(document));
      ready.notify_all();
    }
  });
  if (spritesOnPages.empty()) {
    // The empty list has to exist, since TakePage waits until the page list is known.
    pagePaths.emplace();
    return;
  }
  pageWorker = std::thread([this, folder, spritesOnPages] {
    std::vector<std::string> pages = PagesOf(folder, spritesOnPages);
    {
      const std::scoped_lock lock(mutex);
      if (pagesLetGo) return;
      pagePaths = pages;
      ready.notify_all();
    }
    for (const std::string& page : pages) {
      std::optional<DecodedPicture> picture;
      try {
        picture = DecodedPicture::Load(page);
      } catch (const std::exception&) {
        // The window reads it again as it sends it, and the drawing reports the fault.
      }
      const std::scoped_lock lock(mutex);
      if (pagesLetGo) return;
      decoded.emplace(page, std::move(picture));
      ready.notify_all();
    }
  });
}

DocumentsAhead::~DocumentsAhead() {
  worker.join();
  // The flag has to be up before the join, or the page thread would first decode its remaining
  // pages.
  ForgetPages();
  if (pageWorker.joinable()) pageWorker.join();
}

std::optional<Data> DocumentsAhead::Take(const std::string& path) {
  if (std::ranges::find(paths, path) == paths.end()) return std::nullopt;
  std::unique_lock lock(mutex);
  ready.wait(lock, [&] { return parsed.contains(path); });
  std::optional<Data>& document = parsed.find(path)->second;
  // The emptied entry stays in the map, so a second Take finds it and returns nothing instead of
  // waiting for good.
  return std::exchange(document, std::nullopt);
}

std::optional<DecodedPicture> DocumentsAhead::TakePage(const std::string& path) {
  std::unique_lock lock(mutex);
  ready.wait(lock, [&] { return pagePaths || pagesLetGo; });
  if (pagesLetGo || std::ranges::find(*pagePaths, path) == pagePaths->end()) return std::nullopt;
  ready.wait(lock, [&] { return decoded.contains(path) || pagesLetGo; });
  if (pagesLetGo) return std::nullopt;
  std::optional<DecodedPicture>& page = decoded.find(path)->second;
  return std::exchange(page, std::nullopt);
}

void DocumentsAhead::ForgetPages() {
  // Declared before the lock and so destroyed after it: the pictures are freed once the mutex is
  // open again.
  std::map<std::string, std::optional<DecodedPicture>, std::less<>> forgotten;
  const std::scoped_lock lock(mutex);
  pagesLetGo = true;
  forgotten.swap(decoded);
  ready.notify_all();
}

std::vector<std::string> DocumentsAhead::PagesOf(const std::string& folder, const std::vector<std::string>& sprites) {
  // A line of the index names its sprite, then the number of its page.
  const std::filesystem::path atlas = std::filesystem::path(folder) / "Atlas";
  std::ifstream index(atlas / "index.txt");
  // Several sprites can share a page: two matching lines that end in 3 give one 3.page.
  std::set<int> numbers;
  for (std::string line; std::getline(index, line);) {
    std::istringstream words(line);
    std::string name;
    int number = 0;
    if (words >> name >> number && std::ranges::find(sprites, name) != sprites.end()) numbers.insert(number);
  }
  std::vector<std::string> pages;
  pages.reserve(numbers.size());
  for (const int number : numbers) pages.push_back((atlas / (std::to_string(number) + ".page")).string());
  return pages;
}

}  // namespace orehold
