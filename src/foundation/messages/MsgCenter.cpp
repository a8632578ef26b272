/*
 * Holds one sorted listener list per message type and calls the listeners directly from the send.
 * A list is ordered by rank, which is the priority and then a serial number that grows with each
 * registration. Adding uses the rank to find the place to insert, and dispatching uses it to find
 * the next listener, so both depend on the list staying sorted.
 */
#include "foundation/messages/MsgCenter.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/types/TypeInfo.h"

namespace orehold {

void MsgCenter::RegisterObserver(MsgType type, EventListenerDelegate listener, int priority) {
  if (!listener) return LogError("registerObserver: listener不能为空");
  InfoOf(type).Add(std::move(listener), priority);
}

void MsgCenter::RemoveObserver(MsgType type, const EventListenerDelegate& listener) {
  if (listener == EventListenerDelegate()) return LogError("removeObserver: listener不能为空");
  InfoOf(type).Remove(listener);
}

void MsgCenter::RemoveObservers(const Object* owner) {
  for (Info& info : notifications) info.RemoveAllOf(owner->Self());
}

void MsgCenter::RemoveAllObservers() {
  for (Info& info : notifications) info.Clear();
}

void MsgCenter::SendMsg(MsgType type, const Args& argumentst) {
  try {
    InfoOf(type).Call(type, argumentst);
  } catch (const std::exception& error) {
    // The last word would be the stack trace, which a C++ error does not carry.
    std::throw_with_nested(
        std::runtime_error(fmt::format("Error dispatching event{}: {} ", EnumName(type), error.what())));
  }
}

void MsgCenter::Info::Add(EventListenerDelegate func, int priority) {
  if (Find(func) >= 0) return;
  // Entries whose delegate has become empty are cleared out here, so they do not pile up in a list
  // that keeps getting new listeners.
  std::erase_if(funcs, [](const Entry& entry) { return !entry.func; });
  const Rank rank{priority, ++lastSerial};
  funcs.insert(After(rank), {std::move(func), rank});
}

void MsgCenter::Info::Remove(const EventListenerDelegate& func) {
  if (const int position = Find(func); position >= 0) funcs.erase(funcs.begin() + position);
}

void MsgCenter::Info::RemoveAllOf(AnyHandle owner) {
  std::erase_if(funcs, [owner](const Entry& entry) { return entry.func.Owner() == owner; });
}

void MsgCenter::Info::Call(MsgType type, const Args& argumentst) const {
  // Going on by rank and not by position lets a listener add, remove and send as it likes.
  const std::uint64_t newest = lastSerial;
  for (auto next = funcs.begin(); next != funcs.end();) {
    const Rank rank = next->rank;
    // A listener that removes and registers itself again during the dispatch gets a higher serial
    // than newest, so it is not called a second time.
    if (rank.serial <= newest) next->func(type, argumentst);
    next = After(rank);
  }
}

bool MsgCenter::Info::Compare(Rank a, Rank b) {
  // Priority 0 with serials 1 and 2 and priority 1 with serial 3 are called in the order 2, 1, 3.
  return a.priority != b.priority ? a.priority < b.priority : a.serial > b.serial;
}

int MsgCenter::Info::Find(const EventListenerDelegate& func) const {
  const auto found = std::ranges::find(funcs, func, &Entry::func);
  return found == funcs.end() ? -1 : static_cast<int>(found - funcs.begin());
}

std::vector<MsgCenter::Info::Entry>::const_iterator MsgCenter::Info::After(Rank rank) const {
  // The search gives the first entry that ranks behind the given one, and it works even when the
  // entry with that rank has been removed.
  return std::ranges::upper_bound(funcs, rank, Compare, &Entry::rank);
}

}  // namespace orehold
