#pragma once

#include <map>

#include "foundation/messages/Args.h"
#include "foundation/singletons/BaseMono.h"
#include "foundation/singletons/Singleton.h"

namespace orehold {
namespace ExtensionX {

/// The keys of the framework's events.
namespace ExtensionEventList {

inline constexpr int ChangeLangEvent = 1000001;

}  // namespace ExtensionEventList

/// The framework's own bus, keyed by number. The latest subscription is called first.
class EventMgr : public Singleton<EventMgr> {
 public:
  using Action = Callback<const Args&>;

  static constexpr int kUnlimited = -1;

  /// One subscription.
  class EventData {
   public:
    EventData(std::int64_t id, std::int64_t keyID, Action action, int frequency)
        : m_event(std::move(action)), frequency(frequency), id(id), keyID(keyID) {}

    std::int64_t ID() const { return id; }
    std::int64_t KeyID() const { return keyID; }
    void SetAction(Action ev) { m_event = std::move(ev); }
    void DoEvent(const Args& param);

   private:
    Action m_event;
    int frequency;
    std::int64_t id;
    std::int64_t keyID;
  };

  /// Gives the subscription's handle. It is called at most `frequncy` times, or without end when that is negative.
  std::int64_t Add(std::int64_t key, Action event_, int frequncy = kUnlimited);
  void Send(int key, const Args& param = {});
  void SendSingle(std::int64_t id, const Args& param = {});
  void Remove(int key);
  void RemoveSingle(std::int64_t instanceID);
  void RemoveAll();

 private:
  /// The handles of each key, oldest first.
  std::map<std::int64_t, std::vector<std::int64_t>> events;
  std::map<std::int64_t, EventData> events_id;
};

/// A component whose subscriptions end when it is destroyed.
class EventMono : public BaseMono {
 public:
  std::int64_t AddGlobalEvent(std::int64_t evtId, EventMgr::Action act);
  void RemoveGlobalEvent(std::int64_t id);

 protected:
  void OnDestroy() override;

 private:
  std::vector<std::int64_t> _globalEvent;
};

}  // namespace ExtensionX

using ExtensionX::EventMgr;
using ExtensionX::EventMono;
namespace ExtensionEventList = ExtensionX::ExtensionEventList;

}  // namespace orehold
