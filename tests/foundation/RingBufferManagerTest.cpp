/*
 * Checks a fixed-size byte ring: writing past its end, dropping from the front, refusing what does
 * not fit and throwing on bad ranges.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/collections/RingBufferManager.h"

namespace orehold {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(RingBuffer, WrapsAroundItsEndAndRefusesWhatDoesNotFit) {
  RingBufferManager ring(8);
  ring.WriteBuffer(Bytes{0, 1, 2, 3, 4});
  ring.Clear(5);
  // Five bytes were written and dropped, so these start at slot 5 and wrap after slot 7; each
  // value names its slot.
  ring.WriteBuffer(Bytes{5, 6, 7, 0, 1, 2});
  EXPECT_EQ(ring.GetDataCount(), 6);
  Bytes read(6);
  ring.ReadBuffer(read, 0, 6);
  EXPECT_EQ(read, (Bytes{5, 6, 7, 0, 1, 2}));
  // Indexes count from the oldest byte, and the read before took nothing out.
  EXPECT_EQ(ring[3], 0);

  ring.WriteBuffer(Bytes{9, 9, 9});
  EXPECT_EQ(ring.GetDataCount(), 6) << "2 bytes free, so 3 are refused";
  EXPECT_EQ(ring.GetReserveCount(), 2);
  ring.Clear(2);
  EXPECT_EQ(ring[0], 7);
  ring.Clear(100);
  EXPECT_EQ(ring.GetDataCount(), 0);
}

TEST(RingBuffer, ReportsReadsBeyondTheDataAndBadRanges) {
  RingBufferManager ring(4);
  ring.WriteBuffer(Bytes{1, 2});
  Bytes read(4);
  const auto message = [](const auto& call) {
    try {
      call();
    } catch (const std::out_of_range& error) {
      return std::string(error.what());
    }
    return std::string("nothing");
  };
  EXPECT_EQ(message([&] { (void)ring[2]; }), "环形缓冲区异常，索引溢出");
  EXPECT_EQ(message([&] { ring.ReadBuffer(read, 0, 3); }), "环形缓冲区异常，读取长度大于数据长度");
  // Two bytes are there to read, but from offset 3 they would overrun the target of 4.
  EXPECT_THROW(ring.ReadBuffer(read, 3, 2), std::out_of_range);
  EXPECT_THROW(ring.WriteBuffer(Bytes{1}, 0, 2), std::out_of_range);
  EXPECT_EQ(ring.GetDataCount(), 2);
}

}  // namespace
}  // namespace orehold
