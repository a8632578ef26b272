#pragma once

#include <iterator>
#include <stdexcept>

#include "data/config/BaseConfig.h"

namespace orehold {

/// Rows of one table. As a field of a record it is stored as `key`, and holds the rows that have it as their `sub_id`.
struct Link {
  const RecordType* table = nullptr;
  int key = 0;
  std::vector<const BaseConfig*> records;
};

/// Records of one class in table order. Asking for one that is not there throws std::out_of_range.
template <class T>
class Rows : public Link {
 public:
  struct Iterator {
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    const T& operator*() const { return static_cast<const T&>(**at); }
    const T* operator->() const { return &**this; }
    Iterator& operator++() {
      ++at;
      return *this;
    }
    Iterator operator++(int) { return {at++}; }
    bool operator==(const Iterator&) const = default;

    std::vector<const BaseConfig*>::const_iterator at;
  };

  explicit Rows(std::vector<const BaseConfig*> records = {}) : Link{&kRecordType<T>, 0, std::move(records)} {}

  int size() const { return static_cast<int>(records.size()); }
  bool empty() const { return records.empty(); }
  Iterator begin() const { return {records.begin()}; }
  Iterator end() const { return {records.end()}; }
  const T& back() const { return Row(size()); }

  /// Counting from 0.
  const T& operator[](int index) const { return At(index); }
  /// Counting from 1, as levels, stars and ids do.
  const T& Row(int number) const { return At(number - 1LL); }
  /// Null past the last row. A number below 1 still throws.
  const T* RowOrNull(int number) const { return number > size() ? nullptr : &Row(number); }

 private:
  const T& At(long long index) const {
    if (index < 0 || index >= size()) ThrowNoRow(index + 1);
    return static_cast<const T&>(*records[static_cast<std::size_t>(index)]);
  }
  [[noreturn]] void ThrowNoRow(long long number) const {
    throw std::out_of_range(std::string(T::kName) + " has no row " + std::to_string(number) + " among " +
                            std::to_string(size()));
  }
};

}  // namespace orehold
