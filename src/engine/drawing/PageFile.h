#pragma once

#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/drawing/Picture.h"

namespace orehold {

/// An atlas page in the game's own format, which the content build writes with its pixels already premultiplied.
/// It is read a band of rows at a time, straight into whatever takes them, and the file a piece at a time, so that a
/// page of many megabytes is never in memory whole, not even packed, and nothing waits for it on another thread.
///
/// The file is "OHPG", the width and the height, then runs of pixels to the last one. Each run opens with a word whose
/// top two bits tell its kind and whose other bits count its pixels: clear ones, with nothing after the word; one
/// repeated, after it once; or as many different ones as it counts, one after another. Words are little-endian and
/// pixels four bytes, red first.
class PageFile {
 public:
  /// Throws a ContentError for a file that cannot be read or is not a page.
  explicit PageFile(const std::string& file);

  /// Reads no more than its header: nothing for a file that is not a page.
  static std::optional<IVec2> SizeOf(const std::string& file);

  IVec2 Size() const { return size; }
  /// Fills `rows` with the next whole rows of the page. Throws a ContentError where the runs do not fit the page.
  void Read(std::span<Pixel> rows);

 private:
  enum class Run : std::uint32_t { Clear = 0, Repeated = 1, Different = 2 };

  /// Reads on so that at least `count` bytes wait in the buffer, or all that are left of the file. Returns how many
  /// wait.
  std::size_t Buffered(std::size_t count);

  std::string file;
  std::ifstream stream;
  /// The bytes of the file read but not yet taken run from `at` to `end`.
  std::vector<char> buffer;
  std::size_t at = 0, end = 0;
  IVec2 size;
  /// What is left of the run being read.
  Run kind = Run::Clear;
  std::size_t left = 0;
  Pixel repeated;
  std::size_t pixelsLeft = 0;
};

}  // namespace orehold
