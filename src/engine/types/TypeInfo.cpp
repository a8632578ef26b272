/*
 * Keeps the registry of described types and works on objects through it. Types::Of makes an entry
 * the first time a type is mentioned, and registration fills it in later, so lookups by name pass
 * over entries not yet described. Reflected pairs an object pointer with its TypeInfo. To reach an
 * inherited member it climbs the base classes, converting the pointer at each step, because fields
 * and operations expect a pointer to the class that declared them.
 */
#include "engine/types/TypeInfo.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace orehold {
namespace {

// TypeInfo pointers are held in `byName`, in `base` and in static references. That works because
// an unordered_map never moves its elements when it grows. Names go into a multimap since classes
// in different scopes may share a short name.
struct Registry {
  std::unordered_map<std::type_index, TypeInfo> types;
  std::multimap<std::string, const TypeInfo*, std::less<>> byName;
};

Registry& TheRegistry() {
  // Made on first use, because registrations run during static initialisation, in no fixed order
  // between source files. It is never deleted, so it stays usable while other statics are
  // destroyed.
  static auto* registry = new Registry;
  return *registry;
}

std::string FullNameOf(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     std::free);
  std::string name = plain ? plain.get() : type.name();
  // The order matters: once "::" has become ".", the two longer prefixes would no longer match.
  // "orehold::Skill::MainSkill" becomes "Skill.MainSkill".
  for (const auto& [from, to] : {std::pair{"orehold::", ""}, {"(anonymous namespace)::", ""}, {"::", "."}}) {
    for (std::size_t at; (at = name.find(from)) != std::string::npos;) name.replace(at, std::strlen(from), to);
  }
  return name;
}

template <class Member>
const Member* FindOwn(const std::vector<Member>& members, std::string_view name) {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? nullptr : &*found;
}

/// Climbs `instance` to the class that declares the member.
template <class Member>
const Member* FindUpwards(Reflected& instance, std::vector<Member> TypeInfo::*members, std::string_view name) {
  // `instance` is moved along with the search, so on success its pointer fits the member found.
  // Callers pass a copy and keep the original for error messages. A member of a derived class
  // hides one of the same name in its base.
  for (;; instance = instance.AsBase()) {
    if (const Member* member = FindOwn(instance.type->*members, name)) return member;
    if (!instance.type->base) return nullptr;
  }
}

std::string NoSuchField(const Reflected& instance, std::string_view name) {
  std::string known;
  instance.ForEachField([&](const FieldInfo& field, void*) { known += (known.empty() ? "" : ", ") + field.name; });
  return fmt::format("{} has no field '{}'; expected one of: {}", instance.type->name, name, known);
}

}  // namespace

// Needs a type with a base. The address itself may change, as a base need not lie at the start of
// the object.
Reflected Reflected::AsBase() const { return {*type->base, type->toBase(pointer)}; }

void Reflected::ForEachField(const std::function<void(const FieldInfo&, void*)>& visit) const {
  if (type->base) AsBase().ForEachField(visit);
  for (const FieldInfo& field : type->fields) visit(field, field.address(pointer));
}

void Reflected::Read(const Data& fields, const ReadContext& context) const {
  // Fields are set in written order, and those before a failing entry stay set.
  for (const Data& entry : fields.Entries()) Set(entry.key, entry, context);
}

void Reflected::Set(std::string_view field, const Data& value, const ReadContext& context) const {
  Reflected owner = *this;
  const FieldInfo* found = FindUpwards(owner, &TypeInfo::fields, field);
  // The fault is raised on the value so that the message carries its file and line. Get has no
  // authored data to point to and throws invalid_argument instead.
  if (!found) value.Fail(NoSuchField(*this, field));
  found->ops->read(found->address(owner.pointer), value, context);
}

Data Reflected::Get(std::string_view field) const {
  Reflected owner = *this;
  const FieldInfo* found = FindUpwards(owner, &TypeInfo::fields, field);
  if (!found) throw std::invalid_argument(NoSuchField(*this, field));
  return found->ops->write(found->address(owner.pointer));
}

