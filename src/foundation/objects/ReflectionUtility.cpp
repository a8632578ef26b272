/*
 * Answers questions about described classes, such as which fields, methods and subclasses they
 * have, and walks the objects that an instance refers to. Most field lists come from Lookup, which
 * filters by flags, and OwnPrivate, which adds the private fields that Lookup leaves out for base
 * classes. The lists handed out by reference live in caches keyed by class, while the others are
 * built on each call. The walk takes its fields from the serialized list and turns each into an
 * address inside the object.
 */
#include "foundation/objects/ReflectionUtility.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/scene/Component.h"

namespace orehold::OrvexExtension::ReflectionUtility {
namespace {

/// Lists are worked out once per class, since a walk asks for those of every object that it meets.
struct Caches {
  std::map<const TypeInfo*, Fields> fieldInfoLookup;
  std::map<const TypeInfo*, Fields> fieldSerializeInfoLookup;
  std::map<const TypeInfo*, Fields> fieldSerializeAllInfoLookup;
  // The flag is part of the key because the list with the base classes differs from the one
  // without them.
  std::map<std::pair<const TypeInfo*, bool>, Fields> fieldSerializePrivateInfoLookup;
  std::map<const TypeInfo*, Fields> propertyInfoLookup;
};

Caches& TheCaches() {
  static Caches caches;
  return caches;
}

bool Matches(const FieldInfo& field, unsigned flags) {
  // Described fields belong to instances, so flags without Instance match nothing, whatever access
  // they name.
  if (!(flags & Instance)) return false;
  return field.access == Access::Public ? (flags & Public) != 0 : (flags & NonPublic) != 0;
}

/// The class's own fields that match, then the matching ones it inherits, which never include private ones.
Fields Lookup(const TypeInfo& type, unsigned flags) {
  Fields fields;
  for (const FieldInfo& field : type.fields) {
    if (Matches(field, flags)) fields.push_back(&field);
  }
  for (const TypeInfo* base = type.base; base; base = base->base) {
    for (const FieldInfo& field : base->fields) {
      // A base's private fields are left out even when NonPublic is asked for. GetSerializeFields
      // adds them separately.
      if (field.access != Access::Private && Matches(field, flags)) fields.push_back(&field);
    }
  }
  return fields;
}

Fields OwnPrivate(const TypeInfo& type, bool includeBaseClass) {
  Fields fields;
  // Without the base classes the loop ends after the class itself.
  for (const TypeInfo* at = &type; at; at = includeBaseClass ? at->base : nullptr) {
    for (const FieldInfo& field : at->fields) {
      if (field.access == Access::Private) fields.push_back(&field);
    }
  }
  return fields;
}

template <class Key>
const Fields& Cached(std::map<Key, Fields>& cache, const Key& key, const std::function<Fields()>& make) {
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  // The list is made before it is inserted, and making it may fill another cache. Entries of a
  // std::map stay where they are when others are added, so references given out earlier remain
  // valid.
  return cache.emplace(key, make()).first->second;
}

std::vector<std::string> NamesOf(const Fields& fields) {
  std::vector<std::string> names;
  for (const FieldInfo* field : fields) names.push_back(field->name);
  return names;
}

}  // namespace

const Fields& GetPublicFields(const TypeInfo& type) {
  return Cached<const TypeInfo*>(TheCaches().fieldInfoLookup, &type, [&] { return Lookup(type, Instance | Public); });
}

const Fields& GetPublicProperties(const TypeInfo& type) {
  return Cached<const TypeInfo*>(TheCaches().propertyInfoLookup, &type, [] { return Fields(); });
}

const Fields& GetSerializeFields(const TypeInfo& type, bool includeBaseClass) {
  Caches& caches = TheCaches();
  auto& cache = includeBaseClass ? caches.fieldSerializeAllInfoLookup : caches.fieldSerializeInfoLookup;
  return Cached<const TypeInfo*>(cache, &type, [&] {
    Fields fields = Lookup(type, Instance | Public | NonPublic);
    // Lookup has already given the class's own private fields, so the private ones are collected
    // from the base upwards. Starting at the class itself would list its own twice.
    if (includeBaseClass && type.base)
      std::ranges::copy(GetSerializePrivateFields(*type.base, true), std::back_inserter(fields));
    return fields;
  });
}

const Fields& GetSerializePrivateFields(const TypeInfo& type, bool includeBaseClass) {
  return Cached<std::pair<const TypeInfo*, bool>>(TheCaches().fieldSerializePrivateInfoLookup,
                                                  {&type, includeBaseClass},
                                                  [&] { return OwnPrivate(type, includeBaseClass); });
}

Fields GetAllFields(const TypeInfo* type, unsigned flags) {
  if (!type) return {};
  Fields fields = Lookup(*type, flags);
  // For a class two levels below its root, a public field of the root is found by the lookup on
  // each of the three classes and so appears three times. A private one appears once, from the
  // lookup on the class that declares it, if the flags include NonPublic.
  std::ranges::copy(GetAllFields(type->base, flags), std::back_inserter(fields));
  return fields;
}

Fields GetFields(const TypeInfo& type) { return Lookup(type, Instance | Static | Public); }

const FieldInfo* GetField(const TypeInfo& type, std::string_view name) {
  // The class's own fields come first, so a field that reuses an inherited name hides the
  // inherited one. Non-public fields are not found.
  for (const FieldInfo* field : GetFields(type)) {
    if (field->name == name) return field;
  }
  return nullptr;
}

bool IsSubclassOf(const TypeInfo& type, const TypeInfo& c) { return &type != &c && type.IsA(c); }

// Names of inherited public fields repeat here as they do in GetAllFields.
std::vector<std::string> GetFieldNames(const TypeInfo& type) { return NamesOf(GetAllFields(&type, Instance | Public)); }

std::vector<std::string> GetPropertyNames(const TypeInfo& type, bool /*requiresWrite*/) {
  return NamesOf(GetPublicProperties(type));
}

std::vector<std::string> GetPropertyAndFieldNames(const TypeInfo& type, bool requiresWrite) {
  std::vector<std::string> names = GetPropertyNames(type, requiresWrite);
  std::ranges::copy(GetFieldNames(type), std::back_inserter(names));
  return names;
}

std::vector<std::string> GetMethodNames(const TypeInfo& type) {
  std::vector<std::string> names;
  for (const TypeInfo* at = &type; at; at = at->base) {
    for (const MethodInfo& method : at->methods) {
      if (!method.takesArgument) names.push_back(method.name);
    }
  }
  return names;
}

std::vector<std::string> GetAllComponentNames() {
  std::vector<std::string> names;
  for (const TypeInfo* type : Types::All()) {
    // Component itself is left out, because a class does not count as its own subclass.
    if (IsSubclassOf(*type, TypeOf<Component>())) names.push_back(type->fullName);
  }
  return names;
}

// References obtained earlier from GetSerializeFields or GetSerializePrivateFields become invalid
// here and have to be fetched again. The lists of public fields and properties stay.
void Clear() {
  Caches& caches = TheCaches();
  caches.fieldSerializeAllInfoLookup.clear();
  caches.fieldSerializeInfoLookup.clear();
  caches.fieldSerializePrivateInfoLookup.clear();
}

void detail::ForEachReferenced(Object& root, const TypeInfo& base, const std::function<void(Object&)>& visit) {
  // Fields are found by class, and each is reached through the part of the object that declares it.
  std::vector<Reflected> parts;
  for (Reflected at(root); at.type; at = at.AsBase()) {
    parts.push_back(at);
    if (!at.type->base) break;
  }
  const auto addressOf = [&](const FieldInfo& field) -> void* {
    for (const Reflected& part : parts) {
      for (const FieldInfo& own : part.type->fields) {
        // Fields are compared by address and not by name, so two classes of the hierarchy may each
        // have a field of the same name without being confused.
        if (&own == &field) return field.address(part.pointer);
      }
    }
    return nullptr;
  };
  const auto derives = [&](const std::type_info* declared) {
    return declared && IsSubclassOf(Types::Of(*declared), base);
  };
  // The visitor may come back into this function for another object. That adds lists to the cache
  // but leaves the one being walked in place.
  for (const FieldInfo* field : GetSerializeFields(root.Type(), true)) {
    const bool single = derives(field->ops->handleTarget);
    // A field counts by its declared class, either that of a single handle or that of a list's
    // elements. One declared as exactly the base class is passed over.
    if (!single && !derives(field->ops->elementTarget)) continue;
    field->ops->visitHandles(addressOf(*field), [&](AnyHandle& handle) {
      if (Object* object = handle.GetObject()) visit(*object);
    });
  }
}

}  // namespace orehold::OrvexExtension::ReflectionUtility
