#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/drawing/Picture.h"

namespace orehold {

/// An atlas page in the game's own format, which the content build writes with its pixels already premultiplied.
/// It is read a band of rows at a time, straight into whatever takes them, so that a page of many megabytes is never
/// in memory whole and nothing waits for it on another thread.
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

  std::string file;
  std::string bytes;
  IVec2 size;
  /// Where the next run opens in `bytes`, and what is left of the one being read.
  std::size_t next = 0;
  Run kind = Run::Clear;
  std::size_t left = 0;
  Pixel repeated;
  std::size_t pixelsLeft = 0;
};

}  // namespace orehold
