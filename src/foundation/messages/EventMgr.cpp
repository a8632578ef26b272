/*
 * Keeps numbered subscriptions in two maps, one from a key to its handles and one from a handle to
 * its callback and remaining count. A send goes from the key to the handles and looks each one up
 * again just before its call. The two maps have to change together, so each removal starts from
 * one and clears the other. A component records the handles it was given and returns them when it
 * is destroyed.
 */
#include "foundation/messages/EventMgr.h"

#include "foundation/utilities/FrameworkUtil.h"

namespace orehold::ExtensionX {

OREHOLD_TYPE(EventMono, BaseMono);

void EventMgr::EventData::DoEvent(const Args& param) {
  if (frequency == 0) return SetAction(nullptr);
  // The books are settled first, because the action may remove this subscription or send its key again.
  const Action action = m_event;
  // With a frequency of 2 the first call leaves 1 and the second leaves 0, which drops the
  // callback. A negative frequency is not counted down.
  if (action && frequency > 0 && --frequency == 0) SetAction(nullptr);
  action(param);
}

std::int64_t EventMgr::Add(std::int64_t key, Action event_, int frequncy) {
  const std::int64_t id = Util::GenerateId();
  events[key].push_back(id);
  events_id.emplace(id, EventData(id, key, std::move(event_), frequncy));
  return id;
}

void EventMgr::Send(int key, const Args& param) {
  const auto found = events.find(key);
  if (found == events.end()) return;
  // This is a copy, because an action may change the key's list during the walk. A handle removed
  // meanwhile is no longer found by SendSingle, and one added meanwhile waits for the next send.
  const std::vector<std::int64_t> latestFirst(found->second.rbegin(), found->second.rend());
  for (const std::int64_t id : latestFirst) SendSingle(id, param);
}

void EventMgr::SendSingle(std::int64_t id, const Args& param) {
  if (const auto found = events_id.find(id); found != events_id.end()) found->second.DoEvent(param);
}

void EventMgr::Remove(int key) {
  if (const auto removed = events.extract(key)) {
    for (const std::int64_t id : removed.mapped()) events_id.erase(id);
  }
}

void EventMgr::RemoveSingle(std::int64_t instanceID) {
  // The extracted entry still carries its key, so one list is searched and not all of them. An
  // unknown handle changes nothing.
  if (const auto removed = events_id.extract(instanceID)) std::erase(events[removed.mapped().KeyID()], instanceID);
}

void EventMgr::RemoveAll() {
  events.clear();
  events_id.clear();
}

std::int64_t EventMono::AddGlobalEvent(std::int64_t evtId, EventMgr::Action act) {
  return _globalEvent.emplace_back(EventMgr::Instance().Add(evtId, std::move(act)));
}

void EventMono::RemoveGlobalEvent(std::int64_t id) {
  std::erase(_globalEvent, id);
  EventMgr::Instance().RemoveSingle(id);
}

void EventMono::OnDestroy() {
  BaseMono::OnDestroy();
  for (const std::int64_t id : _globalEvent) EventMgr::Instance().RemoveSingle(id);
}

}  // namespace orehold::ExtensionX
