#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/host/Host.h"

namespace orehold {

DataFolder::DataFolder() : files(Runtime::Current().host.flushesWrites) {}

std::string DataFolder::PathOf(std::string_view fileName) const {
  return std::filesystem::absolute(std::filesystem::path(Runtime::Current().host.dataFolder) / fileName);
}

DataFolderLock::DataFolderLock(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw std::system_error(error, "cannot make the data folder " + folder);

  // The folder itself is locked, which works when it is read-only and leaves no file to go stale.
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open the data folder " + folder);
  // On a file system without locks, playing unguarded is better than not playing.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw std::runtime_error("another game is already running on the data folder " + folder +
                             "; close it first, or give this one a folder of its own with --data-dir");
  }
}

DataFolderLock::~DataFolderLock() { close(descriptor); }

}  // namespace orehold
