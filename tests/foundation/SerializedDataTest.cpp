/*
 * Writes keyed values to a byte stream, reads them back and checks both the exact bytes and the
 * refusals. Most tests fill a SerializedData and send it through RoundTrip; others feed handmade
 * bytes to the reader or call the Util functions directly. Together they fix what survives the
 * trip, what stays on the sender's side and which input must end in a StreamError.
 */
#include <gmock/gmock.h>

#include "foundation/streams/SerializedData.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using ExtensionX::ByteStream;
using ExtensionX::SerializedData;
using ExtensionX::StreamError;
namespace Util = ExtensionX::Util;
using Bytes = std::vector<std::uint8_t>;

class StreamData : public EngineTest {};

// Reads from a second stream made of the written bytes, so nothing but those bytes can carry over.
// The check for leftovers catches a reader that takes less than the writer put down.
SerializedData RoundTrip(const SerializedData& data) {
  ByteStream stream;
  data.WriteStreamData(stream);
  ByteStream incoming(stream.Bytes());
  SerializedData read;
  read.ReadStreamData(incoming);
  EXPECT_EQ(incoming.Remaining(), 0u);
  return read;
}

TEST_F(StreamData, WritesTheIntegerEntryInItsDocumentedBytes) {
  SerializedData data;
  data.SetInt("id", 1);
  ByteStream stream;
  data.WriteStreamData(stream);
  // Numbers take four bytes, lowest first. The first group counts one entry, the third gives the
  // key's length of 2, and the value 1 follows the key's letters.
  EXPECT_EQ(stream.Bytes(), (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 'i', 'd', 1, 0, 0, 0}));
}

