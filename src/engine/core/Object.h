#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

namespace orehold {

class Object;
struct TypeInfo;

namespace detail {

/// The generation of an empty slot, which no handle is given: a handle whose generation matches its slot's finds an
/// object there without testing the pointer.
inline constexpr std::uint32_t kVacantGeneration = 0xffffffff;

struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = kVacantGeneration;
};

/// Slot 0 is always empty. Generations never repeat in a process, so a handle stays absent across a restart.
extern ObjectSlot* objectSlots;

[[noreturn]] void ThrowAbsent(const std::type_info& type);

}  // namespace detail

/// A handle without its class.
class AnyHandle {
 public:
  AnyHandle() = default;

  Object* GetObject() const {
    const detail::ObjectSlot& entry =
        *reinterpret_cast<const detail::ObjectSlot*>(reinterpret_cast<const char*>(detail::objectSlots) + place);
    if (entry.generation != generation) return nullptr;
    if (!entry.object) __builtin_unreachable();
    return entry.object;
  }
  explicit operator bool() const { return GetObject() != nullptr; }
  /// Whether it was ever given an object, be that still present or not.
  bool WasSet() const { return generation != 0; }
  /// Unique to the object, and greater for a younger one.
  std::uint32_t Id() const { return generation; }

  friend bool operator==(AnyHandle a, AnyHandle b) { return a.generation == b.generation; }
  friend std::strong_ordering operator<=>(AnyHandle a, AnyHandle b) { return a.generation <=> b.generation; }

 private:
  friend class Object;

  /// Where its slot lies in the table, in bytes, which spares scaling an index at each look-up.
  std::uint32_t place = 0;
  std::uint32_t generation = 0;
};

/// Anything that a handle can refer to: nodes, components, assets, and plain objects that own callbacks.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// The description of its own class.
  const TypeInfo& Type() const;
  /// How the log names it.
  virtual std::string LogName() const;
  AnyHandle Self() const { return self; }

  static std::size_t LiveCount();

 protected:
  /// Makes every handle given out so far absent, for an object that is reused as a new one.
  void RenewIdentity();

 private:
  AnyHandle self;
  mutable const TypeInfo* cachedType = nullptr;
};

/// A reference that tests as absent once its object is destroyed, and throws when it is used then.
template <class T>
class Handle : public AnyHandle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(U* object) : AnyHandle(object ? static_cast<const Object*>(object)->Self() : AnyHandle()) {}
  template <std::derived_from<T> U>
  Handle(U& object) : Handle(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(Handle<U> other) : AnyHandle(other) {}

  /// Null when absent. For the moment only: what is kept is the handle.
  T* Get() const { return static_cast<T*>(GetObject()); }
  T& operator*() const {
    T* object = Get();
    if (!object) detail::ThrowAbsent(typeid(T));
    return *object;
  }
  T* operator->() const { return &**this; }

  /// Absent unless the object is a U.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(GetObject());
  }

  template <std::derived_from<Object> U>
  bool operator==(const U* object) const {
    return GetObject() == static_cast<const Object*>(object);
  }
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace orehold

template <class T>
struct std::hash<orehold::Handle<T>> {
  std::size_t operator()(orehold::Handle<T> handle) const noexcept { return handle.Id(); }
};
