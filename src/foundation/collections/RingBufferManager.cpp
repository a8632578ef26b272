#include "foundation/collections/RingBufferManager.h"

#include <stdexcept>

namespace orehold {
namespace {

/// The caller's array must hold the part that it names.
void CheckSpan(std::size_t size, int offset, int count) {
  if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > size) {
    throw std::out_of_range("环形缓冲区异常，数组范围无效");
  }
}

}  // namespace

RingBufferManager::RingBufferManager(int capacity) : Buffer(static_cast<std::size_t>(std::max(capacity, 0))) {}

std::uint8_t RingBufferManager::operator[](int i) const {
  if (i < 0 || i >= DataCount) throw std::out_of_range("环形缓冲区异常，索引溢出");
  return Buffer[static_cast<std::size_t>((DataStart + i) % static_cast<int>(Buffer.size()))];
}

void RingBufferManager::WriteBuffer(std::span<const std::uint8_t> bytes, int offset, int count) {
  CheckSpan(bytes.size(), offset, count);
  if (count > GetReserveCount()) return;
  const int capacity = static_cast<int>(Buffer.size());
  for (int i = 0; i < count; ++i) {
    Buffer[static_cast<std::size_t>((DataEnd + i) % capacity)] = bytes[static_cast<std::size_t>(offset) + i];
  }
  if (count > 0) DataEnd = (DataEnd + count) % capacity;
  DataCount += count;
}

void RingBufferManager::ReadBuffer(std::span<std::uint8_t> bytes, int offset, int count) const {
  if (count > DataCount) throw std::out_of_range("环形缓冲区异常，读取长度大于数据长度");
  CheckSpan(bytes.size(), offset, count);
  for (int i = 0; i < count; ++i) bytes[static_cast<std::size_t>(offset) + i] = (*this)[i];
}

void RingBufferManager::Clear(int count) {
  if (count >= DataCount) return Clear();
  if (count <= 0) return;
  DataStart = (DataStart + count) % static_cast<int>(Buffer.size());
  DataCount -= count;
}

void RingBufferManager::Clear() { DataCount = DataStart = DataEnd = 0; }

}  // namespace orehold
