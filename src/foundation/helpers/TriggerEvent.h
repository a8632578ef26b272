#pragma once

#include "engine/scene/Node.h"
#include "engine/types/Event.h"

namespace orehold {

/// Lets a template bind operations to the moments of a node's life, and to the end of a delay.
class TriggerEvent : public Component {
 public:
  static void Describe(TypeBuilder<TriggerEvent>& type);

  /// Raises `onDelayed` after that many seconds, in place of a run that is still pending.
  void DoDelayed(float delayed);

  Event<> onAwake, onEnable, onStart, onDiable, onDestroy, onDelayed;

 private:
  void Awake() override { onAwake(); }
  void OnEnable() override { onEnable(); }
  void Start() override { onStart(); }
  void OnDisable() override;
  void OnDestroy() override { onDestroy(); }
};

}  // namespace orehold
