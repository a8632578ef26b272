/*
 * Keeps typed values in a list of key and value pairs and turns that list into bytes, back again,
 * or into text for a log. Lookups search the list from the front, and both ways of adding an entry
 * check for its key first, so a key is there once. When writing, the type held in the variant
 * decides how a value is laid out; when reading, the type code does. The two must therefore agree
 * in each entry, as they do when the typed setters make it.
 */
#include "foundation/streams/SerializedData.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "foundation/log/Log.h"

namespace orehold::ExtensionX {
namespace {

// Each alternative of the variant compiles its own branch alone, so only the vector types need
// members such as x and y.
template <class T>
void WriteText(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, std::any>) {
    out += "null";
  } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, IVec2>) {
    out += fmt::format("({}, {})", value.x, value.y);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    out += fmt::format("({}, {}, {})", value.x, value.y, value.z);
  } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
    // The values true and false come out as "[true, false]".
    out += fmt::format("[{}]", fmt::join(value, ", "));
  } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
    // Only the size is given, so three bytes read "3 bytes" and a large array still makes a short
    // line.
    out += fmt::format("{} bytes", value.size());
  } else {
    out += fmt::format("{}", value);
  }
}

}  // namespace

std::string SerializedData::TextOf(const Value& value) {
  std::string text;
  std::visit([&](const auto& data) { WriteText(text, data); }, value.data);
  return text;
}

// The pointer leads into the list and holds only until an entry is added or removed.
const SerializedData::Value* SerializedData::At(std::string_view name) const {
  const auto found = std::ranges::find(_datas, name, &Entries::value_type::first);
  return found == _datas.end() ? nullptr : &found->second;
}

// An existing key keeps its place but takes the new type as well: after an Int and then a String
// under "hp", GetInt("hp") throws.
void SerializedData::SetValue(std::string_view name, Value value) {
  const auto found = std::ranges::find(_datas, name, &Entries::value_type::first);
  if (found != _datas.end()) {
    found->second = std::move(value);
  } else {
    _datas.emplace_back(std::string(name), std::move(value));
  }
}

std::any SerializedData::GetTempObj(std::string_view name, std::any defaultValue) const {
  const Value* value = At(name);
  if (!value) return defaultValue;
  // An entry of another type gives a null pointer here, so it yields the default where the typed
  // getters would throw.
  const auto* held = std::get_if<std::any>(&value->data);
  return held && held->has_value() ? *held : defaultValue;
}

void SerializedData::Remove(std::string_view name) {
  std::erase_if(_datas, [&](const auto& entry) { return entry.first == name; });
}

void SerializedData::ClearTempObj() {
  // Goes by the type code, so temporary entries that were read without a value are dropped too.
  std::erase_if(_datas, [](const auto& entry) { return entry.second.type == Temp; });
}

std::string SerializedData::ToString() const {
  std::string text;
  for (const auto& [key, value] : _datas) text += "\nkey:" + key + " value:" + TextOf(value);
  return text;
}

