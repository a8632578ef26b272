/*
 * Finds nodes by name in the scene or below a given node, and can create a missing one.
 */
#include "foundation/objects/GameObjectUtility.h"

#include "engine/scene/Scene.h"

namespace orehold::OrvexExtension {

Handle<Node> GameObjectUtility::FindChild(Handle<Node> self, std::string_view childname) {
  return self->Find(childname);
}

Handle<Node> GameObjectUtility::FindOrNew(std::string_view name, bool dontDestroyOnLoad) {
  if (const Handle<Node> found = Service<Scene>().Find(name)) return found;
  const Handle<Node> made = Node::Create(std::string(name));
  if (dontDestroyOnLoad) made->KeepAcrossScenes();
  return made;
}

Handle<Node> TransformUtility::FindChildByName(Handle<Node> trans, std::string_view name) {
  if (trans->Name() == name) return trans;
  // Each child's whole subtree is searched before its next sibling. With a first child that
  // contains a match and a second child that is itself a match, the deeper one is returned.
  for (const auto& child : trans->Children()) {
    if (const Handle<Node> found = FindChildByName(Handle<Node>(*child), name)) return found;
  }
  return {};
}

}  // namespace orehold::OrvexExtension
