#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/types/Codec.h"

namespace orehold::QvExtension {

/// Texts by key, in the order that they were first set.
class StringMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  StringMap() = default;
  StringMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  /// A key that is there keeps its place.
  void Set(std::string_view key, std::string value);
  const std::string* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }

 private:
  std::vector<Entry> entries;
};

namespace StringExtension {

inline constexpr char LIST_SPRITER = ',';

/// The trimmed pieces between separators, leaving out those that are empty before trimming.
std::vector<std::string> ParseList(std::string_view strList, char listSpriter);

/// The text as a value of `type`, for a field of that type to read; null for a type that has no parser. A list takes
/// each of its comma-separated pieces in turn.
Data ParseValue(const std::string& self, const std::type_info& type);

/// None when the type has no parser.
template <class T>
std::optional<T> ParseValue(const std::string& self) {
  const Data value = ParseValue(self, typeid(T));
  if (value.IsNull()) return std::nullopt;
  return ReadValue<T>(value);
}

}  // namespace StringExtension

namespace ObjectExtension {

/// Sets the public field of that name, in any letter case, from the text; a name that the class lacks does nothing.
void SetProperty(const Reflected& self, std::string_view propertyName, const std::string& value);
/// Sets a field for each pair, in order. The first that fails is logged with the record's "id" and thrown, and the
/// pairs after it are not applied.
void SetValue(const Reflected& self, const StringMap& map);

}  // namespace ObjectExtension

}  // namespace orehold::QvExtension
