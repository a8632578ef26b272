#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types/Data.h"

namespace orehold {

/// How a type is saved: the name of its kind, and its way to and from JSON. Read is strict, and gives false for
/// anything that Write could not have written.
template <class T>
struct SaveKind;

template <class T>
concept PlainSaveValue =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

/// The plain values' ways, defined once for the four of them.
template <class T>
struct PlainSaveKind {
  static std::string Name();
  static void Write(std::string& json, const T& value);
  static bool Read(const Data& data, T& value);
};

template <PlainSaveValue T>
struct SaveKind<T> : PlainSaveKind<T> {};

/// A struct of saved fields. It names its kind, and lists its fields in `static void SavedFields(self, field)`.
template <class T>
concept SavedRecord = requires {
  T::kSaveKind;
};

template <SavedRecord T>
struct SaveKind<T> {
  static std::string Name() { return T::kSaveKind; }

  static void Write(std::string& json, const T& record) {
    const char* separator = "{\"";
    T::SavedFields(record, [&]<class Field>(std::string_view name, const Field& value) {
      json.append(separator).append(name).append("\": ");
      SaveKind<Field>::Write(json, value);
      separator = ", \"";
    });
    json += '}';
  }

  static bool Read(const Data& data, T& record) {
    bool whole = true;
    T::SavedFields(record, [&]<class Field>(std::string_view name, Field& value) {
      const Data* field = data.Find(name);
      whole = whole && field && SaveKind<Field>::Read(*field, value);
    });
    return whole;
  }
};

template <class T>
struct SaveKind<std::vector<T>> {
  static std::string Name() { return SaveKind<T>::Name() + "[]"; }

  static void Write(std::string& json, const std::vector<T>& list) {
    json += '[';
    for (const T& item : list) {
      if (&item != list.data()) json += ", ";
      SaveKind<T>::Write(json, item);
    }
    json += ']';
  }

  static bool Read(const Data& data, std::vector<T>& list) {
    if (!data.IsList()) return false;
    for (const Data& item : data.children) {
      if (!SaveKind<T>::Read(item, list.emplace_back())) return false;
    }
    return true;
  }
};

}  // namespace orehold
