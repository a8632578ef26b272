#pragma once

#include <string>

namespace orehold {

/// The folder that the running test program was built into.
std::string BuildFolder();
/// tests/fixtures, whose files stand in front of the game's content.
std::string FixtureFolder();

/// A new empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path; }
  /// Empty when there is no such file.
  std::string Read(const std::string& file) const;
  void Write(const std::string& file, const std::string& bytes) const;

 private:
  std::string path;
};

}  // namespace orehold
