/*
 * Reads an atlas page from a stream through a fixed buffer and unpacks its runs into the caller's
 * rows. The constructor checks the header and size, after which each Read continues where the last
 * one stopped. A run may cross from one call into the next, so its kind, remaining count and
 * repeated pixel are kept in members.
 */
#include "engine/drawing/PageFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/types/Data.h"

namespace orehold {
namespace {

constexpr std::string_view kMagic = "OHPG";
constexpr std::size_t kHeader = 12;
constexpr int kCountBits = 30;
/// Larger than any page that the build makes, and small enough that a corrupt size cannot ask for all memory.
constexpr int kLargestSide = 1 << 14;
/// How much of the file is read at a time.
constexpr std::size_t kBufferBytes = std::size_t{1} << 16;

std::uint32_t WordAt(std::string_view bytes, std::size_t at) {
  std::uint32_t word = 0;
  // Goes from the last byte to the first, so bytes 01 02 00 00 give 0x0201, or 513. The unsigned
  // cast keeps bytes from 0x80 up from being sign-extended.
  for (std::size_t i = at + 4; i-- > at;) word = word << 8 | static_cast<unsigned char>(bytes[i]);
  return word;
}

std::optional<IVec2> SizeIn(std::string_view header) {
  if (header.size() < kHeader || !header.starts_with(kMagic)) return std::nullopt;
  return IVec2(static_cast<int>(WordAt(header, 4)), static_cast<int>(WordAt(header, 8)));
}

}  // namespace

PageFile::PageFile(const std::string& file) : file(file), stream(file, std::ios::binary), buffer(kBufferBytes) {
  if (!stream) throw ContentError(file + ": cannot be read");
  const std::optional<IVec2> header = SizeIn(std::string_view(buffer.data(), Buffered(kHeader)));
  if (!header) throw ContentError(file + ": expected an atlas page");
  size = *header;
  // A width or height of 2^31 or more has become negative in the int and is refused here too.
  if (size.x <= 0 || size.y <= 0 || size.x > kLargestSide || size.y > kLargestSide) {
    throw ContentError(fmt::format("{}: a page of {} by {} pixels", file, size.x, size.y));
  }
  at = kHeader;
  pixelsLeft = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

std::size_t PageFile::Buffered(std::size_t count) {
  if (end - at < count) {
    // Moves the waiting bytes to the front to make room, which resets `at`, so offsets taken
    // before the call no longer hold. The count must not exceed the buffer's size.
    std::memmove(buffer.data(), buffer.data() + at, end - at);
    end -= at;
    at = 0;
    stream.read(buffer.data() + end, static_cast<std::streamsize>(buffer.size() - end));
    end += static_cast<std::size_t>(stream.gcount());
  }
  return end - at;
}

std::optional<IVec2> PageFile::SizeOf(const std::string& file) {
  std::string header(kHeader, '\0');
  // A file that does not open leaves the zeros in place, and these fail the check for the magic.
  std::ifstream(file, std::ios::binary).read(header.data(), static_cast<std::streamsize>(kHeader));
  return SizeIn(header);
}

void PageFile::Read(std::span<Pixel> rows) {
  const auto broken = [&] { return ContentError(file + ": its runs do not fit the page"); };
  if (rows.size() % static_cast<std::size_t>(size.x) != 0 || rows.size() > pixelsLeft) {
    throw std::invalid_argument("a page is read in whole rows, and no further than its last");
  }
  pixelsLeft -= rows.size();
  for (auto out = rows.begin(); out != rows.end();) {
    if (left == 0) {
      if (Buffered(4) < 4) throw broken();
      const std::uint32_t word = WordAt(std::string_view(buffer.data(), end), at);
      at += 4;
      // The word 0x40000005 is kind 1, a repeated pixel, with a count of 5.
      kind = static_cast<Run>(word >> kCountBits);
      left = word & ((1u << kCountBits) - 1);
      if (left == 0 || kind > Run::Different) throw broken();
      if (kind == Run::Repeated) {
        if (Buffered(sizeof(Pixel)) < sizeof(Pixel)) throw broken();
        std::memcpy(&repeated, &buffer[at], sizeof(Pixel));
        at += sizeof(Pixel);
      }
    }
    std::size_t count = std::min(left, static_cast<std::size_t>(rows.end() - out));
    if (kind == Run::Different) {
      // As many as have been read, which is at least one.
      const std::size_t waiting = Buffered(sizeof(Pixel)) / sizeof(Pixel);
      if (waiting == 0) throw broken();
      count = std::min(count, waiting);
      std::memcpy(&*out, &buffer[at], count * sizeof(Pixel));
      at += count * sizeof(Pixel);
    } else if (kind == Run::Clear) {
      std::memset(static_cast<void*>(&*out), 0, count * sizeof(Pixel));
    } else {
      // Doubling what is filled copies several pixels at a time, where one pixel after another would not.
      *out = repeated;
      for (std::size_t done = 1; done < count;) {
        // For 10 pixels the filled part grows 1, 2, 4, 8, 10. Copying no more than is filled keeps
        // the two ranges apart, as memcpy demands.
        const std::size_t more = std::min(done, count - done);
        std::memcpy(&out[static_cast<std::ptrdiff_t>(done)], &*out, more * sizeof(Pixel));
        done += more;
      }
    }
    out += static_cast<std::ptrdiff_t>(count);
    left -= count;
  }
  // Once the last row is filled, neither a rest of a run nor a further byte may remain.
  if (pixelsLeft == 0 && (left != 0 || Buffered(1) != 0)) throw broken();
}

}  // namespace orehold
