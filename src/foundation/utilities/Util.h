#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace orehold {

class BoxCollider;

/// What the program is called in file names and in the lookup of its types.
inline constexpr std::string_view kProductName = "Orehold";

/// The game clock, and small helpers for nodes. The suffix formatters are in NumToString.h.
namespace Util {

/// The game clock: whole seconds of the device's wall clock since 2000-01-01. It runs backwards when that clock does.
int CurrentTimeToSeconds();
/// Wall-clock seconds since BeginTime.
float GetCurrentTime();
/// When the clock was first read, in milliseconds since 0001-01-01.
double BeginTime();

/// Puts a node at its parent's origin, unturned and unscaled. A rectangle is also stretched over its parent.
void Normalize(Handle<Node> node);

template <class T>
Handle<T> AddMissingComponent(Handle<Node> node) {
  return node->GetOrAddComponent<T>();
}

template <class T>
Handle<T> AddMissingComponent(Handle<Component> neighbour) {
  return neighbour->GetNode().GetOrAddComponent<T>();
}

/// The node itself, else what `name` finds as a path from it, else the same from each child in turn.
Handle<Node> FindChildRecursive(Handle<Node> node, std::string_view name);

/// On the node or anywhere below it, active or not.
template <class T>
Handle<T> FindChildrecursive(Handle<Node> node) {
  return node->GetComponentInChildren<T>(Include::Inactive);
}

/// On a direct child only.
template <class T>
Handle<T> FindType(Handle<Node> node) {
  for (const auto& child : node->Children()) {
    if (const Handle<T> found = child->GetComponent<T>()) return found;
  }
  return {};
}

/// The direct children of that name.
std::vector<Handle<Node>> FindAllChild(Handle<Node> node, std::string_view name);
/// The outermost nodes of that name, from the node itself downwards.
std::vector<Handle<Node>> GetAllChild(Handle<Node> node, std::string_view name);
/// Sets the layer of a node and of all below it.
void ChangeLayer(Handle<Node> node, int layer);

/// A random point over the box's footprint, at half of the box's height.
Vec3 GetRandomPos(const BoxCollider& box);
/// The nearest point of the navigation mesh in the areas of the mask `layer`, or `position` when none is in reach.
Vec3 GetNearestReachable(Vec3 position, float maxDistance, int layer);

/// Null unless the assembly is kProductName and has such a type.
const TypeInfo* GetType(std::string_view assemblyName, std::string_view typeName);

}  // namespace Util
}  // namespace orehold
