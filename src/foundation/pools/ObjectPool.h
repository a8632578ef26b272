/*
 * Hands out default-constructed objects by reference and takes them back on a stack, so the one
 * released last is the next to go out. ListPool passes its calls to such a pool, reached through
 * its service, for one element type.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"

namespace orehold::pryn {

/// A stack of plain objects for reuse. It owns every one that it has made.
template <class T>
class ObjectPool {
 public:
  explicit ObjectPool(Callback<T&> onGet = {}, Callback<T&> onRelease = {})
      : m_ActionOnGet(std::move(onGet)), m_ActionOnRelease(std::move(onRelease)) {}

  int countAll() const { return static_cast<int>(made.size()); }
  int countInactive() const { return static_cast<int>(m_Stack.size()); }
  int countActive() const { return countAll() - countInactive(); }

  T& Get() {
    // A new object is pushed and then popped like a used one. With 3 made and none inactive, made
    // grows to 4 and countActive goes from 3 to 4.
    if (m_Stack.empty()) m_Stack.push_back(made.emplace_back(std::make_unique<T>()).get());
    T& item = *m_Stack.back();
    m_Stack.pop_back();
    m_ActionOnGet(item);
    return item;
  }

  void Release(T& item) {
    if (!m_Stack.empty() && m_Stack.back() == &item) {
      LogError("Internal error. Trying to destroy object that is already released to pool.");
    }
    m_ActionOnRelease(item);
    m_Stack.push_back(&item);
  }

 private:
  // Growth of this vector moves the pointers but not the objects, so the addresses in m_Stack and
  // the references that callers hold stay good.
  std::vector<std::unique_ptr<T>> made;
  std::vector<T*> m_Stack;
  Callback<T&> m_ActionOnGet;
  Callback<T&> m_ActionOnRelease;
};

/// Scratch lists that come back empty and keep their capacity.
template <class T>
class ListPool {
 public:
  static std::vector<T>& Get() { return Service<ListPool>().s_ListPool.Get(); }
  static void Release(std::vector<T>& list) { Service<ListPool>().s_ListPool.Release(list); }

 private:
  ObjectPool<std::vector<T>> s_ListPool{nullptr, [](std::vector<T>& list) { list.clear(); }};
};

}  // namespace orehold::pryn
