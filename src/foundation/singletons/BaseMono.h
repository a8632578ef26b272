#pragma once

#include "engine/scene/Node.h"

namespace orehold {
namespace ExtensionX {

/// A component whose creation, start and destruction others can listen to.
class BaseMono : public Component {
 public:
  Signal<> OnStartEvt;
  Signal<> OnDestroyEvt;
  Signal<> OnAwakeEvt;

 protected:
  void Start() override;
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ExtensionX

using ExtensionX::BaseMono;

}  // namespace orehold
