/*
 * Turns numbers, texts, vectors, arrays and type names into bytes and back. Multi-byte numbers
 * pass through WriteLittle and ReadLittle, and a text or array is an int count followed by its
 * content. No mark of the type is stored, so reads must follow the writes in the same order and
 * with matching functions. ReadCount checks each count before memory is taken for it, and
 * ByteStream::Read checks each block of bytes before it is handed out.
 */
#include "foundation/streams/StreamUtil.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/widgets/Utf8.h"

namespace orehold::ExtensionX {

// The span leads into the stream's own buffer, so it must be used or copied before the next write,
// which may move that buffer. When too few bytes are left the position stays put: asking for 4
// with 3 left reports 1 missing.
std::span<const std::uint8_t> ByteStream::Read(std::size_t count) {
  if (count > Remaining()) {
    throw StreamError("the stream ends " + std::to_string(count - Remaining()) + " bytes too soon");
  }
  const std::span<const std::uint8_t> taken(bytes.data() + position, count);
  position += count;
  return taken;
}

namespace Util {
namespace {

// Shifting puts the lowest byte first whatever the byte order of the machine: the int 258 becomes
// 2, 1, 0, 0. The value is made unsigned so that the shifts work on the plain bit pattern of a
// negative number.
template <class Integer>
void WriteLittle(ByteStream& stream, Integer value) {
  std::array<std::uint8_t, sizeof(Integer)> scratch{};
  for (std::size_t i = 0; i < scratch.size(); ++i) {
    scratch[i] = static_cast<std::uint8_t>(static_cast<std::make_unsigned_t<Integer>>(value) >> (8 * i));
  }
  stream.Write(scratch);
}

template <class Integer>
Integer ReadLittle(ByteStream& stream) {
  const std::span<const std::uint8_t> bytes = stream.Read(sizeof(Integer));
  std::make_unsigned_t<Integer> value = 0;
  // Each byte is widened before the shift, since a shift by up to 56 bits would not fit the int
  // that a byte is promoted to. The bytes 2, 1, 0, 0 give 2 + 1 * 256 = 258.
  for (std::size_t i = 0; i < sizeof(Integer); ++i) value |= static_cast<decltype(value)>(bytes[i]) << (8 * i);
  return static_cast<Integer>(value);
}

/// A count, checked against what is left before anything is made for it.
std::size_t ReadCount(ByteStream& stream, std::size_t bytesEach) {
  const std::int32_t count = ReadInt(stream);
  if (count < 0) throw StreamError("a negative count: " + std::to_string(count));
  // `bytesEach` is the least that one element can take. Five elements of 4 bytes need 20, so with
  // 12 left the count is refused.
  if (static_cast<std::size_t>(count) * bytesEach > stream.Remaining()) {
    throw StreamError("a count of " + std::to_string(count) + " with only " + std::to_string(stream.Remaining()) +
                      " bytes left");
  }
  return static_cast<std::size_t>(count);
}

template <class Value, class WriteOne>
void WriteArray(ByteStream& stream, const std::vector<Value>& values, WriteOne writeOne) {
  WriteInt(stream, static_cast<std::int32_t>(values.size()));
  for (const Value value : values) writeOne(stream, value);
}

// ReadCount runs first, so the reserve is bounded by the bytes really left. If an element throws,
// the values read so far are discarded with the vector.
template <class Value, class ReadOne>
std::vector<Value> ReadArray(ByteStream& stream, std::size_t bytesEach, ReadOne readOne) {
  const std::size_t count = ReadCount(stream, bytesEach);
  std::vector<Value> values;
  values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) values.push_back(readOne(stream));
  return values;
}

// The search goes on behind the inserted text, so a replacement is not itself searched. `from`
// must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

void WriteInt(ByteStream& stream, std::int32_t value) { WriteLittle(stream, value); }
void WriteLong(ByteStream& stream, std::int64_t value) { WriteLittle(stream, value); }
// The bit pattern is stored rather than a rounded number, so each float comes back exactly; 1.0 is
// written as 0, 0, 128, 63.
void WriteFloat(ByteStream& stream, float value) { WriteLittle(stream, std::bit_cast<std::uint32_t>(value)); }
void WriteDouble(ByteStream& stream, double value) { WriteLittle(stream, std::bit_cast<std::uint64_t>(value)); }
void WriteBool(ByteStream& stream, bool value) { stream.WriteByte(value ? 1 : 0); }
void WriteByte(ByteStream& stream, std::uint8_t value) { stream.WriteByte(value); }

std::string WrittenText(std::string_view value) {
  std::string text(value);
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "%1", ",");
  return text;
}

void WriteString(ByteStream& stream, std::string_view value) {
  const std::string text = WrittenText(value);
  // Counts bytes after the replacement, not characters: "a%1b" is written as "a,b" with a count of
  // 3.
  WriteInt(stream, static_cast<std::int32_t>(text.size()));
  stream.Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Takes 8 bytes, x before y, and ReadVector2 relies on that order.
void WriteVector2(ByteStream& stream, Vec2 value) {
  WriteFloat(stream, value.x);
  WriteFloat(stream, value.y);
}

void WriteVector2Int(ByteStream& stream, IVec2 value) {
  WriteInt(stream, value.x);
  WriteInt(stream, value.y);
}

void WriteVector3(ByteStream& stream, Vec3 value) {
  WriteFloat(stream, value.x);
  WriteFloat(stream, value.y);
  WriteFloat(stream, value.z);
}

void WriteIntArray(ByteStream& stream, const std::vector<std::int32_t>& value) { WriteArray(stream, value, WriteInt); }
// Has a loop of its own that goes by reference, where WriteArray would copy each string.
void WriteStringArray(ByteStream& stream, const std::vector<std::string>& value) {
  WriteInt(stream, static_cast<std::int32_t>(value.size()));
  for (const std::string& text : value) WriteString(stream, text);
}
void WriteFloatArray(ByteStream& stream, const std::vector<float>& value) { WriteArray(stream, value, WriteFloat); }
void WriteBoolArray(ByteStream& stream, const std::vector<bool>& value) {
  WriteInt(stream, static_cast<std::int32_t>(value.size()));
  for (const bool each : value) WriteBool(stream, each);
}
void WriteByteArray(ByteStream& stream, const std::vector<std::uint8_t>& value) {
  WriteInt(stream, static_cast<std::int32_t>(value.size()));
  stream.Write(value);
}
void WriteLongArray(ByteStream& stream, const std::vector<std::int64_t>& value) {
  WriteArray(stream, value, WriteLong);
}
void WriteDoubleArray(ByteStream& stream, const std::vector<double>& value) { WriteArray(stream, value, WriteDouble); }

// As the name is stored, members may be renumbered without harm to old data, but a renamed one can
// no longer be read.
void WriteEnum(ByteStream& stream, const TypeInfo& type, std::int64_t value) {
  WriteString(stream, EnumName(type, value));
}

std::int32_t ReadInt(ByteStream& stream) { return ReadLittle<std::int32_t>(stream); }
std::int64_t ReadLong(ByteStream& stream) { return ReadLittle<std::int64_t>(stream); }
float ReadFloat(ByteStream& stream) { return std::bit_cast<float>(ReadLittle<std::uint32_t>(stream)); }
double ReadDouble(ByteStream& stream) { return std::bit_cast<double>(ReadLittle<std::uint64_t>(stream)); }
// Throws at the end of the stream, unlike ReadByte.
bool ReadBool(ByteStream& stream) { return stream.Read(1)[0] == 1; }
// Test for -1 before narrowing the result to a byte, where it would turn into 255.
int ReadByte(ByteStream& stream) { return stream.ReadByteOrEnd(); }

std::string ReadString(ByteStream& stream) {
  const std::span<const std::uint8_t> bytes = stream.Read(ReadCount(stream, 1));
  // The mended text can be longer than the count, as U+FFFD takes three bytes in UTF-8.
  return Utf8::Mend({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

Vec2 ReadVector2(ByteStream& stream) {
  const float x = ReadFloat(stream);
  return {x, ReadFloat(stream)};
}

IVec2 ReadVector2Int(ByteStream& stream) {
  const int x = ReadInt(stream);
  return {x, ReadInt(stream)};
}

Vec3 ReadVector3(ByteStream& stream) {
  const float x = ReadFloat(stream);
  const float y = ReadFloat(stream);
  return {x, y, ReadFloat(stream)};
}

std::vector<std::int32_t> ReadIntArray(ByteStream& stream) { return ReadArray<std::int32_t>(stream, 4, ReadInt); }
// The 4 is the size of an empty string, which is its count alone, so three strings need at least
// 12 bytes.
std::vector<std::string> ReadStringArray(ByteStream& stream) { return ReadArray<std::string>(stream, 4, ReadString); }
std::vector<float> ReadFloatArray(ByteStream& stream) { return ReadArray<float>(stream, 4, ReadFloat); }
std::vector<bool> ReadBoolArray(ByteStream& stream) { return ReadArray<bool>(stream, 1, ReadBool); }

// Copies the bytes out, so the result does not depend on the stream's buffer.
std::vector<std::uint8_t> ReadByteArray(ByteStream& stream) {
  const std::span<const std::uint8_t> bytes = stream.Read(ReadCount(stream, 1));
  return {bytes.begin(), bytes.end()};
}

std::int64_t ReadEnum(ByteStream& stream, const TypeInfo& type) {
  const std::string name = ReadString(stream);
  // The match is exact, including upper and lower case.
  const auto found = std::ranges::find(type.members, name, &EnumMember::name);
  if (found == type.members.end()) throw StreamError(type.name + " has no member '" + name + "'");
  return found->value;
}

std::vector<std::int64_t> ReadEnumArray(ByteStream& stream, const TypeInfo& type) {
  return ReadArray<std::int64_t>(stream, 4, [&](ByteStream& from) { return ReadEnum(from, type); });
}

const TypeInfo& ReadType(ByteStream& stream) {
  const std::string name = ReadString(stream);
  const TypeInfo* type = Types::Find(name);
  // The second test accepts the full name only, even if the lookup finds a type by some other
  // spelling.
  if (!type || type->fullName != name) throw StreamError("no type is called '" + name + "'");
  return *type;
}

// Holds pointers because a vector cannot hold references; each comes from ReadType and is not
// null.
std::vector<const TypeInfo*> ReadTypeArray(ByteStream& stream) {
  return ReadArray<const TypeInfo*>(stream, 4, [](ByteStream& from) { return &ReadType(from); });
}

}  // namespace Util
}  // namespace orehold::ExtensionX
