#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/types/TypeInfo.h"

/// Questions about the program's described types, asked by name. The registry's order is that of full names.
namespace orehold::QvExtension::TypeUtility {

/// Those derived from `self` at any depth, without `self`. The same list comes back on every call.
const std::vector<const TypeInfo*>& GetSubTypes(const TypeInfo& self);
std::vector<std::string> GetSubTypeNames(const TypeInfo& self);
/// The first whose short name is exactly `name`; a warning and null when there is none.
const TypeInfo* GetSubTypeByName(const TypeInfo& self, std::string_view name);
/// A new object of that subclass, or null when there is none. Throws for an abstract one.
std::unique_ptr<Object> GetSubInstanceByName(const TypeInfo& self, std::string_view name);
/// The full name without its first part.
std::string GetSoleName(const TypeInfo& self);
/// The value of the member of that name in any letter case. Throws, after logging, when there is none.
int GetValueByName(const TypeInfo& self, std::string_view enumname);
/// The type of the field of exactly that name, or null.
const std::type_info* GetMemberType(const TypeInfo& self, std::string_view name);
/// The first type whose short name is exactly `name`, or null.
const TypeInfo* GetType(std::string_view name);
/// Every type whose short name is exactly `className`.
std::vector<const TypeInfo*> GetTypeByName(std::string_view className);

}  // namespace orehold::QvExtension::TypeUtility