TEST_F(StreamData, CarriesEveryKindOfEntryAcross) {
  SerializedData data;
  data.SetInt("int", -7);
  data.SetFloat("float", 1.5f);
  data.SetVector2("v2", {1, -2});
  data.SetVector2Int("v2i", {3, -4});
  data.SetBool("bool", true);
  data.SetString("text", "矿堡");
  // Needs more than 32 bits: cut down to an int it would come back as 5.
  data.SetLong("long", (std::int64_t{1} << 40) + 5);
  data.SetVector3("v3", {1, 2, 3});
  data.SetIntArray("ints", {1, -2});
  data.SetStringArray("texts", {"a", ""});
  data.SetFloatArray("floats", {0.25f});
  data.SetBoolArray("bools", {true, false});
  data.SetByteArray("bytes", {0, 255});

  const SerializedData read = RoundTrip(data);
  EXPECT_EQ(read.GetInt("int"), -7);
  EXPECT_EQ(read.GetFloat("float"), 1.5f);
  EXPECT_EQ(read.GetVector2("v2"), Vec2(1, -2));
  EXPECT_EQ(read.GetVector2Int("v2i"), IVec2(3, -4));
  EXPECT_TRUE(read.GetBool("bool"));
  EXPECT_EQ(read.GetString("text"), "矿堡");
  EXPECT_EQ(read.GetLong("long"), (std::int64_t{1} << 40) + 5);
  EXPECT_EQ(read.GetVector3("v3"), Vec3(1, 2, 3));
  EXPECT_EQ(read.GetIntArray("ints"), (std::vector<int>{1, -2}));
  EXPECT_EQ(read.GetStringArray("texts"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(read.GetFloatArray("floats"), std::vector<float>{0.25f});
  EXPECT_EQ(read.GetBoolArray("bools"), (std::vector<bool>{true, false}));
  EXPECT_EQ(read.GetByteArray("bytes"), (Bytes{0, 255}));
  // A missing array is told apart from an empty one, whereas a missing integer gives the caller's
  // fallback.
  EXPECT_EQ(read.GetIntArray("missing"), std::nullopt);
  EXPECT_EQ(read.GetInt("missing", 9), 9);
}

TEST_F(StreamData, KeepsTemporaryValuesAndNamelessEntriesOnTheirSide) {
  SerializedData data;
  data.SaveTempObj("temp", 42);
  data.SetString("", "nameless");
  // Holds a backslash with an n, and a %1. On reading, the first becomes a line break and the
  // second a comma.
  data.SetString("text", "a\\nb%1c");

  ByteStream stream;
  data.WriteStreamData(stream);
  // The two counted entries are temp and text. The temporary one travels as a key without its
  // value, which is why the reader has it but gets nothing from it.
  EXPECT_EQ(stream.Bytes()[0], 2) << "the nameless entry is not counted";
  SerializedData read = RoundTrip(data);
  EXPECT_EQ(read.GetString("text"), "a\nb,c");
  ASSERT_TRUE(read.HasData("temp"));
  EXPECT_FALSE(read.GetTempObj("temp").has_value());
  EXPECT_EQ(std::any_cast<int>(data.GetTempObj("temp")), 42);
  read.ClearTempObj();
  EXPECT_FALSE(read.HasData("temp"));
}

TEST_F(StreamData, RefusesToWriteKeysThatWouldBeWrittenAlike) {
  // The keys in a pair differ in memory but would become the same text once written, and a reader
  // refuses a key that comes twice.
  for (const auto& [first, second] : {std::pair{"a%1", "a,"}, {"line\\n", "line\n"}}) {
    SerializedData data;
    data.SetInt(first, 1);
    data.SetInt(second, 2);
    ByteStream stream;
    EXPECT_THROW(data.WriteStreamData(stream), StreamError) << first;
    // The clash has to be found before the first byte goes out, or the stream would be left with
    // half a record.
    EXPECT_TRUE(stream.Bytes().empty()) << first;
  }
}

TEST_F(StreamData, ReplacesAnEntryOfAnotherTypeButFetchesNoneAcrossTypes) {
  SerializedData data;
  data.SetString("level", "high");
  data.SetInt("level", 3);
  EXPECT_EQ(data.GetInt("level"), 3);
  EXPECT_EQ(data.Datas().size(), 1u);
  // An entry of another type throws instead of being converted or replaced by a fallback.
  EXPECT_THROW(data.GetFloat("level"), std::bad_variant_access);
}

TEST_F(StreamData, ReadsOnlyTheByteOneAsTrue) {
  ByteStream stream(Bytes{1, 2, 0});
  EXPECT_TRUE(Util::ReadBool(stream));
  EXPECT_FALSE(Util::ReadBool(stream));
  EXPECT_FALSE(Util::ReadBool(stream));
  // The three bytes are used up, and the end of the stream shows as -1.
  EXPECT_EQ(Util::ReadByte(stream), -1);
}

TEST_F(StreamData, ReadsBrokenTextWithReplacementsAndWithoutFailing) {
  // A stray byte and a character cut short give one replacement each. The overlong two-byte form
  // gives two, one per byte, and sound text passes unchanged.
  const std::pair<std::string, std::string> cases[]{
      {"x\xFFy", "x\uFFFDy"}, {"\xE7\x9F", "\uFFFD"}, {"\xC0\x80", "\uFFFD\uFFFD"}, {"矿堡", "矿堡"}};
  for (const auto& [sent, read] : cases) {
    ByteStream stream;
    Util::WriteString(stream, sent);
    ByteStream incoming(stream.Bytes());
    EXPECT_EQ(Util::ReadString(incoming), read) << sent;
    // A replacement is longer than the byte it stands for, so the reader must advance by the
    // length sent, not by that of the text it returns.
    EXPECT_EQ(incoming.Remaining(), 0u);
  }
}

TEST_F(StreamData, RefusesBytesThatCannotHoldWhatTheySay) {
  // In order: two of an integer's four bytes, a count of 2147483647 with four bytes behind it, a
  // count of -1, a key of 64 bytes with one left, the key a given twice, and an array of 16777216
  // with nothing after it.
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"an integer cut short", {1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 'i', 'd', 1, 0}},
      {"a count far beyond the bytes", {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}},
      {"a negative count", {0xFF, 0xFF, 0xFF, 0xFF}},
      {"a key longer than the rest", {1, 0, 0, 0, 6, 0, 0, 0, 0x40, 0, 0, 0, 'a'}},
      {"a key twice", {2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'a', 5, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'a', 6, 0, 0, 0}},
      {"an array larger than the rest", {1, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 0, 0, 1}},
  };
  for (const auto& [what, bytes] : cases) {
    ByteStream stream(bytes);
    SerializedData data;
    EXPECT_THROW(data.ReadStreamData(stream), StreamError) << what;
  }
}

}  // namespace
}  // namespace orehold
