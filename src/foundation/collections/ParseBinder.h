#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Math.h"
#include "engine/types/TypeInfo.h"

/// Turns configuration texts into typed values. A value comes out as Data, which a field of its type reads.
namespace orehold::XmlTypes {

/// Throws for a text that is no value of its type.
using ParseFunction = std::function<Data(const std::string&)>;

namespace ParseBinder {

inline constexpr char sp_vector3 = ',';

/// Null for a type without a parser, which is remembered as well. Booleans and 3D vectors have their own; numbers
/// take their decimal form, surrounded by white space or not.
const ParseFunction* ParseMethod(const std::type_info& type);

/// "0" is the zero vector. Other texts than three numbers parted by commas are logged and give zero too; a piece that
/// is no number throws.
Vec3 ParseVector3(const std::string& src);
/// Parts at commas whatever `sp` says.
Vec3 ParseVector3(const std::string& src, char sp);
/// Only "0" is false.
bool ParseBool(const std::string& self);

/// The element type of the kinds of list that values may be, or null.
const std::type_info* ListElement(const std::type_info& type);

}  // namespace ParseBinder

/// Fills the public fields of a described object from texts, matching their names in any letter case.
namespace String2Instance {

inline constexpr std::string_view parseFunc = "Parse";

/// The pairs after one that throws are not applied.
std::unique_ptr<Object> Table2Instance(const TypeInfo& type, const std::map<std::string, std::string>& table);
/// -1 when the object has no such field or `value` is empty, both of which are warned about; 1 otherwise. A value
/// that does not convert is logged and thrown.
int Set(const Reflected& self, std::string_view name, const std::string& value);

}  // namespace String2Instance

}  // namespace orehold::XmlTypes
