#pragma once

#include <array>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"

namespace orehold {

enum class LoadMode { Single, Additive };

/// Owns every node, and takes the components through their frame. Reached as `Service<Scene>()`.
class Scene : public Object {
 public:
  Scene();

  /// Builds "Scenes/<name>" and activates it. Single first destroys the top nodes that are not kept across scenes.
  void Load(std::string_view name, LoadMode mode = LoadMode::Single);
  bool IsLoaded(std::string_view name) const { return loaded.contains(name); }

  /// The parent of the top nodes. It has no components and never moves.
  const Node& Root() const { return *live; }
  /// Whether the node is part of the scene, rather than of a loaded template.
  bool Holds(const Node& node) const;
  /// An active node by its name, or by a path that starts at any node.
  Handle<Node> Find(std::string_view path) const;
  /// The first such component on an active node.
  template <class T>
  Handle<T> FindComponent() const {
    return live->GetComponentInChildren<T>();
  }
  template <class T>
  std::vector<Handle<T>> FindComponents() const {
    return live->GetComponentsInChildren<T>();
  }

  /// Changes whenever a node is activated, deactivated, moved in the hierarchy or destroyed, or a component is
  /// enabled or disabled.
  std::uint64_t StructureVersion() const { return structureVersion; }

  Signal<std::string_view, LoadMode> sceneLoaded;

 private:
  friend class Component;
  friend class Node;
  friend class Resources;
  friend class Runtime;
  friend Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent);
  friend void Destroy(Handle<Node> node);
  friend void Destroy(Handle<Component> component);

  using CopyMap = std::unordered_map<std::uint32_t, AnyHandle>;

  Handle<Node> Copy(const Node& original, Handle<Node> parent);
  static Node& CopyTree(const Node& original, Node& parent, CopyMap& copies);

  void Enlist(Component& component);
  void RunStarts();
  template <Component::FrameHook hook>
  void RunHook();
  /// Something on the lists may have to come off them: it was disabled or destroyed, or lacks the hook.
  void MarkUnswept() { unswept = kAllHooks; }
  void RunDestruction();
  void DestroyNow(Node& node);
  void DestroyNow(Component& component);
  void DestroyEverything();
  void AnnouncePause(bool paused);

  std::unique_ptr<Node> live;
  /// The parent of the loaded templates. It is never active, so they run nothing.
  std::unique_ptr<Node> dormant;
  std::set<std::string, std::less<>> loaded;

  std::vector<Handle<Component>> unstarted;
  std::array<std::vector<Handle<Component>>, Component::kFrameHookCount> hooked;
  static constexpr std::uint8_t kAllHooks = (1 << Component::kFrameHookCount) - 1;
  /// One bit for each list that may hold what no longer belongs on it.
  std::uint8_t unswept = kAllHooks;
  std::vector<Handle<Object>> doomed;
  std::vector<Handle<Component>> scratch;
  std::uint64_t structureVersion = 0;
};

}  // namespace orehold
