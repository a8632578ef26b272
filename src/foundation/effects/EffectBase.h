#pragma once

#include "engine/scene/Node.h"

namespace orehold {

/// The base of an effect that, each time it is enabled, waits for its delay and then runs for its duration.
class EffectBase : public Component {
 public:
  /// What follows the end. Destory takes the whole node.
  enum class ComplateTask { Destory, Disable, Restart, None };

  static void Describe(TypeBuilder<EffectBase>& type);

  float Duration() const { return duration; }
  void SetDuration(float seconds) { duration = seconds; }

 protected:
  /// At the end, or when it is disabled midway.
  virtual void OnExit() {}
  virtual void OnEnter() {}
  /// In every frame, with the seconds that it has run: from 0 up to exactly the duration.
  virtual void OnStay(float /*selfTime*/) {}
  virtual void OnInitialize() {}

  void OnDisable() override;

 private:
  void Awake() override { OnInitialize(); }
  void OnEnable() override { Rewind(); }
  void Update() override;
  void Rewind();
  void Complete();

  float duration = 1;
  float delayed = 0;
  ComplateTask complateTask = ComplateTask::Disable;
  float lastTime = 0;
  float executeTime = 0;
  bool entered = false;
  bool isComplate = false;
};

}  // namespace orehold
