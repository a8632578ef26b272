/*
 * Reads and writes the binary form of the tables, one value at a time. The readers share a cursor,
 * `index`: Take checks the range through Require, moves the cursor and hands out the bytes, which
 * ReadNumber or ReadStringU turns into a value. Lists read a count and then call the reader of
 * their item that many times. The writers append to a string in the same layout, so a reader and
 * its writer must change together, and values must be read in the order in which they were
 * written.
 */
#include "data/config/TableEncoding.h"

#include <fmt/core.h>

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/widgets/Utf8.h"

namespace orehold {
namespace {

// ReadNumber and WriteNumber do not swap bytes, so on a big-endian machine the little-endian
// tables would come out wrong.
static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// The end is capped at the largest int because `index` is an int and must be able to reach it. The
// size is compared with what is left, not added to `index`, so no sum can overflow: with 10 bytes,
// index 8 and size 4, 4 > 2 throws. An index beyond the end leaves a negative rest, which fails
// even for size 0.
void Require(std::string_view data, int index, std::int64_t size) {
  const auto end = std::min<std::int64_t>(std::ssize(data), std::numeric_limits<int>::max());
  if (index < 0 || size < 0 || size > end - index) {
    throw std::out_of_range(fmt::format("cannot read {} bytes at {} of a table of {}", size, index, data.size()));
  }
}

/// A text's length or a list's count, as the table gives it; damage can make it negative, which no read can take.
int ReadSize(std::string_view data, int& index, std::string_view what, std::string_view size) {
  // ReadIntU moves `index`, so the start of the count is kept for the message.
  const int at = index;
  const int value = ReadIntU(data, index);
  if (value < 0) {
    throw std::out_of_range(
        fmt::format("{} at byte {} of a table of {} has the {} {}", what, at, data.size(), size, value));
  }
  return value;
}

// Returns a view into `data`, not a copy. `index` moves only once the check has passed, so a
// failed Take leaves it where it was; a text or list that fails later has already consumed its
// count.
std::string_view Take(std::string_view data, int& index, int size) {
  Require(data, index, size);
  index += size;
  return data.substr(index - size, size);
}

template <class T>
T ReadNumber(std::string_view data, int& index) {
  T value;
  // Copying the bytes works at any offset, while a cast pointer would need `data` to be aligned
  // for T.
  std::memcpy(&value, Take(data, index, sizeof value).data(), sizeof value);
  return value;
}

// The type of `value` decides how many bytes are written, which is why WriteIntU and WriteBoolU
// name it explicitly.
template <class T>
void WriteNumber(std::string& bytes, T value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Checks the count before it reserves anything, so that a damaged one cannot ask for gigabytes.
template <class T>
std::vector<T> ReadArray(std::string_view data, int& index, T (*read)(std::string_view, int&),
                         std::int64_t leastItemSize = sizeof(T)) {
  const int count = ReadSize(data, index, "a list", "count");
  // The product is computed in 64 bits, so the largest int count times 8 does not overflow. For
  // items of fixed size the check is exact: 3 doubles need 24 bytes. For texts it is only a lower
  // bound, and each text is checked again as it is read.
  Require(data, index, count * leastItemSize);
  std::vector<T> values;
  values.reserve(count);
  for (int i = 0; i < count; ++i) values.push_back(read(data, index));
  return values;
}

// The writer's type is deduced separately from T because it need not take a T: WriteStringU takes
// a string_view for a std::string.
template <class T, class Write>
void WriteArray(std::string& bytes, const std::vector<T>& values, Write write) {
  WriteIntU(bytes, static_cast<int>(values.size()));
  for (const auto& value : values) write(bytes, value);
}

}  // namespace

int ReadIntU(std::string_view data, int& index) { return ReadNumber<std::int32_t>(data, index); }
std::int64_t ReadLongU(std::string_view data, int& index) { return ReadNumber<std::int64_t>(data, index); }
float ReadFloatU(std::string_view data, int& index) { return ReadNumber<float>(data, index); }
double ReadDoubleU(std::string_view data, int& index) { return ReadNumber<double>(data, index); }
// Any byte other than 0 reads as true, though WriteBoolU writes only 0 and 1.
bool ReadBoolU(std::string_view data, int& index) { return ReadNumber<char>(data, index) != 0; }

// The length counts bytes, not characters. Mending comes after Take, so `index` advances by the
// stored length even when replacement characters make the result longer.
std::string ReadStringU(std::string_view data, int& index) {
  const int size = ReadSize(data, index, "a text", "length");
  return Utf8::Mend(Take(data, index, size));
}

Vec2 ReadVector2U(std::string_view data, int& index) {
  const float x = ReadFloatU(data, index);
  return {x, ReadFloatU(data, index)};
}

Vec3 ReadVector3U(std::string_view data, int& index) {
  const Vec2 xy = ReadVector2U(data, index);
  return {xy, ReadFloatU(data, index)};
}

std::vector<int> ReadIntArrayU(std::string_view data, int& index) { return ReadArray(data, index, ReadIntU); }
std::vector<std::int64_t> ReadLongArrayU(std::string_view data, int& index) {
  return ReadArray(data, index, ReadLongU);
}
std::vector<float> ReadFloatArrayU(std::string_view data, int& index) { return ReadArray(data, index, ReadFloatU); }
std::vector<double> ReadDoubleArrayU(std::string_view data, int& index) { return ReadArray(data, index, ReadDoubleU); }
// A stored bool takes one byte, whereas sizeof(bool) is up to the platform, so the item size is
// given as 1.
std::vector<bool> ReadBoolArrayU(std::string_view data, int& index) { return ReadArray(data, index, ReadBoolU, 1); }
std::vector<std::string> ReadStringArrayU(std::string_view data, int& index) {
  // The shortest text is an empty one, just its 4-byte length; sizeof(std::string) would reject
  // valid lists of short texts.
  return ReadArray(data, index, ReadStringU, sizeof(std::int32_t));
}

void WriteIntU(std::string& bytes, int value) { WriteNumber<std::int32_t>(bytes, value); }
void WriteLongU(std::string& bytes, std::int64_t value) { WriteNumber(bytes, value); }
void WriteFloatU(std::string& bytes, float value) { WriteNumber(bytes, value); }
void WriteDoubleU(std::string& bytes, double value) { WriteNumber(bytes, value); }
void WriteBoolU(std::string& bytes, bool value) { WriteNumber<char>(bytes, value ? 1 : 0); }

void WriteStringU(std::string& bytes, std::string_view value) {
  WriteIntU(bytes, static_cast<int>(value.size()));
  bytes += value;
}

void WriteVector2U(std::string& bytes, Vec2 value) {
  WriteFloatU(bytes, value.x);
  WriteFloatU(bytes, value.y);
}

void WriteVector3U(std::string& bytes, Vec3 value) {
  WriteVector2U(bytes, Vec2(value));
  WriteFloatU(bytes, value.z);
}

void WriteIntArrayU(std::string& bytes, const std::vector<int>& values) { WriteArray(bytes, values, WriteIntU); }
void WriteLongArrayU(std::string& bytes, const std::vector<std::int64_t>& values) {
  WriteArray(bytes, values, WriteLongU);
}
void WriteFloatArrayU(std::string& bytes, const std::vector<float>& values) { WriteArray(bytes, values, WriteFloatU); }
void WriteDoubleArrayU(std::string& bytes, const std::vector<double>& values) {
  WriteArray(bytes, values, WriteDoubleU);
}
void WriteBoolArrayU(std::string& bytes, const std::vector<bool>& values) { WriteArray(bytes, values, WriteBoolU); }
void WriteStringArrayU(std::string& bytes, const std::vector<std::string>& values) {
  WriteArray(bytes, values, WriteStringU);
}

}  // namespace orehold