void SerializedData::WriteStreamData(ByteStream& stream) const {
  // Keys that are told apart here may write alike, "a%1" and "a," say, and a record with a key twice is one that no
  // reader takes: it is refused before anything is written.
  std::vector<std::string> keys;
  for (const auto& entry : _datas) {
    if (entry.first.empty()) continue;
    std::string key = Util::WrittenText(entry.first);
    if (std::ranges::find(keys, key) != keys.end()) {
      throw StreamError(fmt::format("two keys would be written as '{}'", key));
    }
    keys.push_back(std::move(key));
  }
  // Counts the keys collected above rather than all entries: with three entries, one of them
  // without a key, this is 2. Both loops must skip the same entries, or the reader would expect
  // the wrong number.
  const auto written = static_cast<std::int32_t>(keys.size());
  Util::WriteInt(stream, written);
  for (const auto& [key, value] : _datas) {
    if (key.empty()) continue;
    Util::WriteInt(stream, value.type);
    // WriteString converts the key itself, so the raw key is passed and comes out in the form that
    // was checked above.
    Util::WriteString(stream, key);
    std::visit(
        [&](const auto& data) {
          using T = std::decay_t<decltype(data)>;
          // An empty value and a std::any match none of these tests, so such an entry ends after
          // its key. A new alternative needs a line here and a case in ReadStreamData.
          if constexpr (std::is_same_v<T, std::int32_t>) Util::WriteInt(stream, data);
          if constexpr (std::is_same_v<T, float>) Util::WriteFloat(stream, data);
          if constexpr (std::is_same_v<T, Vec2>) Util::WriteVector2(stream, data);
          if constexpr (std::is_same_v<T, IVec2>) Util::WriteVector2Int(stream, data);
          if constexpr (std::is_same_v<T, bool>) Util::WriteBool(stream, data);
          if constexpr (std::is_same_v<T, std::string>) Util::WriteString(stream, data);
          if constexpr (std::is_same_v<T, std::int64_t>) Util::WriteLong(stream, data);
          if constexpr (std::is_same_v<T, Vec3>) Util::WriteVector3(stream, data);
          if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) Util::WriteIntArray(stream, data);
          if constexpr (std::is_same_v<T, std::vector<std::string>>) Util::WriteStringArray(stream, data);
          if constexpr (std::is_same_v<T, std::vector<float>>) Util::WriteFloatArray(stream, data);
          if constexpr (std::is_same_v<T, std::vector<bool>>) Util::WriteBoolArray(stream, data);
          if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) Util::WriteByteArray(stream, data);
        },
        value.data);
  }
}

void SerializedData::ReadStreamData(ByteStream& stream) {
  // Each entry takes at least its code and the count of its key.
  const std::int32_t count = Util::ReadInt(stream);
  // That minimum is 8 bytes, so a count of 3 is refused with 20 bytes left, since it needs 24. The
  // sign is tested first, because the cast would make a negative count huge.
  if (count < 0 || static_cast<std::size_t>(count) * 8 > stream.Remaining()) {
    throw StreamError(fmt::format("{} entries cannot fit in {} bytes", count, stream.Remaining()));
  }
  for (std::int32_t i = 0; i < count; ++i) {
    Value value{Util::ReadInt(stream), {}};
    std::string key = Util::ReadString(stream);
    switch (value.type) {
      case Int:
        value.data = Util::ReadInt(stream);
        break;
      case Float:
        value.data = Util::ReadFloat(stream);
        break;
      case Vector2:
        value.data = Util::ReadVector2(stream);
        break;
      case Vector2Int:
        value.data = Util::ReadVector2Int(stream);
        break;
      case Bool:
        value.data = Util::ReadBool(stream);
        break;
      case String:
        value.data = Util::ReadString(stream);
        break;
      case Long:
        value.data = Util::ReadLong(stream);
        break;
      case Vector3:
        value.data = Util::ReadVector3(stream);
        break;
      case IntArray:
        value.data = Util::ReadIntArray(stream);
        break;
      case StringArray:
        value.data = Util::ReadStringArray(stream);
        break;
      case FloatArray:
        value.data = Util::ReadFloatArray(stream);
        break;
      case BoolArray:
        value.data = Util::ReadBoolArray(stream);
        break;
      case ByteArray:
        value.data = Util::ReadByteArray(stream);
        break;
      // Nothing is read for a temporary entry or an unknown code, so the next entry must start
      // right after the key.
      default:
        break;
    }
    // Covers entries held before the call as well as those just read, so reading the same record
    // twice without Clear between throws at its first key. Entries added before a throw stay.
    if (HasData(key)) throw StreamError("the key '" + key + "' comes twice");
    // Must come before the next line, which moves the key and the value away.
    Log::Info(key + ":" + TextOf(value));
    _datas.emplace_back(std::move(key), std::move(value));
  }
}

}  // namespace orehold::ExtensionX
