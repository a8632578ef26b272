#include "foundation/collections/TypeUtility.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/core/EngineLog.h"
#include "foundation/collections/Collections.h"

namespace orehold::QvExtension::TypeUtility {
namespace {

/// The types never change while the program runs, so the answers are kept for its whole life.
struct Caches {
  std::map<std::string, const TypeInfo*, std::less<>> typeLookup;
  std::map<const TypeInfo*, std::vector<const TypeInfo*>> subTypesMap;
};

Caches& TheCaches() {
  static Caches caches;
  return caches;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

const std::vector<const TypeInfo*>& GetSubTypes(const TypeInfo& self) {
  auto& map = TheCaches().subTypesMap;
  if (const auto found = map.find(&self); found != map.end()) return found->second;
  std::vector<const TypeInfo*> subTypes;
  for (const TypeInfo* type : Types::All()) {
    if (type != &self && type->IsA(self)) subTypes.push_back(type);
  }
  return map.emplace(&self, std::move(subTypes)).first->second;
}

std::vector<std::string> GetSubTypeNames(const TypeInfo& self) {
  std::vector<std::string> names;
  for (const TypeInfo* type : GetSubTypes(self)) names.push_back(type->name);
  return names;
}

const TypeInfo* GetSubTypeByName(const TypeInfo& self, std::string_view name) {
  const TypeInfo* found =
      ArrayUtility::FindA(GetSubTypes(self), [&](const TypeInfo* type) { return type->name == name; });
  if (!found) LogWarning("not find the sub class[" + std::string(name) + "] in [" + self.name + "]");
  return found;
}

std::unique_ptr<Object> GetSubInstanceByName(const TypeInfo& self, std::string_view name) {
  const TypeInfo* type = GetSubTypeByName(self, name);
  return type ? type->Create() : nullptr;
}

std::string GetSoleName(const TypeInfo& self) {
  const std::size_t dot = self.fullName.find('.');
  return dot == std::string::npos ? self.fullName : self.fullName.substr(dot + 1);
}

int GetValueByName(const TypeInfo& self, std::string_view enumname) {
  const auto found = std::ranges::find_if(
      self.members, [&](const EnumMember& member) { return SameIgnoringCase(member.name, enumname); });
  if (found == self.members.end() || found->value < std::numeric_limits<int>::min() ||
      found->value > std::numeric_limits<int>::max()) {
    LogError("node find " + std::string(enumname) + " in class " + self.fullName);
    throw std::invalid_argument(self.fullName + " has no member '" + std::string(enumname) + "'");
  }
  return static_cast<int>(found->value);
}

const std::type_info* GetMemberType(const TypeInfo& self, std::string_view name) {
  for (const TypeInfo* type = &self; type; type = type->base) {
    for (const FieldInfo& field : type->fields) {
      if (field.access == Access::Public && field.name == name) return &field.ops->type;
    }
  }
  return nullptr;
}

const TypeInfo* GetType(std::string_view name) {
  auto& lookup = TheCaches().typeLookup;
  if (const auto found = lookup.find(name); found != lookup.end()) return found->second;
  for (const TypeInfo* type : Types::All()) {
    if (type->name == name) return lookup.emplace(std::string(name), type).first->second;
  }
  return nullptr;
}

std::vector<const TypeInfo*> GetTypeByName(std::string_view className) {
  std::vector<const TypeInfo*> all;
  for (const TypeInfo* type : Types::All()) {
    if (type->name == className) all.push_back(type);
  }
  return all;
}

}  // namespace orehold::QvExtension::TypeUtility
