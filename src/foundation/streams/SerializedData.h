#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/streams/StreamUtil.h"

namespace orehold::ExtensionX {

/// Typed values under text keys, in the order that they were first set. It crosses the debug port in its binary form:
/// a count, then for each entry its type code, its key and its value.
class SerializedData : public IStreamData {
 public:
  /// The type codes of the binary form. A temporary entry stays on its side of the stream: only its key crosses.
  enum Code : std::int32_t {
    Temp = -1,
    Int = 1,
    Float,
    Vector2,
    Vector2Int,
    Bool,
    String,
    Long,
    Vector3,
    IntArray,
    StringArray,
    FloatArray,
    BoolArray,
    ByteArray,
  };

  struct Value {
    std::int32_t type = 0;
    /// Empty for a temporary entry read from a stream, or an entry of a code that the form does not know.
    std::variant<std::monostate, std::int32_t, float, Vec2, IVec2, bool, std::string, std::int64_t, Vec3,
                 std::vector<std::int32_t>, std::vector<std::string>, std::vector<float>, std::vector<bool>,
                 std::vector<std::uint8_t>, std::any>
        data;
  };

  using Entries = std::vector<std::pair<std::string, Value>>;

  void SetValue(std::string_view name, Value value);
  void SetInt(std::string_view name, std::int32_t value) { SetValue(name, {Int, value}); }
  void SetFloat(std::string_view name, float value) { SetValue(name, {Float, value}); }
  void SetVector2(std::string_view name, Vec2 value) { SetValue(name, {Vector2, value}); }
  void SetVector2Int(std::string_view name, IVec2 value) { SetValue(name, {Vector2Int, value}); }
  void SetBool(std::string_view name, bool value) { SetValue(name, {Bool, value}); }
  void SetString(std::string_view name, std::string value) { SetValue(name, {String, std::move(value)}); }
  void SetLong(std::string_view name, std::int64_t value) { SetValue(name, {Long, value}); }
  void SetVector3(std::string_view name, Vec3 value) { SetValue(name, {Vector3, value}); }
  void SetIntArray(std::string_view name, std::vector<std::int32_t> value) {
    SetValue(name, {IntArray, std::move(value)});
  }
  void SetStringArray(std::string_view name, std::vector<std::string> value) {
    SetValue(name, {StringArray, std::move(value)});
  }
  void SetFloatArray(std::string_view name, std::vector<float> value) {
    SetValue(name, {FloatArray, std::move(value)});
  }
  void SetBoolArray(std::string_view name, std::vector<bool> value) { SetValue(name, {BoolArray, std::move(value)}); }
  void SetByteArray(std::string_view name, std::vector<std::uint8_t> value) {
    SetValue(name, {ByteArray, std::move(value)});
  }
  void SaveTempObj(std::string_view name, std::any value) { SetValue(name, {Temp, std::move(value)}); }

  // A missing key gives the default; an entry of another type throws std::bad_variant_access.
  std::int32_t GetInt(std::string_view name, std::int32_t defaultvalue = 0) const { return Get(name, defaultvalue); }
  float GetFloat(std::string_view name, float defaultvalue = 0) const { return Get(name, defaultvalue); }
  Vec2 GetVector2(std::string_view name, Vec2 defaultvalue = {}) const { return Get(name, defaultvalue); }
  IVec2 GetVector2Int(std::string_view name, IVec2 defaultvalue = {}) const { return Get(name, defaultvalue); }
  bool GetBool(std::string_view name, bool defaultValue = false) const { return Get(name, defaultValue); }
  std::string GetString(std::string_view name, std::string defaultvalue = {}) const {
    return Get(name, std::move(defaultvalue));
  }
  std::int64_t GetLong(std::string_view name, std::int64_t defaultValue = 0) const { return Get(name, defaultValue); }
  Vec3 GetVector3(std::string_view name, Vec3 defaultvalue = {}) const { return Get(name, defaultvalue); }
  std::vector<std::uint8_t> GetByteArray(std::string_view name, std::vector<std::uint8_t> defaultValue = {}) const {
    return Get(name, std::move(defaultValue));
  }
  // No array for a missing key.
  std::optional<std::vector<std::int32_t>> GetIntArray(std::string_view name) const {
    return Find<std::vector<std::int32_t>>(name);
  }
  std::optional<std::vector<std::string>> GetStringArray(std::string_view name) const {
    return Find<std::vector<std::string>>(name);
  }
  std::optional<std::vector<float>> GetFloatArray(std::string_view name) const {
    return Find<std::vector<float>>(name);
  }
  std::optional<std::vector<bool>> GetBoolArray(std::string_view name) const { return Find<std::vector<bool>>(name); }
  /// The default for a missing key, and for a temporary entry that arrived without its value.
  std::any GetTempObj(std::string_view name, std::any defaultValue = {}) const;

  bool HasData(std::string_view name) const { return At(name) != nullptr; }
  void Remove(std::string_view name);
  void Clear() { _datas.clear(); }
  void ClearTempObj();
  const Entries& Datas() const { return _datas; }

  /// A line per entry, after an empty one.
  virtual std::string ToString() const;
  /// Leaves out an entry without a key. Throws a StreamError, having written nothing, where two keys would be written
  /// alike.
  void WriteStreamData(ByteStream& stream) const override;
  /// Adds the entries to those there are. Throws a StreamError for a key that is already there.
  void ReadStreamData(ByteStream& stream) override;

  static std::string TextOf(const Value& value);

 private:
  const Value* At(std::string_view name) const;

  template <class T>
  T Get(std::string_view name, T defaultValue) const {
    const Value* value = At(name);
    return value ? std::get<T>(value->data) : std::move(defaultValue);
  }

  template <class T>
  std::optional<T> Find(std::string_view name) const {
    const Value* value = At(name);
    if (!value) return std::nullopt;
    return std::get<T>(value->data);
  }

  Entries _datas;
};

}  // namespace orehold::ExtensionX
