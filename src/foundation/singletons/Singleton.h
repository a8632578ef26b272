#pragma once

#include <mutex>

#include "engine/core/Runtime.h"

namespace orehold {
namespace ExtensionX {

/// The base of a plain manager of which a run has one. T needs a public constructor without arguments.
template <class T>
class Singleton : public Object {
 public:
  static T& Instance() { return Service<T>(); }
};

}  // namespace ExtensionX

using ExtensionX::Singleton;

/// A plain singleton whose creation is taken under a lock of its own.
template <class T>
class SingletonObjectAsync {
 public:
  static T& Instance() {
    static std::mutex locked;
    const std::scoped_lock lock(locked);
    return Service<T>();
  }
};

}  // namespace orehold
