#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orehold {

/// Every file operation that storage makes, so that a test can stand in for the disk. Each throws a std::system_error
/// when it fails.
class Files {
 public:
  explicit Files(bool flushesWrites) : flushesWrites(flushesWrites) {}
  virtual ~Files() = default;

  virtual bool Exists(const std::string& path);
  /// Nothing when there is no such file.
  virtual std::optional<std::string> Read(const std::string& path);
  /// Makes the file, and its folder if need be.
  virtual void Write(const std::string& path, std::string_view bytes);
  /// Waits until a file's bytes, or a folder's names, are on the device.
  virtual void Flush(const std::string& path);
  /// Gives the bytes of `from` a second name, in place of whatever had it.
  virtual void Duplicate(const std::string& from, const std::string& to);
  /// In one step, replacing `to`.
  virtual void Rename(const std::string& from, const std::string& to);
  /// A file that is not there is no failure.
  virtual void Remove(const std::string& path);

 private:
  bool flushesWrites;
};

}  // namespace orehold
