#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orehold {

/// Bytes in a circle of fixed capacity: written at the end, read and cleared from the front. A write that does not
/// fit is dropped whole.
class RingBufferManager {
 public:
  explicit RingBufferManager(int capacity);

  /// The i-th byte from the front. Throws for one beyond the data.
  std::uint8_t operator[](int i) const;
  int GetDataCount() const { return DataCount; }
  int GetReserveCount() const { return static_cast<int>(Buffer.size()) - DataCount; }

  void WriteBuffer(std::span<const std::uint8_t> bytes, int offset, int count);
  void WriteBuffer(std::span<const std::uint8_t> bytes) { WriteBuffer(bytes, 0, static_cast<int>(bytes.size())); }
  /// Copies the first `count` bytes without taking them out. Throws when there are fewer.
  void ReadBuffer(std::span<std::uint8_t> bytes, int offset, int count) const;
  /// Takes `count` bytes off the front; as many as there are, or more, empty it.
  void Clear(int count);
  void Clear();

 private:
  std::vector<std::uint8_t> Buffer;
  int DataCount = 0;
  int DataStart = 0;
  int DataEnd = 0;
};

}  // namespace orehold
