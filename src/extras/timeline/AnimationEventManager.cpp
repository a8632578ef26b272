/*
 * Routes the text of an animation event to listeners registered under that name. The Add methods
 * find or create the name's cell and put the listener in its once or general signal.
 * AnimationStringEvent looks for the matching cell and fires it, the once listeners ahead of the
 * general ones.
 */
#include "extras/timeline/AnimationEventManager.h"

namespace orehold {

OREHOLD_TYPE(AnimationEventManager, Component);
OREHOLD_TYPE(AnimatorEventManager, AnimationEventManager);

void AnimationEventManager::Describe(TypeBuilder<AnimationEventManager>& type) {
  type.Method("AnimationStringEvent", &AnimationEventManager::AnimationStringEvent);
}

void AnimatorEventManager::EventCell::OnEvent() {
  // Copied out first, so that a listener that registers again waits for the next event.
  const Signal<> once = std::exchange(onceEvent, {});
  // The cell's own once signal is already empty here, so RemoveEvent called by a listener cannot
  // reach this copy, but can still drop a general listener before its turn.
  once();
  generalEvent();
}

AnimatorEventManager::EventCell* AnimatorEventManager::FindeEventCell(std::string_view eventName) {
  // The comparison is exact, including case and blanks.
  const auto found =
      std::ranges::find_if(eventList, [&](const EventCell& cell) { return cell.eventName == eventName; });
  return found == eventList.end() ? nullptr : &*found;
}

AnimatorEventManager::EventCell& AnimatorEventManager::CellOf(std::string_view eventName) {
  if (EventCell* found = FindeEventCell(eventName)) return *found;
  return eventList.emplace_back(EventCell{.eventName = std::string(eventName)});
}

void AnimatorEventManager::AddGeneralEvent(std::string_view eventName, Action action) {
  // An empty name is ignored and creates no cell.
  if (!eventName.empty()) CellOf(eventName).generalEvent.Add(std::move(action));
}

void AnimatorEventManager::AddOnceEvent(std::string_view eventName, Action action) {
  if (!eventName.empty()) CellOf(eventName).onceEvent.Add(std::move(action));
}

void AnimatorEventManager::RemoveEvent(std::string_view eventName, const Action& action) {
  EventCell* cell = FindeEventCell(eventName);
  if (!cell) return;
  // An action registered both ways is taken from both signals; the cell itself stays.
  cell->onceEvent.Remove(action);
  cell->generalEvent.Remove(action);
}

void AnimatorEventManager::AnimationStringEvent(std::string_view name) {
  if (!IsEnabled()) return;
  // A listener may add a cell; the count is read afresh each time.
  for (std::size_t i = 0; i < eventList.size(); ++i) {
    if (eventList[i].IsEventMatch(name)) eventList[i].OnEvent();
  }
}

}  // namespace orehold