Data Reflected::Write() const {
  Data map = Data::OfMap();
  // Bases come first, so if a derived class reuses a field name, its value replaces that of the
  // base in the map.
  ForEachField([&](const FieldInfo& field, void* value) { map.Set(field.name, field.ops->write(value)); });
  return map;
}

void Reflected::Call(std::string_view method, const Data& argument) const {
  Reflected owner = *this;
  const MethodInfo* found = FindUpwards(owner, &TypeInfo::methods, method);
  if (!found) throw std::invalid_argument(fmt::format("{} has no operation '{}'", type->name, method));
  found->call(owner.pointer, argument);
}

void Reflected::AssignFields(const Reflected& source) const {
  // Both sides climb together, which is why they must be of the same class. Copied handles still
  // refer to what the source refers to.
  if (type->base) AsBase().AssignFields(source.AsBase());
  for (const FieldInfo& field : type->fields) field.ops->assign(field.address(pointer), field.address(source.pointer));
}

void Reflected::VisitHandles(const HandleVisitor& visit) const {
  ForEachField([&](const FieldInfo& field, void* value) { field.ops->visitHandles(value, visit); });
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  const FieldInfo* own = FindOwn(fields, fieldName);
  return own || !base ? own : base->FindField(fieldName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
  const MethodInfo* own = FindOwn(methods, methodName);
  return own || !base ? own : base->FindMethod(methodName);
}

// Comparing addresses is enough, as the registry holds one TypeInfo per type.
bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }

std::unique_ptr<Object> TypeInfo::Create() const {
  // Registration sets `construct` only for default constructible classes derived from Object.
  if (!construct) throw std::logic_error(name + " cannot be created: it is abstract or has no description");
  return std::unique_ptr<Object>(construct());
}

TypeInfo& Types::Of(const std::type_info& type) {
  const auto [entry, isNew] = TheRegistry().types.try_emplace(type);
  TypeInfo& info = entry->second;
  if (isNew) {
    info.fullName = FullNameOf(type);
    // For "Skill.MainSkill" the last dot is at 5, so the name starts at 6. Dots after a "<" are
    // ignored, which keeps template arguments whole. Without a dot, npos + 1 wraps to 0 and the
    // full name is taken.
    info.name = info.fullName.substr(info.fullName.rfind('.', info.fullName.find('<')) + 1);
    TheRegistry().byName.emplace(info.name, &info);
    if (info.fullName != info.name) TheRegistry().byName.emplace(info.fullName, &info);
  }
  return info;
}

const TypeInfo* Types::Find(std::string_view name) {
  const TypeInfo* best = nullptr;
  const auto [first, last] = TheRegistry().byName.equal_range(name);
  for (auto entry = first; entry != last; ++entry) {
    const TypeInfo* type = entry->second;
    if (!type->described) continue;
    if (type->fullName == name) return type;
    // Among classes sharing a short name, the first full name in alphabetical order wins, whatever
    // the order of registration: "Wave" finds "Enemy.Wave" before "Skill.Wave". An exact full name
    // has already returned above.
    if (!best || type->fullName < best->fullName) best = type;
  }
  return best;
}

std::vector<const TypeInfo*> Types::All() {
  std::vector<const TypeInfo*> all;
  for (const auto& [index, type] : TheRegistry().types) {
    if (type.described) all.push_back(&type);
  }
  // The hash map has no dependable order, so sorting makes the result repeatable.
  std::ranges::sort(all, {}, &TypeInfo::fullName);
  return all;
}

std::string_view EnumName(const TypeInfo& type, std::int64_t value) {
  // If several members share a value, the first one listed gives the name. The view points into
  // the registry entry.
  const auto found = std::ranges::find(type.members, value, &EnumMember::value);
  return found == type.members.end() ? std::string_view() : found->name;
}

}  // namespace orehold
