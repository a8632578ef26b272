#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/types/TypeInfo.h"
#include "foundation/streams/ByteStream.h"

namespace orehold::ExtensionX {

/// A record that writes itself to a stream and reads itself back.
class IStreamData {
 public:
  virtual ~IStreamData() = default;
  virtual void WriteStreamData(ByteStream& stream) const = 0;
  virtual void ReadStreamData(ByteStream& stream) = 0;
};

/// One value at a time, little-endian. Each call works on its own bytes, so threads may share the functions, though not
/// a stream. A read that runs out of bytes, or meets a negative or impossible count, throws a StreamError.
namespace Util {

void WriteInt(ByteStream& stream, std::int32_t value);
void WriteLong(ByteStream& stream, std::int64_t value);
void WriteFloat(ByteStream& stream, float value);
void WriteDouble(ByteStream& stream, double value);
void WriteBool(ByteStream& stream, bool value);
void WriteByte(ByteStream& stream, std::uint8_t value);
/// A text as `WriteString` writes it: each "\n" (backslash and n) a line break and each "%1" a comma. Reading keeps
/// them so.
std::string WrittenText(std::string_view value);
void WriteString(ByteStream& stream, std::string_view value);
void WriteVector2(ByteStream& stream, Vec2 value);
void WriteVector2Int(ByteStream& stream, IVec2 value);
void WriteVector3(ByteStream& stream, Vec3 value);
void WriteIntArray(ByteStream& stream, const std::vector<std::int32_t>& value);
void WriteStringArray(ByteStream& stream, const std::vector<std::string>& value);
void WriteFloatArray(ByteStream& stream, const std::vector<float>& value);
void WriteBoolArray(ByteStream& stream, const std::vector<bool>& value);
void WriteByteArray(ByteStream& stream, const std::vector<std::uint8_t>& value);
void WriteLongArray(ByteStream& stream, const std::vector<std::int64_t>& value);
void WriteDoubleArray(ByteStream& stream, const std::vector<double>& value);
/// The member's name, which the enumeration's description gives.
void WriteEnum(ByteStream& stream, const TypeInfo& type, std::int64_t value);

std::int32_t ReadInt(ByteStream& stream);
std::int64_t ReadLong(ByteStream& stream);
float ReadFloat(ByteStream& stream);
double ReadDouble(ByteStream& stream);
/// Only the byte 1 is true.
bool ReadBool(ByteStream& stream);
/// -1 at the end.
int ReadByte(ByteStream& stream);
/// Bytes that are no UTF-8 come back as U+FFFD, so that nothing further on meets a broken text.
std::string ReadString(ByteStream& stream);
Vec2 ReadVector2(ByteStream& stream);
IVec2 ReadVector2Int(ByteStream& stream);
Vec3 ReadVector3(ByteStream& stream);
std::vector<std::int32_t> ReadIntArray(ByteStream& stream);
std::vector<std::string> ReadStringArray(ByteStream& stream);
std::vector<float> ReadFloatArray(ByteStream& stream);
std::vector<bool> ReadBoolArray(ByteStream& stream);
std::vector<std::uint8_t> ReadByteArray(ByteStream& stream);
/// Throws a StreamError for a name that the enumeration lacks.
std::int64_t ReadEnum(ByteStream& stream, const TypeInfo& type);
std::vector<std::int64_t> ReadEnumArray(ByteStream& stream, const TypeInfo& type);
/// By full name; throws a StreamError for a type that the program lacks.
const TypeInfo& ReadType(ByteStream& stream);
std::vector<const TypeInfo*> ReadTypeArray(ByteStream& stream);

template <class Enum>
void WriteEnum(ByteStream& stream, Enum value) {
  WriteEnum(stream, TypeOf<Enum>(), static_cast<std::int64_t>(value));
}

template <class Enum>
Enum ReadEnum(ByteStream& stream) {
  return static_cast<Enum>(ReadEnum(stream, TypeOf<Enum>()));
}

template <class Enum>
std::vector<Enum> ReadEnumArray(ByteStream& stream) {
  std::vector<Enum> values;
  for (const std::int64_t value : ReadEnumArray(stream, TypeOf<Enum>())) values.push_back(static_cast<Enum>(value));
  return values;
}

inline void WriteSerializedData(ByteStream& stream, const IStreamData& data) { data.WriteStreamData(stream); }

template <std::derived_from<IStreamData> T>
T ReadSerializedData(ByteStream& stream) {
  T data;
  data.ReadStreamData(stream);
  return data;
}

}  // namespace Util
}  // namespace orehold::ExtensionX
