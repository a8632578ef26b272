/*
 * Keeps the tree of nodes: who owns whom, which nodes are active and where each one stands in the
 * world. Placement is lazy: setters only mark a subtree stale through MarkMoved, and RefreshWorld
 * works out a node's matrix when it is next read, its parent's first. Activity is eager:
 * RefreshActive settles the flags of a subtree, then lets its components run their hooks. The
 * scene's roots are nodes without a parent. The nodes directly below them count as top nodes, so
 * code that needs a real parent tests parent->parent.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/core/Churn.h"
#include "engine/core/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace orehold {

OREHOLD_TYPE(Node, void);

Handle<Node> Node::Create(std::string name, Handle<Node> parent) {
  Node& node = (parent ? *parent : *Service<Scene>().live).AddDormantChild(std::move(name));
  ++Service<Churn>().nodesMade;
  // A new node starts with activeInHierarchy false, so under an active parent this is seen as a
  // change and switches it on.
  node.RefreshActive();
  return node;
}

Node& Node::AddDormantChild(std::string childName) {
  Node& child = *children.emplace_back(new Node);
  child.name = std::move(childName);
  child.parent = this;
  child.layer = layer;
  return child;
}

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Node::SetLayer(int newLayer) {
  if (newLayer < 0 || newLayer > 31) throw std::out_of_range("there is no layer " + std::to_string(newLayer));
  if (std::exchange(layer, newLayer) == newLayer) return;
  for (const auto& component : components) component->OnLayerChanged();
}

void Node::SetActive(bool value) {
  if (std::exchange(active, value) != value) RefreshActive();
}

void Node::RefreshActive() {
  // The whole subtree changes before any hook runs, so each hook sees a settled scene. Hooks that re-enter stack
  // their own components above these.
  Scene& scene = Service<Scene>();
  std::vector<Handle<Component>>& affected = scene.scratch;
  // Entries below this index belong to callers that are still walking them, so only those above it
  // are run and dropped here.
  const std::size_t first = affected.size();
  ++scene.structureVersion;
  SpreadActive(affected);
  // Goes by index, because a hook that re-enters may grow the vector and move its storage. The
  // handle is resolved again each time, as an earlier hook may have ended the component.
  for (std::size_t i = first, end = affected.size(); i < end; ++i) {
    if (Component* component = affected[i].Get()) component->SyncLifeStage();
  }
  affected.resize(first);
}

void Node::SpreadActive(std::vector<Handle<Component>>& affected) {
  const bool now = active && parent->activeInHierarchy;
  // An unchanged node ends the walk, since everything below already agrees with it. Switching on a
  // parent, for example, does not reach below a child whose own switch is off.
  if (std::exchange(activeInHierarchy, now) == now) return;
  for (const auto& component : components) {
    if (!now) component->StopAllSequences();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActive(affected);
}

// Hands over ownership but leaves the parent pointer as it was, which SetSiblingIndex relies on.
// Dropping the result deletes the node and all below it.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void Node::SetParent(Handle<Node> newParent, Keep keep) {
  Node& target = newParent ? *newParent : *Service<Scene>().live;
  // Must come before Detach: a node placed below itself would form a cycle that no root owns.
  if (&target == this || target.IsDescendantOf(*this)) throw std::logic_error(Path() + " cannot contain itself");

  // Read while the old parent still applies. After the move the same getters would answer for the
  // new one.
  const bool keepWorld = keep == Keep::World;
  const Vec3 position = keepWorld ? Position() : Vec3();
  const Quat rotation = keepWorld ? Rotation() : Quat();
  const Vec3 scale = keepWorld ? WorldScale() : Vec3();

  std::unique_ptr<Node> self = Detach();
  parent = &target;
  target.children.push_back(std::move(self));
  MarkMoved();
  MarkLineageChanged();
  // Settles the anchor point under the new parent before SetPosition, which subtracts it.
  if (rect) rect->Refresh();

  if (keepWorld) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 inherited = target.WorldScale();
    // A parent flattened on some axis would mean dividing by zero, so the local scale is then
    // kept. Otherwise a world scale of 6 below an inherited 2 becomes a local 3.
    if (inherited.x != 0 && inherited.y != 0 && inherited.z != 0) SetLocalScale(scale / inherited);
  }
  RefreshActive();
}

bool Node::IsDescendantOf(const Node& ancestor) const {
  return parent && (parent == &ancestor || parent->IsDescendantOf(ancestor));
}

int Node::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  // The index counts the siblings without this node, which is already out. With four children, an
  // index of 9 is clamped to 3, the last place.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
  ++Service<Scene>().structureVersion;
}

Handle<Node> Node::Find(std::string_view path) const {
  for (const auto& child : children) {
    if (!path.starts_with(child->name)) continue;
    const std::string_view rest = path.substr(child->name.size());
    if (rest.empty()) return child.get();
    // The name was only the start of a longer one: "Ar" fits the front of "Arm/Hand" but leaves
    // "m/Hand". For "Arm" the rest is "/Hand", and the search goes on below it. If that fails,
    // later siblings of the same name are tried.
    if (rest.front() != '/') continue;
    if (const Handle<Node> found = child->Find(rest.substr(1))) return found;
  }
  return {};
}

void Node::SetLocalPosition(Vec3 value) {
  // The offset is stored from the anchor point, so a layout can shift the anchor and the node
  // follows. With the anchor at (50, 0), a position of (60, 10) is kept as (10, 10).
  value -= Vec3(anchorPoint, 0);
  if (std::exchange(offset, value) != value) MarkMoved();
}

void Node::SetLocalRotation(Quat value) {
  if (std::exchange(localRotation, value) != value) MarkMoved();
}

void Node::SetLocalScale(Vec3 value) {
  if (std::exchange(localScale, value) != value) MarkMoved();
}

void Node::SetPosition(Vec3 value) {
  SetLocalPosition(parent && parent->parent ? parent->InverseTransformPoint(value) : value);
}

// The conjugate of a unit quaternion is its inverse, so this takes the parent's turn back out.
void Node::SetRotation(Quat value) { SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * value : value); }

Vec3 Node::WorldScale() const { return Parent() ? parent->WorldScale() * localScale : localScale; }

const Mat4& Node::WorldToLocal() const {
  // Brings the placement up to date first, which is what marks the inverse stale.
  const Mat4& world = LocalToWorld();
  if (!std::exchange(inverseStale, false)) return worldToLocal;
  const glm::mat3 axes(world);
  if (std::abs(glm::determinant(axes)) < 1e-30f) return worldToLocal = Mat4();
  const glm::mat3 inverse = glm::inverse(axes);
  worldToLocal = Mat4(inverse);
  // The last column sends the node's world position to the origin.
  worldToLocal[3] = Vec4(inverse * -Position(), 1);
  return worldToLocal;
}

void Node::MarkMoved() {
  // A stale node has only stale descendants.
  if (std::exchange(worldStale, true)) return;
  for (const auto& child : children) child->MarkMoved();
}

// Unlike MarkMoved it cannot stop early, as each descendant's own counter has to change.
void Node::MarkLineageChanged() {
  ++lineageVersion;
  for (const auto& child : children) child->MarkLineageChanged();
}

void Node::RefreshWorld() const {
  const Node* above = parent && parent->parent ? parent : nullptr;
  // Has to precede the next line: it refreshes the parent, whose placementVersion and
  // worldRotation are then read straight from the fields.
  const Mat4* outer = above ? &above->LocalToWorld() : nullptr;
  const Axes axes{localRotation, localScale, above ? above->Self().Id() : 0, above ? above->placementVersion : 0};
  const Vec4 place(LocalPosition(), 1);
  // Same parent at the same version, same turn and scale: only the position can differ, so three
  // columns and worldRotation stand.
  if (axesFrom && axesFrom->Same(axes)) {
    // The sums are those of the whole product, term by term, so the column comes out the same to the bit.
    localToWorld[3] =
        outer ? (*outer)[0] * place[0] + (*outer)[1] * place[1] + (*outer)[2] * place[2] + (*outer)[3] * place[3]
              : place;
  } else {
    localToWorld = Compose(Vec3(place), localRotation, localScale);
    worldRotation = localRotation;
    if (outer) {
      localToWorld = *outer * localToWorld;
      worldRotation = above->worldRotation * localRotation;
    }
    axesFrom = axes;
  }
  worldStale = false;
  inverseStale = true;
  ++placementVersion;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  added.ownNode = this;
  if (typeid(added) == typeid(RectTransform)) {
    if (rect) throw std::logic_error(Path() + " is a rectangle already");
    rect = static_cast<RectTransform&>(added);
    MarkLineageChanged();
    // Laid out before SyncLifeStage, so that hooks run from there find the size worked out.
    rect->Refresh();
  }
  added.SyncLifeStage();
  return added;
}

Handle<Component> Node::AddComponent(const TypeInfo& type) {
  if (!type.IsA(TypeOf<Component>())) throw std::logic_error(type.name + " is no registered component");
  return Attach(std::unique_ptr<Component>(static_cast<Component*>(type.Create().release())));
}

Handle<Component> Node::GetComponent(const TypeInfo& type) const {
  for (const auto& component : components) {
    if (component->Type().IsA(type)) return component.get();
  }
  return {};
}

Handle<Component> Node::GetComponentInChildren(const TypeInfo& type, Include include) const {
  return FindBelow([&type](Component& component) { return component.Type().IsA(type); }, include);
}

// A predicate that returns false throughout makes this a walk over the whole subtree. It must not
// add or remove components or children on the way.
Component* Node::FindBelow(const Predicate& wanted, Include include) const {
  for (const auto& component : components) {
    if (wanted(*component)) return component.get();
  }
  for (const auto& child : children) {
    // Tests the child's own switch, not activeInHierarchy, so a search that starts inside an
    // inactive tree still finds things.
    if (!child->active && include == Include::ActiveOnly) continue;
    if (Component* found = child->FindBelow(wanted, include)) return found;
  }
  return nullptr;
}

}  // namespace orehold
