#pragma once

#include <initializer_list>
#include <type_traits>

#include "engine/types/Codec.h"

namespace orehold {

/// What a class fills in, in its `static void Describe(TypeBuilder<T>& type)`, to say which fields content may set and
/// copies take over, and which operations content and the playtest shell may call.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info(info) {}

  template <class Value, class Declarer>
  TypeBuilder& Field(const char* name, Value Declarer::*member, Access access = Access::Public) {
    const auto address = [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
    info.fields.push_back({name, &kOpsOf<Value>, address, access});
    return *this;
  }

  template <class Result, class Declarer>
  TypeBuilder& Method(const char* name, Result (Declarer::*method)()) {
    info.methods.push_back({name, false, [method](void* self, const Data&) { (static_cast<T*>(self)->*method)(); }});
    return *this;
  }

  template <class Result, class Declarer, class Argument>
  TypeBuilder& Method(const char* name, Result (Declarer::*method)(Argument)) {
    using Plain = std::remove_cvref_t<Argument>;
    using Value = std::conditional_t<std::same_as<Plain, std::string_view>, std::string, Plain>;
    info.methods.push_back({name, true, [method](void* self, const Data& argument) {
                              (static_cast<T*>(self)->*method)(ReadValue<Value>(argument));
                            }});
    return *this;
  }

  /// For an asset class with a file format of its own.
  TypeBuilder& Loader(std::unique_ptr<Object> (*load)(std::string_view path)) {
    info.load = load;
    return *this;
  }

  TypeInfo& info;
};

namespace detail {

template <class T, class Base>
const TypeInfo& Register() {
  TypeInfo& info = Types::Of(typeid(T));
  if constexpr (!std::is_void_v<Base>) {
    info.base = &Types::Of(typeid(Base));
    info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
  }
  if (std::exchange(info.described, true)) return info;
  if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
    info.construct = []() -> Object* { return new T; };
  }
  if constexpr (requires(TypeBuilder<T> & builder) { T::Describe(builder); }) {
    TypeBuilder<T> builder(info);
    T::Describe(builder);
  }
  return info;
}

void DescribeEnum(TypeInfo& type, std::string_view names, const std::vector<std::int64_t>& values);

template <class Enum>
bool RegisterEnum(std::string_view names, std::initializer_list<Enum> members) {
  std::vector<std::int64_t> values;
  for (const Enum member : members) values.push_back(static_cast<std::int64_t>(member));
  DescribeEnum(Types::Of(typeid(Enum)), names, values);
  return true;
}

}  // namespace detail

/// A plain struct needs no entry of its own: it is described when a field first uses it.
template <class T>
const TypeInfo& Described() {
  static_assert(
      requires(TypeBuilder<T> & builder) { T::Describe(builder); }, "a field of this type needs Describe or FromData");
  static const TypeInfo& type = detail::Register<T, void>();
  return type;
}

}  // namespace orehold

#define OREHOLD_JOIN_(a, b) a##b
#define OREHOLD_UNIQUE_(counter) OREHOLD_JOIN_(kRegistration, counter)

/// Enters a class in the registry, in its source file. `Base` is its nearest registered base class, or void.
#define OREHOLD_TYPE(Class, Base) \
  [[maybe_unused]] static const auto& OREHOLD_UNIQUE_(__COUNTER__) = ::orehold::detail::Register<Class, Base>()

/// Gives the members of an enumeration their names, in a source file.
#define OREHOLD_ENUM(Enum, ...)                                                \
  [[maybe_unused]] static const bool OREHOLD_UNIQUE_(__COUNTER__) = [] {       \
    using enum Enum;                                                           \
    return ::orehold::detail::RegisterEnum<Enum>(#__VA_ARGS__, {__VA_ARGS__}); \
  }()
