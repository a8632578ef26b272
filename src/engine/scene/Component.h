#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/scene/Sequence.h"
#include "engine/types/TypeBuilder.h"

namespace orehold {

class Guides;
class Node;

/// A piece of behaviour on a node.
///
/// Its fields come from the template. When its node first becomes active it is created (Awake), and enabled if it is
/// switched on; it starts before its first update. What a hook throws is logged, and the frame goes on.
class Component : public Object {
 public:
  static void Describe(TypeBuilder<Component>& type);

  Node& GetNode() const { return *ownNode; }
  std::string LogName() const override;

  bool IsEnabled() const { return switchedOn; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return lifeStage.running; }

  /// Runs the sequence up to its first wait. Deactivating the node stops it; disabling the component does not.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences() { ++sequenceEpoch; }

  /// Invocations go on while the node is inactive, and end with the component.
  void Invoke(float delay, Callback<> callback);
  void InvokeRepeating(float delay, float period, Callback<> callback);
  void CancelInvokes();

  /// A template has been read and these were its fields: the moment to check them, failing through the data.
  virtual void OnRead(const Data& /*fields*/) {}
  /// The editing hook: a field was changed from outside.
  virtual void OnValidate() {}
  /// Draws hit boxes, ranges and the like for a picture with guides.
  virtual void OnDrawGuides(Guides&) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnLayerChanged() {}

 private:
  friend class Node;
  friend class Scene;
  friend class Scheduler;

  enum FrameHook : std::uint8_t { kUpdateHook, kAnimateHook, kLateUpdateHook, kFrameHookCount };

  // A component that does not override one of these is taken off that list by its first call.
  virtual void Update() { MarkUnused(kUpdateHook); }
  /// Between the updates and the late updates: for animations, timelines and trees.
  virtual void Animate() { MarkUnused(kAnimateHook); }
  virtual void LateUpdate() { MarkUnused(kLateUpdateHook); }
  void MarkUnused(FrameHook hook);

  /// Runs whichever hooks bring it in line with its node and its switch. Safe to re-enter.
  void SyncLifeStage();
  void FinishLife();

  Node* ownNode = nullptr;
  bool switchedOn = true;
  struct {
    bool created = false, running = false, started = false, doomed = false, destroyed = false;
  } lifeStage;
  std::uint8_t unusedHooks = 0;
  std::uint8_t listedHooks = 0;
  std::uint32_t sequenceEpoch = 0;
};

}  // namespace orehold
