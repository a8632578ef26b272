#pragma once

#include "engine/scene/Scene.h"

namespace orehold {
namespace ExtensionX {

/// The base of a manager that is a component. Of several, the one created last is the instance.
template <class T>
class MonoSingleton : public Component {
 public:
  /// Looks in the scene when none is known, and makes one when there is none.
  static T& Instance() { return InstanceMadeAs<T>(); }

  /// The instance as far as it is known: nothing is searched for or made.
  static Handle<T> Existing() { return Service<Slot>().m_instance; }

 protected:
  /// An override calls this first.
  void Awake() override { Service<Slot>().m_instance = static_cast<T*>(this); }

  template <class Made>
  static T& InstanceMadeAs() {
    T* known = Service<Slot>().m_instance.Get();
    return known ? *known : FindOrCreate<Made>();
  }

 private:
  struct Slot {
    Handle<T> m_instance;
  };

  template <class Made>
  static T& FindOrCreate() {
    Handle<T> instance = Service<Scene>().FindComponent<T>();
    if (!instance) {
      const Handle<Node> home = Node::Create();
      // A latecomer runs no hooks, or managers that call each other as they go would keep the scene alive for ever.
      home->SetActive(!Runtime::Current().IsShuttingDown());
      instance = home->AddComponent<Made>();
    }
    Service<Slot>().m_instance = instance;
    return *instance;
  }
};

}  // namespace ExtensionX

using ExtensionX::MonoSingleton;

}  // namespace orehold
