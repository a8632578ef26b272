#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace orehold::ExtensionX {

/// What a read throws when the bytes are too few or say something impossible.
class StreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Bytes that are written at the end and read from the front.
class ByteStream {
 public:
  ByteStream() = default;
  explicit ByteStream(std::vector<std::uint8_t> bytes) : bytes(std::move(bytes)) {}

  void Write(std::span<const std::uint8_t> more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
  void WriteByte(std::uint8_t byte) { bytes.push_back(byte); }

  /// Throws a StreamError unless `count` bytes are left.
  std::span<const std::uint8_t> Read(std::size_t count);
  /// The next byte, or -1 at the end.
  int ReadByteOrEnd() { return position < bytes.size() ? bytes[position++] : -1; }

  std::size_t Remaining() const { return bytes.size() - position; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes; }

 private:
  std::vector<std::uint8_t> bytes;
  std::size_t position = 0;
};

}  // namespace orehold::ExtensionX
