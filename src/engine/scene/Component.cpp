/*
 * Takes a component through its life: Awake once, OnEnable and OnDisable as it starts and stops
 * running, OnDestroy at the end. SyncLifeStage compares the state the component should have with
 * the flags in lifeStage and calls only the hooks for what changed; SetEnabled and FinishLife
 * change a condition and then call it. Sequences and timed calls are passed to the scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace orehold {
namespace {

void ApplyOverrides(Component& component) {
  for (const RuntimeOptions::Override& change : Runtime::Current().options.overrides) {
    const TypeInfo* type = Types::Find(change.className);
    // An override for a base class reaches derived components as well.
    if (!type || !component.Type().IsA(*type)) continue;
    Reflected(component).Set(change.field, Data::Parse(change.value, "--set"), {&component.GetNode()});
  }
}

}  // namespace

OREHOLD_TYPE(Component, void);

void Component::Describe(TypeBuilder<Component>& type) {
  type.Field("enabled", &Component::switchedOn).Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::LogName() const { return Type().name + " on " + ownNode->Path(); }

void Component::SetEnabled(bool enabled) {
  switchedOn = enabled;
  SyncLifeStage();
}

void Component::MarkUnused(FrameHook hook) {
  unusedHooks |= static_cast<std::uint8_t>(1 << hook);
  Service<Scene>().MarkUnswept();
}

void Component::SyncLifeStage() {
  const auto isLive = [this] { return ownNode->IsActiveInHierarchy() && !lifeStage.doomed; };
  // The flag is exchanged before the hooks run, so a nested call from Awake cannot start them
  // twice; it stays unset while the node is inactive.
  if (isLive() && !std::exchange(lifeStage.created, true)) {
    Guarded(Self(), [this] { ApplyOverrides(*this); });
    Guarded(Self(), [this] { Awake(); });
  }

  // Asked again, as Awake may have switched the component or its node off.
  const bool shouldRun = isLive() && switchedOn;
  if (std::exchange(lifeStage.running, shouldRun) == shouldRun) return;
  Scene& scene = Service<Scene>();
  ++scene.structureVersion;
  if (shouldRun) {
    scene.Enlist(*this);
    Guarded(Self(), [this] { OnEnable(); });
  } else {
    scene.MarkUnswept();
    Guarded(Self(), [this] { OnDisable(); });
  }
}

void Component::FinishLife() {
  // Being doomed makes the sync stop a running component, so OnDisable comes before OnDestroy. One
  // that was never created gets neither.
  lifeStage.doomed = true;
  SyncLifeStage();
  if (lifeStage.created && !std::exchange(lifeStage.destroyed, true)) Guarded(Self(), [this] { OnDestroy(); });
}

SequenceId Component::StartSequence(Sequence sequence) {
  return Service<Scheduler>().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) { Service<Scheduler>().Stop(id); }

void Component::Invoke(float delay, Callback<> callback) { InvokeRepeating(delay, 0, std::move(callback)); }

void Component::InvokeRepeating(float delay, float period, Callback<> callback) {
  Service<Scheduler>().Invoke(*this, delay, period, std::move(callback));
}

void Component::CancelInvokes() { Service<Scheduler>().CancelInvokes(*this); }

}  // namespace orehold
