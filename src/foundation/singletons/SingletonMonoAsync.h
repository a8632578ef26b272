#pragma once

#include <mutex>

#include "engine/scene/Scene.h"

namespace orehold {

/// A component singleton that is looked up under a lock. The first one created stays the instance for the whole run.
template <class T>
class SingletonMonoAsync : public Component {
 public:
  /// Absent once that first one is destroyed.
  static Handle<T> instance() {
    Slot& slot = Service<Slot>();
    const std::scoped_lock lock(slot.locked);
    if (slot.instanceIsNull) {
      const Handle<T> found = Service<Scene>().FindComponent<T>();
      AppyInstance(found ? found : MainNode()->template AddComponent<T>());
    }
    return slot.s_Instance;
  }

 protected:
  void Awake() override { AppyInstance(static_cast<T*>(this)); }

 private:
  struct Slot {
    Handle<T> s_Instance;
    bool instanceIsNull = true;
    std::recursive_mutex locked;
  };

  static void AppyInstance(Handle<T> component) {
    Slot& slot = Service<Slot>();
    if (std::exchange(slot.instanceIsNull, false)) slot.s_Instance = component;
  }

  static Handle<Node> MainNode() {
    if (const Handle<Node> found = Service<Scene>().Find("Main")) return found;
    const Handle<Node> made = Node::Create("Main");
    made->KeepAcrossScenes();
    return made;
  }
};

}  // namespace orehold
