#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/types/TypeInfo.h"

namespace orehold::OrvexExtension::ReflectionUtility {

/// Which fields a lookup takes. Every described field belongs to an instance.
enum BindingFlags : unsigned {
  Instance = 1,
  Static = 2,
  Public = 4,
  NonPublic = 8,
};

using Fields = std::vector<const FieldInfo*>;

/// The public fields, the class's own first and then those it inherits. The same list comes back on every call.
const Fields& GetPublicFields(const TypeInfo& type);
/// The described classes have fields only, so this is empty.
const Fields& GetPublicProperties(const TypeInfo& type);
/// Every field of the class and the non-private ones it inherits; with the base classes, then also their private ones,
/// so that every field of the hierarchy is listed once.
const Fields& GetSerializeFields(const TypeInfo& type, bool includeBaseClass);
/// The private fields of the class, then, with the base classes, those of each base in turn.
const Fields& GetSerializePrivateFields(const TypeInfo& type, bool includeBaseClass);
/// The lookup with `flags` on the class and again on each base, so that an inherited public field is listed once for
/// every class from its own downwards. Empty for no type.
Fields GetAllFields(const TypeInfo* type, unsigned flags);
Fields GetFields(const TypeInfo& type);
const FieldInfo* GetField(const TypeInfo& type, std::string_view name);
bool IsSubclassOf(const TypeInfo& type, const TypeInfo& c);
std::vector<std::string> GetFieldNames(const TypeInfo& type);
std::vector<std::string> GetPropertyNames(const TypeInfo& type, bool requiresWrite);
std::vector<std::string> GetPropertyAndFieldNames(const TypeInfo& type, bool requiresWrite);
/// The public operations that take nothing, the inherited ones included.
std::vector<std::string> GetMethodNames(const TypeInfo& type);
std::vector<std::string> GetAllComponentNames();
/// Empties the caches of the serialized fields.
void Clear();

/// Walks the fields of `root` and visits every object of a class derived from `T` (not `T` itself) that a field, or
/// an element of a list, holds: `beforeAction` before its own walk, `action` after. An object met again while it is
/// being walked, through a cycle, is not walked again.
template <class T>
void RecursionSubclass(Object* root, const std::function<bool(T&)>& ifRecursionChild,
                       const std::function<void(T&)>& beforeAction, const std::function<void(T&)>& action,
                       bool recursionReference);

/// Appends each object below `root` that is a T and is not in `list` yet, after those below it.
template <class T>
void GetAllReferenceInstance(std::vector<T*>* list, Object* root, bool recursionReference) {
  if (!list) return;
  const auto absent = [list](T& t) { return std::ranges::find(*list, &t) == list->end(); };
  RecursionSubclass<T>(
      root, absent, {},
      [list, absent](T& t) {
        if (absent(t)) list->push_back(&t);
      },
      recursionReference);
}

namespace detail {

/// Calls `visit` with each object that a field of `root` refers to, whose declared class derives from `base`.
void ForEachReferenced(Object& root, const TypeInfo& base, const std::function<void(Object&)>& visit);

}  // namespace detail

template <class T>
void RecursionSubclass(Object* root, const std::function<bool(T&)>& ifRecursionChild,
                       const std::function<void(T&)>& beforeAction, const std::function<void(T&)>& action,
                       bool recursionReference) {
  if (!root || !recursionReference) return;
  // The objects being walked, so that a cycle ends.
  std::vector<const Object*> walking{root};
  const std::function<void(Object&)> walk = [&](Object& from) {
    detail::ForEachReferenced(from, TypeOf<T>(), [&](Object& object) {
      T* t = dynamic_cast<T*>(&object);
      if (!t) return;
      if (beforeAction) beforeAction(*t);
      const bool onPath = std::ranges::find(walking, &object) != walking.end();
      if (!onPath && (!ifRecursionChild || ifRecursionChild(*t))) {
        walking.push_back(&object);
        walk(object);
        walking.pop_back();
      }
      if (action) action(*t);
    });
  };
  walk(*root);
}

}  // namespace orehold::OrvexExtension::ReflectionUtility
