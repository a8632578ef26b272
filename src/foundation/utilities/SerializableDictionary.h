/*
 * Stores a map in content as two parallel lists, so that keys need not be text. Codec does the
 * conversion: Write splits the entries into "keys" and "values", and Read pairs them up again by
 * position.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/types/TypeBuilder.h"

namespace orehold {

/// A map with any kind of key that content can hold, written as two lists: `{keys: [1, 2], values: [a, b]}`.
template <class Key, class Value>
class SerializableDictionary : public std::map<Key, Value> {};

template <class Key, class Value>
struct Codec<SerializableDictionary<Key, Value>> {
  using Dictionary = SerializableDictionary<Key, Value>;

  static void Read(Dictionary& dictionary, const Data& data, const ReadContext& context) {
    const auto keys = ReadValue<std::vector<Key>>(data.At("keys"), context);
    const auto values = ReadValue<std::vector<Value>>(data.At("values"), context);
    dictionary.clear();
    // Surplus entries of the longer list are ignored. emplace doesn't overwrite, so the first of
    // two equal keys wins.
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) dictionary.emplace(keys[i], values[i]);
  }

  static Data Write(const Dictionary& dictionary) {
    Data keys = Data::OfList(), values = Data::OfList(), data = Data::OfMap();
    // One pass fills both lists, which keeps each key at the index of its value, in the map's
    // sorted order.
    for (const auto& [key, value] : dictionary) {
      keys.children.push_back(Codec<Key>::Write(key));
      values.children.push_back(Codec<Value>::Write(value));
    }
    data.Set("keys", std::move(keys));
    data.Set("values", std::move(values));
    return data;
  }

  static void VisitHandles(Dictionary& dictionary, const HandleVisitor& visit) {
    // Only values are visited, since the keys of a map are const and a visitor could not change
    // them.
    for (auto& [key, value] : dictionary) orehold::VisitHandles(value, visit);
  }
};

}  // namespace orehold
