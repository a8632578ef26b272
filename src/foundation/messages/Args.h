#pragma once

#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace orehold {

/// A boxed value was asked for as a type that it does not have.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of any copyable type, which comes out only as exactly that type. A text goes in as std::string, and an
/// Object, by pointer or by handle, comes out as a Handle of any class that it has.
class Boxed {
 public:
  Boxed() = default;

  template <class T>
  requires(!std::same_as<T, Boxed>) Boxed(const T& value) {
    if constexpr (std::derived_from<T, AnyHandle>) {
      Store<AnyHandle>(value);
    } else if constexpr (std::convertible_to<T, const Object*>) {
      const Object* object = value;
      Store(object ? object->Self() : AnyHandle());
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      Store(std::string(value));
    } else {
      Store(value);
    }
  }

  template <class T>
  bool Is() const {
    if constexpr (std::derived_from<T, AnyHandle> && !std::same_as<T, AnyHandle>) {
      if (!Is<AnyHandle>()) return false;
      Object* object = Load<AnyHandle>().GetObject();
      return !object || dynamic_cast<decltype(T().Get())>(object) != nullptr;
    } else {
      return *type == typeid(T);
    }
  }

  template <class T>
  T As() const {
    if (!Is<T>()) ThrowInvalidCast(typeid(T));
    if constexpr (std::derived_from<T, AnyHandle>) {
      T handle;
      static_cast<AnyHandle&>(handle) = Load<AnyHandle>();
      return handle;
    } else {
      return Load<T>();
    }
  }

 private:
  using Bytes = std::array<unsigned char, 16>;

  // glm spells out the copying of its vectors, though they are nothing but numbers.
  template <class T>
  static constexpr bool kIsVector = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Quat>;
  template <class T>
  static constexpr bool kFitsInPlace = sizeof(T) <= sizeof(Bytes) && std::is_default_constructible_v<T> &&
                                       (std::is_trivially_copyable_v<T> || kIsVector<T>);

  template <class T>
  void Store(const T& value) {
    type = &typeid(T);
    if constexpr (kFitsInPlace<T>) {
      std::memcpy(small.data(), &value, sizeof value);  // NOLINT(bugprone-undefined-memory-manipulation)
    } else {
      large = std::make_shared<T>(value);
    }
  }

  template <class T>
  T Load() const {
    if constexpr (kFitsInPlace<T>) {
      T value;
      std::memcpy(static_cast<void*>(&value), small.data(), sizeof value);
      return value;
    } else {
      return *static_cast<const T*>(large.get());
    }
  }

  [[noreturn]] void ThrowInvalidCast(const std::type_info& wanted) const;

  const std::type_info* type = &typeid(void);
  Bytes small{};
  std::shared_ptr<const void> large;
};

/// The values that a message carries or that a panel is shown with: `{hp, maxHp}`. Six small ones need no allocation.
class Args {
 public:
  Args() = default;
  Args(std::initializer_list<Boxed> values);

  void Add(const Boxed& value);
  int Count() const { return count; }
  bool IsEmpty() const { return count == 0; }

  /// Throws std::out_of_range for a position that it lacks, and InvalidCastError for another type.
  template <class T>
  T Get(int index = 0) const {
    return At(index).As<T>();
  }
  /// For a value that may be left out.
  template <class T>
  T GetOr(int index, T fallback) const {
    return index < count ? Get<T>(index) : fallback;
  }
  template <class T>
  bool Is(int index = 0) const {
    return index >= 0 && index < count && At(index).Is<T>();
  }

 private:
  const Boxed& At(int index) const;

  int count = 0;
  std::array<Boxed, 6> first;
  std::vector<Boxed> rest;
};

}  // namespace orehold
