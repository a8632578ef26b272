#pragma once

#include <unordered_set>
#include <vector>

#include "engine/core/Churn.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
namespace orehold {

/// Copies of one template, handed out and taken back. T is Node or a component class.
///
/// The pool never activates, moves or resets an item: that is left to its user and to the three callbacks.
template <class T>
class TemplatePool {
 public:
  Callback<Handle<T>> Spawned;
  Callback<Handle<T>> Recycled;
  Callback<Handle<T>> Builded;

  Handle<T> Template() const { return original; }

  /// Works once. Copies are made under `home`, or else beside the template.
  void CreatePool(Handle<T> item, int count = 0, Handle<Node> home = {}) {
    if (!item) return;
    if (original) return LogError(NodeOf(item)->Name() + " has already been created!");
    original = item;
    parent = home;
    for (int i = 0; i < count; ++i) BuildGameObject();
  }

  /// The item that has been free for longest, or a new one.
  Handle<T> Spawn() {
    Handle<T> item;
    while (!item) {
      if (freeFirst == freePool.size()) BuildGameObject();
      item = freePool[freeFirst++];
    }
    DropTakenFree();
    if (spareEntries.empty()) {
      usedPool.insert(item);
    } else {
      auto entry = std::move(spareEntries.back());
      spareEntries.pop_back();
      entry.value() = item;
      usedPool.insert(std::move(entry));
    }
    ++Service<Churn>().copiesHandedOut;
    Spawned(item);
    return item;
  }

  bool Recycle(Handle<T> item) {
    auto entry = usedPool.extract(item);
    if (entry.empty()) {
      LogError((item ? NodeOf(item)->Name() : "An absent object") + " not belong to pool!");
      return false;
    }
    spareEntries.push_back(std::move(entry));
    if (!item) return true;
    freePool.push_back(item);
    Recycled(item);
    return true;
  }

  /// Takes back all that is out, in the order in which it was built.
  void RecycleAll() {
    std::vector<Handle<T>> out(usedPool.begin(), usedPool.end());
    std::ranges::sort(out, {}, &AnyHandle::Id);
    for (const Handle<T> item : out) Recycle(item);
  }

  /// Destroys the free items, and with `force` those that are out as well.
  void Destroy(bool force) {
    if (force) {
      for (const Handle<T> item : std::exchange(usedPool, {})) orehold::Destroy(NodeOf(item));
    }
    for (std::size_t i = freeFirst; i < freePool.size(); ++i) orehold::Destroy(NodeOf(freePool[i]));
    freePool.clear();
    freeFirst = 0;
  }

  /// Destroys an item that is out, and ignores any other.
  void Destroy(Handle<T> item, bool /*force*/) {
    if (usedPool.erase(item) != 0) orehold::Destroy(NodeOf(item));
  }

 private:
  static Handle<Node> NodeOf(Handle<T> item) {
    if constexpr (std::same_as<T, Node>) {
      return item;
    } else {
      return item ? &item->GetNode() : nullptr;
    }
  }

  void BuildGameObject() {
    const Handle<Node> beside = NodeOf(*original)->Parent();
    const Handle<T> item = Instantiate(original, parent ? parent : beside);
    freePool.push_back(item);
    Builded(item);
  }

  /// Moves the free items down over those already handed out once they are half the list, so that the list keeps
  /// its storage rather than growing at one end while it shrinks at the other.
  void DropTakenFree() {
    if (freeFirst * 2 < freePool.size()) return;
    freePool.erase(freePool.begin(), freePool.begin() + static_cast<std::ptrdiff_t>(freeFirst));
    freeFirst = 0;
  }

  /// The free items from `freeFirst` on, the one free for longest first.
  std::vector<Handle<T>> freePool;
  std::size_t freeFirst = 0;
  std::unordered_set<Handle<T>> usedPool;
  /// The entries of items given back, kept so that handing one out again allocates nothing.
  std::vector<typename std::unordered_set<Handle<T>>::node_type> spareEntries;
  Handle<T> original;
  Handle<Node> parent;
};

using GameObjectPool = TemplatePool<Node>;

template <std::derived_from<Component> T>
using ComponentPool = TemplatePool<T>;

namespace ExtensionX {

template <class T>
using UObjectPool = TemplatePool<T>;

}  // namespace ExtensionX

using ExtensionX::UObjectPool;

}  // namespace orehold
