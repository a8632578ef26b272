#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Files.h"

namespace orehold {

/// The folder that holds this player's files. Reached as `Service<DataFolder>()`.
class DataFolder {
 public:
  DataFolder();

  std::string PathOf(std::string_view fileName) const;

  Files files;
};

/// Keeps other games out of a data folder for as long as it lives. The system lets go of it if the process dies.
class DataFolderLock {
 public:
  /// Makes the folder if need be. Throws a std::runtime_error, worded for the player, when another game holds it.
  explicit DataFolderLock(const std::string& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int descriptor = -1;
};

}  // namespace orehold
