#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace orehold::OrvexExtension {

namespace GameObjectUtility {

/// None for an absent node.
template <std::derived_from<Component> T>
Handle<T> GetComponentOrAdd(Handle<Node> self) {
  return self ? self->GetOrAddComponent<T>() : Handle<T>();
}

/// By a child's name or a path of names.
Handle<Node> FindChild(Handle<Node> self, std::string_view childname);
/// The active node of that name, else a new one, which is kept across scenes when asked. A found node is left as it is.
Handle<Node> FindOrNew(std::string_view name, bool dontDestroyOnLoad);

}  // namespace GameObjectUtility

namespace TransformUtility {

/// The node itself or the first below it, parents before children, whose name is exactly `name`.
Handle<Node> FindChildByName(Handle<Node> trans, std::string_view name);

template <std::derived_from<Component> T>
Handle<T> GetComponentOrAdd(Handle<Node> trans) {
  return GameObjectUtility::GetComponentOrAdd<T>(trans);
}

/// Kept for scene data that names them; they do nothing.
inline bool PlayEffect2(Handle<Node> /*self*/, std::string_view /*effName*/, float /*duration*/) { return true; }
inline void ResourcesLoad() {}

}  // namespace TransformUtility

}  // namespace orehold::OrvexExtension
