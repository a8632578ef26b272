/*
 * Passes the entry, repeat and exit of animation states on to the listeners registered for the
 * animator. One shared service maps an animator's address to its list, and a dispatcher looks the
 * list up until it finds one, then keeps a pointer to it. Entering a state also records the
 * parameters named for reset before the listeners run, and afterwards clears those whose value is
 * still the same.
 */
#include "foundation/helpers/PellornEventDispatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace orehold {
namespace {

struct Listened {
  /// Tells an animator that is gone from a new one at the same address.
  AnyHandle animator;
  std::vector<PellornEventManager::Listener> listeners;
};

struct Listeners {
  // A std::map leaves its other entries in place when one is added, which the list pointer kept by
  // a dispatcher relies on.
  std::map<const Animator*, Listened> listenerMap;
};

/// The animator's entry, with that of a destroyed one at the same address forgotten.
Listened* Find(Handle<Animator> animator) {
  auto& map = Service<Listeners>().listenerMap;
  const auto found = map.find(animator.Get());
  if (found == map.end()) return nullptr;
  if (found->second.animator != animator) {
    map.erase(found);
    return nullptr;
  }
  return &found->second;
}

const int IgnoreHash = Animator::StringToHash("Ignore");

}  // namespace

OREHOLD_TYPE(PellornEventDispatcher, StateMachineBehaviour);

void PellornEventManager::AddListener(Handle<Animator> animator, IPellornEventListener& listener) {
  if (!animator) return;
  Listened* entry = Find(animator);
  if (!entry) entry = &(Service<Listeners>().listenerMap[animator.Get()] = {animator, {}});
  std::vector<Listener>& listeners = entry->listeners;
  if (std::ranges::any_of(listeners, [&](const Listener& each) { return each.listener == &listener; })) return;
  // A listener that is no Object gets an unset owner, so its end goes unnoticed here and it must
  // be removed before it dies.
  const auto* object = dynamic_cast<const Object*>(&listener);
  listeners.push_back({&listener, object ? object->Self() : AnyHandle()});
}

void PellornEventManager::RemoveListener(Handle<Animator> animator, IPellornEventListener& listener) {
  if (Listened* entry = Find(animator)) {
    // The entry stays even when its list runs empty, since dispatchers may point at that list.
    std::erase_if(entry->listeners, [&](const Listener& each) { return each.listener == &listener; });
  }
}

const std::vector<PellornEventManager::Listener>* PellornEventManager::GetListeners(Handle<Animator> animator) {
  Listened* entry = Find(animator);
  return entry ? &entry->listeners : nullptr;
}

void PellornEventDispatcher::Describe(TypeBuilder<PellornEventDispatcher>& type) {
  type.Field("resetParams", &PellornEventDispatcher::resetParams);
}

template <class Call>
void PellornEventDispatcher::Tell(Animator& animator, Call call) {
  // Kept once found; the list that it points at follows later registrations.
  if (!eventListenerList) eventListenerList = PellornEventManager::GetListeners(animator);
  // The pointer stays null here, so the next event looks again and finds a listener added in
  // between.
  if (!eventListenerList) return;
  // A listener may leave the list while it is told.
  const std::vector<PellornEventManager::Listener> listeners = *eventListenerList;
  for (const PellornEventManager::Listener& each : listeners) {
    if (each.owner.WasSet() && !each.owner) continue;
    Guarded(animator.Self(), [&] { call(*each.listener); });
  }
}

void PellornEventDispatcher::OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
  // Ignored states are recorded too, so that updates of the state before them no longer match.
  lastStateInfo = stateInfo;
  lastLoopCount = 0;
  if (stateInfo.tagHash == IgnoreHash) return;
  if (!std::exchange(parametersRead, true)) parameters = animator.parameters();

  // The values are taken before any listener runs. An integer at 2 goes to 0 below if it is still
  // 2 after the listeners, while one that a listener has set to 3 stays at 3.
  tempIntMap.clear();
  tempFloatMap.clear();
  tempBoolMap.clear();
  for (const Animator::Parameter& parameter : parameters) {
    if (std::ranges::find(resetParams, parameter.name) == resetParams.end()) continue;
    switch (parameter.type) {
      case AnimatorControllerParameter::Type::Float:
        tempFloatMap[parameter.nameHash] = animator.GetFloat(parameter.nameHash);
        break;
      case AnimatorControllerParameter::Type::Int:
        tempIntMap[parameter.nameHash] = animator.GetInteger(parameter.nameHash);
        break;
      case AnimatorControllerParameter::Type::Bool:
        tempBoolMap[parameter.nameHash] = animator.GetBool(parameter.nameHash);
        break;
      case AnimatorControllerParameter::Type::Trigger:
        break;
    }
  }
  Tell(animator, [&](IPellornEventListener& listener) { listener.OnStateEnter(animator, stateInfo, layerIndex); });
  for (const auto& [hash, value] : tempFloatMap) {
    if (animator.GetFloat(hash) == value) animator.SetFloat(hash, 0);
  }
  for (const auto& [hash, value] : tempIntMap) {
    if (animator.GetInteger(hash) == value) animator.SetInteger(hash, 0);
  }
  for (const auto& [hash, value] : tempBoolMap) {
    if (animator.GetBool(hash) == value) animator.SetBool(hash, false);
  }
}

void PellornEventDispatcher::OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
  // A state that is being left may still update after the next was entered; only the one entered
  // last has its loops counted.
  if (stateInfo.fullPathHash != lastStateInfo.fullPathHash || stateInfo.tagHash == IgnoreHash) return;
  // The whole part counts finished plays: 0.9 gives 0 and 1.05 gives 1, which is told as a loop. A
  // jump from 0.9 to 3.1 is told once.
  const int loop = static_cast<int>(std::floor(stateInfo.normalizedTime));
  if (loop == lastLoopCount) return;
  lastLoopCount = loop;
  Tell(animator, [&](IPellornEventListener& listener) { listener.OnStateLoop(animator, stateInfo, layerIndex); });
}

void PellornEventDispatcher::OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
  if (stateInfo.tagHash == IgnoreHash) return;
  Tell(animator, [&](IPellornEventListener& listener) { listener.OnStateExit(animator, stateInfo, layerIndex); });
}

}  // namespace orehold
