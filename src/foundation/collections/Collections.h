#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/EngineLog.h"

/// Thin helpers over the standard containers. Where a result may be missing, it is the element type's empty value:
/// null for a pointer or handle, zero for a number.
namespace orehold::QvExtension {

/// Arrays are never changed in place: each operation gives a new one.
namespace ArrayUtility {

template <class T, class Predicate>
T FindA(const std::vector<T>& self, Predicate func) {
  const auto found = std::ranges::find_if(self, func);
  return found == self.end() ? T{} : *found;
}

template <class T, class Predicate>
std::vector<T> FindAll(const std::vector<T>& self, Predicate func) {
  std::vector<T> all;
  std::ranges::copy_if(self, std::back_inserter(all), func);
  return all;
}

template <class T>
std::vector<T> Add(std::vector<T> self, T item) {
  self.push_back(std::move(item));
  return self;
}

template <class T>
std::vector<T> Copy(const std::vector<T>& self) {
  return self;
}

/// Throws std::out_of_range for an index outside the array, or outside the array without the moved element.
template <class T>
std::vector<T> Move(std::vector<T> self, std::size_t oldIndex, std::size_t newIndex) {
  T moved = std::move(self.at(oldIndex));
  self.erase(self.begin() + static_cast<std::ptrdiff_t>(oldIndex));
  if (newIndex > self.size()) throw std::out_of_range("no such place to move to");
  self.insert(self.begin() + static_cast<std::ptrdiff_t>(newIndex), std::move(moved));
  return self;
}

template <class T>
std::vector<T> Remove(std::vector<T> self, const T& item) {
  if (const auto found = std::ranges::find(self, item); found != self.end()) self.erase(found);
  return self;
}

template <class T>
std::vector<T> RemoveAt(std::vector<T> self, std::size_t index) {
  if (index >= self.size()) throw std::out_of_range("no element at that index");
  self.erase(self.begin() + static_cast<std::ptrdiff_t>(index));
  return self;
}

/// An index equal to the length appends.
template <class T>
std::vector<T> Insert(std::vector<T> self, T item, std::size_t index) {
  if (index > self.size()) throw std::out_of_range("no such place to insert at");
  self.insert(self.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  return self;
}

template <class T, class Compare = std::less<>>
std::vector<T> Sort(std::vector<T> self, Compare comparer = {}) {
  std::ranges::sort(self, comparer);
  return self;
}

template <class T>
std::vector<T> Reverse(std::vector<T> self) {
  std::ranges::reverse(self);
  return self;
}

/// A later element replaces an earlier one of the same key.
template <class T, class KeyOf>
auto ToDictionary(const std::vector<T>& self, KeyOf func) {
  std::unordered_map<std::decay_t<std::invoke_result_t<KeyOf&, const T&>>, T> dictionary(self.size());
  for (const T& element : self) dictionary.insert_or_assign(std::invoke(func, element), element);
  return dictionary;
}

}  // namespace ArrayUtility

namespace ListUtility {

/// Over as many elements as the list held at the start.
template <class List, class Action>
void ForEach(List& self, Action func) {
  const std::size_t count = self.size();
  for (std::size_t i = 0; i < count; ++i) func(self[i]);
}

template <class List, class Action>
void ForEachi(List& self, Action func) {
  const std::size_t count = self.size();
  for (std::size_t i = 0; i < count; ++i) func(self[i], static_cast<int>(i));
}

/// Stops after the first call that gives true; the list may change meanwhile.
template <class List, class Predicate>
void ForEachBreakOnTrue(List& self, Predicate func) {
  for (std::size_t i = 0; i < self.size(); ++i) {
    if (func(self[i])) return;
  }
}

template <class T, class Adds>
void AddRange(std::vector<T>& list, const Adds& adds, int count) {
  if (count <= 0) return;
  const auto taken = std::min<std::size_t>(static_cast<std::size_t>(count), std::size(adds));
  list.insert(list.end(), std::begin(adds), std::begin(adds) + static_cast<std::ptrdiff_t>(taken));
}

/// An index past the end reads the last element, and an empty list gives the empty value; both are warned about. A
/// negative index throws std::out_of_range.
template <class T>
T Get(const std::vector<T>& list, int indx) {
  const int count = static_cast<int>(list.size());
  if (count < 1) {
    LogWarning("一个元素都没有 还要去索引" + std::to_string(indx) + "的值");
    return T{};
  }
  if (indx >= count) {
    LogWarning("数组越界了!count =" + std::to_string(count) + ",indx = " + std::to_string(count - 1));
    return list.back();
  }
  if (indx < 0) throw std::out_of_range("a negative index: " + std::to_string(indx));
  return list[static_cast<std::size_t>(indx)];
}

/// Throws std::invalid_argument at the first repeated key.
template <class T, class KeyOf>
auto ToDictionary(const std::vector<T>& self, KeyOf func) {
  std::unordered_map<std::decay_t<std::invoke_result_t<KeyOf&, const T&>>, T> dictionary;
  for (const T& element : self) {
    if (!dictionary.emplace(std::invoke(func, element), element).second)
      throw std::invalid_argument("a key comes twice");
  }
  return dictionary;
}

}  // namespace ListUtility

namespace DictionaryExtension {

template <class Map, class Convert>
auto ConvertAll(const Map& self, Convert func) {
  using Key = typename Map::key_type;
  using Converted = std::decay_t<std::invoke_result_t<Convert&, const typename Map::mapped_type&>>;
  std::map<Key, Converted> converted;
  for (const auto& [key, value] : self) converted.emplace(key, func(value));
  return converted;
}

/// Adds, so that a key that `dic` holds already throws std::invalid_argument.
template <class Map, class Target, class Predicate>
requires requires(Target& target) {
  target.emplace(std::declval<typename Map::key_type>(), std::declval<typename Map::mapped_type>());
}
void FindAll(const Map& self, Target& dic, Predicate func) {
  for (const auto& [key, value] : self) {
    if (func(key, value) && !dic.emplace(key, value).second) throw std::invalid_argument("a key comes twice");
  }
}

template <class Map, class T, class Predicate>
void FindAll(const Map& self, std::vector<T>& list, Predicate func) {
  for (const auto& [key, value] : self) {
    if (func(key, value)) list.push_back(value);
  }
}

template <class Map, class Predicate>
Map FindAll(const Map& self, Predicate func) {
  Map found;
  FindAll(self, found, func);
  return found;
}

/// Keeps the values that `self` has unless `isoverride`.
template <class Map, class Source>
void Add(Map& self, const Source& src, bool isoverride) {
  for (const auto& [key, value] : src) {
    if (isoverride) {
      self.insert_or_assign(key, value);
    } else {
      self.emplace(key, value);
    }
  }
}

/// Stores what the factory makes, or the empty value without a factory.
template <class Map, class Key>
typename Map::mapped_type& GetOrNewAdd(Map& self, const Key& k,
                                       const std::function<typename Map::mapped_type()>& newfunc = {}) {
  if (const auto found = self.find(k); found != self.end()) return found->second;
  return self.emplace(k, newfunc ? newfunc() : typename Map::mapped_type{}).first->second;
}

}  // namespace DictionaryExtension

/// The earliest element of the smallest or largest value wins. A value that only equals the starting bound, or is not
/// a number, never wins; the empty value comes back when nothing does.
namespace EnumerableUtility {

template <class Value, class Sequence, class Func, class Better>
auto Pick(const Sequence& list, Func func, Value bound, Value& out, Better better) {
  std::decay_t<decltype(*std::begin(list))> pick{};
  out = bound;
  for (const auto& element : list) {
    const Value value = func(element);
    if (better(value, out)) {
      out = value;
      pick = element;
    }
  }
  return pick;
}

template <class Sequence, class Func>
auto Min(const Sequence& list, Func func, float& minf) {
  return Pick(list, func, std::numeric_limits<float>::max(), minf, std::less<float>());
}

template <class Sequence, class Func>
auto Min(const Sequence& list, Func func, int& minf) {
  return Pick(list, func, std::numeric_limits<int>::max(), minf, std::less<int>());
}

/// By floats, or by integers when `func` gives an int.
template <class Sequence, class Func>
auto Min(const Sequence& list, Func func) {
  std::conditional_t<std::is_same_v<std::invoke_result_t<Func&, decltype(*std::begin(list))>, int>, int, float> minf;
  return Min(list, func, minf);
}

template <class Sequence, class Func>
auto Max(const Sequence& list, Func func, float& maxf) {
  return Pick(list, func, -std::numeric_limits<float>::max(), maxf, std::greater<float>());
}

template <class Sequence, class Func>
auto Max(const Sequence& list, Func func) {
  float maxf;
  return Max(list, func, maxf);
}

template <class Sequence, class Predicate>
auto FindA(const Sequence& self, Predicate func) {
  using T = std::decay_t<decltype(*std::begin(self))>;
  const auto found = std::ranges::find_if(self, func);
  return found == std::end(self) ? T{} : *found;
}

}  // namespace EnumerableUtility

namespace ICollectionExtension {

/// Moves the waiting items of `list` into `self` when `has` says there are some, and then clears both.
template <class Collection, class Pending>
void Add(Collection& self, Pending* list, bool& has) {
  if (!list || !has) return;
  for (const auto& item : *list) self.insert(self.end(), item);
  list->clear();
  has = false;
}

/// One occurrence of each item comes out of `self`.
template <class Collection, class Pending>
void Remove(Collection& self, Pending* list, bool& has) {
  if (!list || !has) return;
  for (const auto& item : *list) {
    if (const auto found = std::ranges::find(self, item); found != self.end()) self.erase(found);
  }
  list->clear();
  has = false;
}

}  // namespace ICollectionExtension

namespace Hashset::HashSetExtention {

template <class T, class Predicate>
T Find(const std::unordered_set<T>& self, Predicate func) {
  const auto found = std::ranges::find_if(self, func);
  return found == self.end() ? T{} : *found;
}

}  // namespace Hashset::HashSetExtention

}  // namespace orehold::QvExtension
