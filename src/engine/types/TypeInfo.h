#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/types/Data.h"

namespace orehold {

class Node;

/// Where a value is being read: references to nodes and components are looked up from `node`.
struct ReadContext {
  Node* node = nullptr;
};

using HandleVisitor = std::function<void(AnyHandle&)>;

/// What can be done with a value of one C++ type without knowing that type.
struct ValueOps {
  const std::type_info& type;
  void (*read)(void* value, const Data& data, const ReadContext& context);
  Data (*write)(const void* value);
  void (*assign)(void* value, const void* source);
  /// Visits every handle inside the value, so that a copy can be pointed at its own parts.
  void (*visitHandles)(void* value, const HandleVisitor& visit);
  /// For a handle, the class that it is declared to hold.
  const std::type_info* handleTarget = nullptr;
  /// For a list of handles, the class that its elements are declared to hold.
  const std::type_info* elementTarget = nullptr;
  /// For a list of handles: takes out the elements that are empty or whose objects are gone.
  void (*dropAbsent)(void* value) = nullptr;
};

enum class Access { Public, Protected, Private };

struct FieldInfo {
  std::string name;
  const ValueOps* ops = nullptr;
  /// From a pointer to the declaring class to a pointer to the field.
  std::function<void*(void*)> address;
  Access access = Access::Public;
};

struct MethodInfo {
  std::string name;
  bool takesArgument = false;
  /// Takes a pointer to the declaring class.
  std::function<void(void*, const Data& argument)> call;
};

/// An operation of the class itself, which takes its arguments as texts.
struct StaticMethodInfo {
  std::string name;
  std::size_t parameterCount = 0;
  /// Takes one text, or none, for each parameter.
  std::function<void(std::span<const std::optional<std::string>> arguments)> call;
  /// What the class has marked the operation with, for whoever looks for such a mark.
  std::vector<std::any> marks;
};

struct EnumMember {
  std::string name;
  std::int64_t value = 0;
};

/// An object of any described class: a pointer to exactly that class.
struct Reflected {
  Reflected(const TypeInfo& type, void* pointer) : type(&type), pointer(pointer) {}
  Reflected(Object& object) : type(&object.Type()), pointer(dynamic_cast<void*>(&object)) {}

  /// Sets each field that the map names.
  void Read(const Data& fields, const ReadContext& context) const;
  void Set(std::string_view field, const Data& value, const ReadContext& context) const;
  Data Get(std::string_view field) const;
  /// All fields as a map, those of the base classes first.
  Data Write() const;
  void Call(std::string_view method, const Data& argument = {}) const;

  /// Takes over the described fields of another object of the same class.
  void AssignFields(const Reflected& source) const;
  void VisitHandles(const HandleVisitor& visit) const;
  /// Base classes first.
  void ForEachField(const std::function<void(const FieldInfo&, void* value)>& visit) const;
  /// The same object as its base class.
  Reflected AsBase() const;

  const TypeInfo* type;
  void* pointer;
};

/// The description of a class or an enumeration.
struct TypeInfo {
  /// These look through the base classes too, and give null for an unknown name.
  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
  /// True for the class itself and for those derived from it.
  bool IsA(const TypeInfo& other) const;
  /// Throws for a class that is abstract, undescribed or no Object.
  std::unique_ptr<Object> Create() const;

  /// "MainSkill".
  std::string name;
  /// "Skill.MainSkill".
  std::string fullName;
  /// False for a class that is only known by name.
  bool described = false;
  const TypeInfo* base = nullptr;
  void* (*toBase)(void*) = nullptr;
  Object* (*construct)() = nullptr;
  /// For an asset class with a file format of its own: null when there is no such resource.
  std::unique_ptr<Object> (*load)(std::string_view path) = nullptr;
  /// Only what the class itself declares.
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<StaticMethodInfo> statics;
  std::vector<EnumMember> members;
};

/// The one registry of types. It is filled before main and does not change with the game.
namespace Types {

TypeInfo& Of(const std::type_info& type);
/// A described type by its short or its full name, or null.
const TypeInfo* Find(std::string_view name);
/// Every described type, by full name.
std::vector<const TypeInfo*> All();

}  // namespace Types

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& type = Types::Of(typeid(T));
  return type;
}

/// Empty for a value that no member has.
std::string_view EnumName(const TypeInfo& type, std::int64_t value);

template <class Enum>
std::string_view EnumName(Enum value) {
  return EnumName(TypeOf<Enum>(), static_cast<std::int64_t>(value));
}

}  // namespace orehold
