#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace orehold {

class RectTransform;

/// Which placement a node keeps when it changes parent.
enum class Keep { Local, World };

/// Whether a search looks at inactive nodes too.
enum class Include { ActiveOnly, Inactive };

/// The layer of interface nodes.
inline constexpr int kUiLayer = 5;

/// An object of the scene: a named place in the hierarchy with a transform and components.
class Node final : public Object {
 public:
  /// A new active node, at the top of the scene when it has no parent.
  static Handle<Node> Create(std::string name = "New Object", Handle<Node> parent = {});

  std::string LogName() const override { return Path(); }
  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  /// The names from the top of the scene down to this node, joined by slashes.
  std::string Path() const;

  /// The layer that cameras and queries select it by, from 0 to 31.
  int Layer() const { return layer; }
  void SetLayer(int newLayer);

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);
  /// Spares a top node when a scene replaces the others.
  void KeepAcrossScenes() { keptAcrossScenes = true; }
  bool IsKeptAcrossScenes() const { return keptAcrossScenes; }

  // Hierarchy

  /// Absent for a top node.
  Handle<Node> Parent() const { return parent && parent->parent ? parent : nullptr; }
  /// Makes it the last child; an absent parent moves it to the top of the scene.
  void SetParent(Handle<Node> newParent, Keep keep = Keep::Local);
  bool IsDescendantOf(const Node& ancestor) const;
  /// Differs from its last reading whenever the node or an ancestor has changed parent or become a rectangle since, and
  /// only then.
  std::uint32_t LineageVersion() const { return lineageVersion; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Handle<Node> Child(int index) const { return children.at(static_cast<std::size_t>(index)).get(); }
  /// For loops that leave the hierarchy as it is.
  std::span<const std::unique_ptr<Node>> Children() const { return children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }
  /// A child by name or a descendant by a path of names, active or not.
  Handle<Node> Find(std::string_view path) const;

  // Placement

  Vec3 LocalPosition() const { return offset + Vec3(anchorPoint, 0); }
  void SetLocalPosition(Vec3 value);
  Quat LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quat value);
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 value);

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  void SetPosition(Vec3 value);
  Quat Rotation() const {
    if (worldStale) RefreshWorld();
    return worldRotation;
  }
  void SetRotation(Quat value);
  /// The scale that it has in the world, as far as three numbers can say.
  Vec3 WorldScale() const;

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  /// Turns its x axis to a direction. Pointing it left turns it half round, so that it is drawn mirrored.
  void SetRight(Vec3 direction) { SetRotation(FromToRotation(kRight, direction)); }

  const Mat4& LocalToWorld() const {
    if (worldStale) RefreshWorld();
    return localToWorld;
  }
  /// The identity for a node that is scaled to nothing.
  const Mat4& WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const { return orehold::TransformPoint(LocalToWorld(), local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return orehold::TransformPoint(WorldToLocal(), world); }
  /// Differs from its last reading whenever the node or an ancestor has moved, turned or scaled since.
  std::uint32_t PlacementVersion() const {
    if (worldStale) RefreshWorld();
    return placementVersion;
  }

  /// Absent for a node that is no rectangle.
  Handle<RectTransform> GetRect() const { return rect; }

  // Components

  template <std::derived_from<Component> T>
  Handle<T> AddComponent() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  Handle<Component> AddComponent(const TypeInfo& type);
  template <std::derived_from<Component> T>
  Handle<T> GetOrAddComponent() {
    const Handle<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  /// For loops that add and remove none.
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  template <class T>
  Handle<T> GetComponent() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  /// On this node or a descendant, depth first. The node itself is always looked at.
  template <class T>
  Handle<T> GetComponentInChildren(Include include = Include::ActiveOnly) const {
    return static_cast<T*>(FindBelow(&Matches<T>, include));
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
    std::vector<Handle<T>> all;
    FindBelow(
        [&all](Component& component) {
          if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
          return false;
        },
        include);
    return all;
  }
  /// On this node or the nearest ancestor that has one.
  template <class T>
  Handle<T> GetComponentInParent() const {
    const Handle<T> found = GetComponent<T>();
    return found || !parent ? found : parent->GetComponentInParent<T>();
  }
  Handle<Component> GetComponent(const TypeInfo& type) const;
  Handle<Component> GetComponentInChildren(const TypeInfo& type, Include include) const;

 private:
  friend class RectTransform;
  friend class Scene;
  friend class TemplateReader;

  using Predicate = std::function<bool(Component&)>;

  template <class T>
  static bool Matches(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
  }

  Node() = default;
  Component& Attach(std::unique_ptr<Component> component);
  Component* FindBelow(const Predicate& wanted, Include include) const;
  /// A new last child that runs nothing until RefreshActive.
  Node& AddDormantChild(std::string childName);
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Handle<Component>>& affected);
  void MarkMoved();
  void MarkLineageChanged();
  void RefreshWorld() const;

  // What the drawing reads of every node in each frame comes first, so that it lies together.
  Node* parent = nullptr;
  mutable std::uint32_t placementVersion = 0;
  std::uint32_t lineageVersion = 0;
  mutable bool worldStale = true;
  mutable bool inverseStale = true;
  bool active = true;
  bool activeInHierarchy = false;
  bool keptAcrossScenes = false;
  int layer = 0;
  mutable Mat4 localToWorld;
  std::string name;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  Handle<RectTransform> rect;

  /// From the anchor point, which is the parent's origin unless this is a rectangle.
  Vec3 offset;
  Vec2 anchorPoint;
  Quat localRotation;
  Vec3 localScale{1};
  /// The turn of localToWorld, kept as the product of the turns down to this node.
  mutable Quat worldRotation;
  /// The inverse of localToWorld, worked out when first asked for after each move.
  mutable Mat4 worldToLocal;
  /// What the turned and scaled axes of localToWorld were last worked out from. While these stay the same, a move
  /// changes only its last column.
  struct Axes {
    Quat rotation;
    Vec3 scale;
    /// The parent's identity and placement version, 0 for a top node.
    std::uint32_t parent = 0;
    std::uint32_t parentVersion = 0;

    /// To the bit, so that even the sign of a zero counts.
    bool Same(const Axes& other) const {
      return SameBits(rotation, other.rotation) && SameBits(scale, other.scale) && parent == other.parent &&
             parentVersion == other.parentVersion;
    }
  };
  mutable std::optional<Axes> axesFrom;
};

/// Copies a template or a live node with everything below it. References and click bindings that stay inside the
/// original follow the copy. The copy keeps the original's name, local placement and active switch.
Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent = {});

/// Copies the component's node and gives the component's copy.
template <std::derived_from<Component> T>
Handle<T> Instantiate(Handle<T> original, Handle<Node> parent = {}) {
  return Instantiate(Handle<Node>(original->GetNode()), parent)->template GetComponent<T>();
}

/// Takes effect at the end of the frame. Destroying what is absent does nothing.
void Destroy(Handle<Node> node);
void Destroy(Handle<Component> component);

}  // namespace orehold
