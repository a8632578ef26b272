/*
 * Finds the build's folders from the running program, and gives a test a scratch folder on disk
 * that goes away with its object.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace orehold {

namespace fs = std::filesystem;

// The program lies one folder below the build folder, so /b/tests/run gives /b.
std::string BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

std::string FixtureFolder() { return BuildFolder() + "/tests/fixtures"; }

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "orehold-XXXXXX") {
  // mkdtemp replaces the X's in place, so from here on path is the name of the real folder.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // A failed removal is passed over, because an exception that leaves a destructor ends the
  // program.
  fs::remove_all(path, ignored);
}

std::string TemporaryFolder::Read(const std::string& file) const {
  std::ifstream stream(fs::path(path) / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void TemporaryFolder::Write(const std::string& file, const std::string& bytes) const {
  std::ofstream(fs::path(path) / file, std::ios::binary) << bytes;
}

}  // namespace orehold
