/*
 * Picks at compile time how a value of a C++ type becomes Data and back, then packs that choice
 * into a table for code that does not know the type. Codec is specialised by kind of type, and its
 * primary template serves described structs and types with a format of their own. Containers hand
 * each element to the element's codec, so nested types work by recursion. The ReadContext travels
 * down with the data because handles are looked up through it. kOpsOf is the end of the path: it
 * wraps the codec in functions that take void pointers.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/types/TypeInfo.h"

namespace orehold {

template <class T>
class TypeBuilder;

// Only declared here, since its definition needs TypeBuilder, whose header includes this one. A
// source file that instantiates the primary Codec for a described struct needs that header too.
template <class T>
const TypeInfo& Described();

/// How values of a type are read from content and written back. Beside the types below it serves a struct that has a
/// `static void Describe(TypeBuilder<T>&)`, or a `static T FromData(const Data&)` and optionally a `Data ToData()`.
/// One that holds handles adds `VisitHandles`.
template <class T>
struct Codec {
  static constexpr bool kOwnFormat = requires(const Data& data) { T::FromData(data); };

  static void Read(T& value, const Data& data, const ReadContext& context) {
    if constexpr (kOwnFormat) {
      // FromData replaces the whole value and gets no context, so a type with its own format
      // cannot look up nodes while it is read.
      value = T::FromData(data);
    } else {
      // Sets just the fields that the map names; the others keep what `value` held before.
      Reflected(Described<T>(), &value).Read(data, context);
    }
  }
  static Data Write(const T& value) {
    if constexpr (requires { value.ToData(); }) {
      return value.ToData();
    } else if constexpr (kOwnFormat) {
      // A type that can be read but has no ToData is written as Null.
      return {};
    } else {
      // The cast is needed because Reflected holds a plain void pointer; writing only reads
      // through it.
      return Reflected(Described<T>(), const_cast<T*>(&value)).Write();
    }
  }
  static void VisitHandles(T& value, const HandleVisitor& visit) {
    if constexpr (!kOwnFormat) Reflected(Described<T>(), &value).VisitHandles(visit);
  }
};

// Does nothing for a type whose codec has no VisitHandles, such as a number or an enumeration.
// Containers can therefore call it for any element type. They qualify the call with `orehold::`
// because their own member of the same name would hide this function.
template <class T>
void VisitHandles(T& value, const HandleVisitor& visit) {
  if constexpr (requires { Codec<T>::VisitHandles(value, visit); }) Codec<T>::VisitHandles(value, visit);
}

template <class T>
T ReadValue(const Data& data, const ReadContext& context = {}) {
  // Starts from the default value, so fields that the data leaves out keep their defaults. T must
  // be default constructible.
  T value{};
  Codec<T>::Read(value, data, context);
  return value;
}

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class T>
concept PlainValue = OneOf<T, bool, int, unsigned, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, IVec2,
                           Quat, Color, Rect, Data>;

/// The plain values' ways, defined once for all of them.
template <class T>
struct PlainCodec {
  static void Read(T& value, const Data& data, const ReadContext&);
  static Data Write(const T& value);
};

template <PlainValue T>
struct Codec<T> : PlainCodec<T> {};

namespace detail {

std::int64_t ReadEnum(const TypeInfo& type, const Data& data);
Data WriteEnum(const TypeInfo& type, std::int64_t value);
Object* ReadReference(const TypeInfo& type, const Data& data, const ReadContext& context);
Data WriteReference(AnyHandle handle);

}  // namespace detail

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(T& value, const Data& data, const ReadContext&) {
    // Enumerations travel as 64-bit integers, so that one function outside the template can serve
    // them all by looking at the TypeInfo.
    value = static_cast<T>(detail::ReadEnum(TypeOf<T>(), data));
  }
  static Data Write(const T& value) { return detail::WriteEnum(TypeOf<T>(), static_cast<std::int64_t>(value)); }
};

template <class T>
struct Codec<Handle<T>> {
  static void Read(Handle<T>& value, const Data& data, const ReadContext& context) {
    // The cast is unchecked: it relies on ReadReference returning null or an object of the type
    // passed to it.
    value = static_cast<T*>(detail::ReadReference(TypeOf<T>(), data, context));
  }
  static Data Write(const Handle<T>& value) { return detail::WriteReference(value); }
  // The visitor gets the handle by reference and may point it at another object.
  static void VisitHandles(Handle<T>& value, const HandleVisitor& visit) { visit(value); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Data& data, const ReadContext& context) {
    // An authored null clears the value instead of reaching the codec of T.
    value = data.IsNull() ? std::nullopt : std::optional(ReadValue<T>(data, context));
  }
  static Data Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Data(); }
  static void VisitHandles(std::optional<T>& value, const HandleVisitor& visit) {
    if (value) orehold::VisitHandles(*value, visit);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Data& data, const ReadContext& context) {
    // Authored lists replace the earlier elements and are not appended to them. If an item fails
    // to read, the list is left with the items before it.
    list.clear();
    for (const Data& item : data.Items()) list.push_back(ReadValue<T>(item, context));
  }
  static Data Write(const std::vector<T>& list) {
    Data data = Data::OfList();
    for (const T& item : list) data.children.push_back(Codec<T>::Write(item));
    return data;
  }
  static void VisitHandles(std::vector<T>& list, const HandleVisitor& visit) {
    for (T& item : list) orehold::VisitHandles(item, visit);
  }
};

/// A map that keeps the order in which it was written.
template <class T>
using Named = std::vector<std::pair<std::string, T>>;

/// A map with text keys that can be searched with a string view.
template <class T>
using TextMap = std::map<std::string, T, std::less<>>;

template <class Map, class T>
struct MapCodec {
  static void Read(Map& map, const Data& data, const ReadContext& context) {
    map.clear();
    // Inserting at the end suits both containers: a Named list keeps the written order, while a
    // std::map takes the position as a mere hint and sorts by key.
    for (const Data& entry : data.Entries()) map.insert(map.end(), {entry.key, ReadValue<T>(entry, context)});
  }
  static Data Write(const Map& map) {
    Data data = Data::OfMap();
    // Set replaces an entry with the same key, so a Named list holding a=1, b=2, a=3 is written as
    // a=3, b=2.
    for (const auto& [key, value] : map) data.Set(key, Codec<T>::Write(value));
    return data;
  }
  static void VisitHandles(Map& map, const HandleVisitor& visit) {
    for (auto& [key, value] : map) orehold::VisitHandles(value, visit);
  }
};

// Named is a vector of pairs, so the vector codec matches it as well. This one is more specialised
// and wins, which makes it a map in content instead of a list.
template <class T>
struct Codec<Named<T>> : MapCodec<Named<T>, T> {};

// Leaving Compare open covers both TextMap and a std::map with the default order.
template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> : MapCodec<std::map<std::string, T, Compare>, T> {};

template <class T>
struct HandleTarget {
  static constexpr const std::type_info* value = nullptr;
};

template <class T>
struct HandleTarget<Handle<T>> {
  static constexpr const std::type_info* value = &typeid(T);
};

template <class T>
struct ElementTarget {
  static constexpr const std::type_info* value = nullptr;
};

template <class T>
struct ElementTarget<std::vector<T>> {
  // Goes through HandleTarget, so a vector of anything but handles still gives null.
  static constexpr const std::type_info* value = HandleTarget<T>::value;
};

template <class T>
struct AbsentDropper {
  static constexpr void (*value)(void*) = nullptr;
};

template <class T>
struct AbsentDropper<std::vector<Handle<T>>> {
  static void Drop(void* list) {
    std::erase_if(*static_cast<std::vector<Handle<T>>*>(list), [](const Handle<T>& handle) { return !handle; });
  }
  static constexpr void (*value)(void*) = &Drop;
};

// Being inline, there is one table per type in the whole program, and fields keep a pointer to it.
// The entries are matched to the members of ValueOps by position, so the two must keep the same
// order.
template <class T>
inline constexpr ValueOps kOpsOf{
    typeid(T),
    [](void* value, const Data& data, const ReadContext& context) {
      Codec<T>::Read(*static_cast<T*>(value), data, context);
    },
    [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
    [](void* value, const void* source) { *static_cast<T*>(value) = *static_cast<const T*>(source); },
    [](void* value, const HandleVisitor& visit) { VisitHandles(*static_cast<T*>(value), visit); },
    HandleTarget<T>::value,
    ElementTarget<T>::value,
    AbsentDropper<T>::value,
};

}  // namespace orehold
