#pragma once

#include <any>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/SaveKey.h"
#include "engine/storage/SaveKind.h"

namespace orehold {

/// Says why a save cannot be used.
class UnusableSave : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Typed values by key, in memory. Its text is one JSON object of `"key": {"kind": …, "value": …}`, in which whatever
/// the game never stores stays as it was read.
class KeyValueFile {
 public:
  KeyValueFile() = default;
  KeyValueFile(KeyValueFile&&) = default;
  KeyValueFile& operator=(KeyValueFile&&) = default;

  /// Throws UnusableSave for anything but a JSON object.
  static KeyValueFile Parse(std::string_view json);
  std::string ToJson() const;

  bool Has(const KeyName& name) const { return FindEntry(name) != nullptr; }
  std::vector<std::string_view> Names() const;

  /// Null when the key is absent or holds another kind. Good until the key is next stored.
  template <class T>
  const T* Find(const KeyName& name) const {
    const Entry* entry = FindEntry(name);
    if (!entry) return nullptr;
    if (!entry->value.has_value()) {
      const std::optional<Data> data = entry->ValueOfKind(SaveKind<T>::Name());
      if (T value{}; data && SaveKind<T>::Read(*data, value)) entry->value = std::move(value);
    }
    return std::any_cast<T>(&entry->value);
  }

  template <class T>
  T Get(const SaveKey<T>& key) const {
    const T* value = Find<T>(key.name);
    return value ? *value : key.fallback;
  }

  template <class T>
  void Set(const KeyName& name, const T& value) {
    Entry& entry = FindOrAddEntry(name);
    if (T* held = std::any_cast<T>(&entry.value)) {
      if (*held == value) return;
      *held = value;
    } else {
      entry.value = value;
    }
    entry.encode = [](std::string& json, const std::any& held) {
      json.assign(R"({"kind": ")").append(SaveKind<T>::Name()).append(R"(", "value": )");
      SaveKind<T>::Write(json, std::any_cast<const T&>(held));
      json += '}';
    };
  }

  void Erase(const KeyName& name);

 private:
  /// A value is decoded when it is first read, and encoded again only when it has changed.
  struct Entry {
    std::optional<Data> ValueOfKind(const std::string& kind) const;

    std::string quotedName;
    mutable std::string json;
    mutable std::any value;
    /// Set while `json` is behind `value`.
    mutable void (*encode)(std::string& json, const std::any& value) = nullptr;
  };
  using Entries = std::map<std::string, Entry>;

  Entry* FindEntry(const KeyName& name) const;
  Entry& FindOrAddEntry(const KeyName& name);

  Entries entries;
  std::unordered_multimap<std::uint64_t, Entries::value_type*> byHash;
};

}  // namespace orehold
