/*
 * Wraps the POSIX file calls so that a failure surfaces as a std::system_error, while a missing
 * file is an ordinary answer when looking, reading or removing. Descriptors belong to a small
 * owner that closes them on every way out, exceptions included. Flush does nothing unless the
 * object was made to flush, so callers can ask for it without checking.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace orehold {
namespace {

[[noreturn]] void Fail(const char* action, const std::string& path) {
  // Taken first, because building the message may allocate and change errno.
  const int code = errno;
  throw std::system_error(code, std::generic_category(), std::string("cannot ") + action + " " + path);
}

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }

  // Giving up the descriptor first keeps the destructor from closing it a second time. The result
  // matters after a write, as some file systems report a failed write only here.
  bool Close() { return close(std::exchange(descriptor, -1)) == 0; }

  int descriptor;
};

}  // namespace

bool Files::Exists(const std::string& path) {
  if (access(path.c_str(), F_OK) == 0) return true;
  if (errno != ENOENT) Fail("look for", path);
  return false;
}

std::optional<std::string> Files::Read(const std::string& path) {
  const OpenFile file(path, O_RDONLY);
  if (file.descriptor < 0 && errno == ENOENT) return std::nullopt;
  if (file.descriptor < 0) Fail("open", path);

  std::string bytes;
  std::array<char, 16384> block;
  while (const ssize_t count = read(file.descriptor, block.data(), block.size())) {
    // An interrupted read returns -1 with EINTR, adds nothing and goes round again. A count of 0
    // is the end of the file.
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

void Files::Write(const std::string& path, std::string_view bytes) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC;
  std::optional<OpenFile> file(std::in_place, path, kFlags);
  if (file->descriptor < 0 && errno == ENOENT) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    file.emplace(path, kFlags);
  }
  if (file->descriptor < 0) Fail("create", path);

  // Claiming the room first keeps ext4 from going to the device at the rename, whether or not a flush was asked for.
  // Where it cannot be claimed, the write finds out why.
  posix_fallocate(file->descriptor, 0, static_cast<off_t>(bytes.size()));
  while (!bytes.empty()) {
    const ssize_t count = write(file->descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) Fail("write", path);
    // A write may take only a part: of 10 bytes with 4 written, the last 6 go round again.
    if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  if (!file->Close()) Fail("write", path);
}

void Files::Flush(const std::string& path) {
  if (!flushesWrites) return;
  const OpenFile file(path, O_RDONLY);
  // EINVAL is how a file system says that it has nothing to flush.
  if (file.descriptor < 0 || (fsync(file.descriptor) != 0 && errno != EINVAL)) Fail("flush", path);
}

void Files::Duplicate(const std::string& from, const std::string& to) {
  if (link(from.c_str(), to.c_str()) == 0) return;
  // A link cannot take a name that is in use, so the old file goes first and the link is tried
  // once more. In between, `to` does not exist.
  Files::Remove(to);
  if (link(from.c_str(), to.c_str()) == 0) return;
  // Phones and memory cards have no hard links.
  std::filesystem::copy_file(from, to);
  Files::Flush(to);
}

void Files::Rename(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void Files::Remove(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

}  // namespace orehold
