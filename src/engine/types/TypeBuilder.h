#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/types/Codec.h"

namespace orehold {
namespace detail {

template <class Parameter>
constexpr bool kIsTextParameter = std::is_same_v<std::remove_cvref_t<Parameter>, std::string> ||
                                  std::is_same_v<std::remove_cvref_t<Parameter>, std::string_view> ||
                                  std::is_same_v<std::remove_cvref_t<Parameter>, std::optional<std::string>>;

template <class Parameter>
decltype(auto) TextArgument(const std::optional<std::string>& argument) {
  if constexpr (std::is_same_v<std::remove_cvref_t<Parameter>, std::optional<std::string>>) {
    return argument;
  } else if constexpr (std::is_same_v<std::remove_cvref_t<Parameter>, std::string_view>) {
    return argument ? std::string_view(*argument) : std::string_view();
  } else {
    return argument.value_or(std::string());
  }
}

}  // namespace detail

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

  /// An operation of the class itself whose parameters are texts. An absent text reaches a parameter that is no
  /// `std::optional` as an empty one.
  template <class... Parameters, class... Marks>
  TypeBuilder& Static(const char* name, void (*operation)(Parameters...), Marks... marks) {
    static_assert((detail::kIsTextParameter<Parameters> && ...), "the parameters of a static operation are texts");
    const auto call = [operation](std::span<const std::optional<std::string>> arguments) {
      if (arguments.size() != sizeof...(Parameters)) throw std::invalid_argument("wrong number of arguments");
      [&]<std::size_t... I>(std::index_sequence<I...>) { operation(detail::TextArgument<Parameters>(arguments[I])...); }
      (std::index_sequence_for<Parameters...>());
    };
    info.statics.push_back({name, sizeof...(Parameters), call, {std::any(std::move(marks))...}});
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
