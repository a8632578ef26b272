#pragma once

#include "foundation/messages/Args.h"
#include "foundation/messages/MsgType.h"
#include "foundation/singletons/Singleton.h"

namespace orehold {

/// `Bind(this, &Class::Method)`, where the method takes `(MsgType, const Args&)` or nothing.
using EventListenerDelegate = Callback<MsgType, const Args&>;

/// The game's message bus. Listeners are called at once, lowest priority first and among equals the latest first.
class MsgCenter : public Singleton<MsgCenter> {
 public:
  /// A listener that is already there keeps its place. One added during a dispatch does not hear that dispatch.
  void RegisterObserver(MsgType type, EventListenerDelegate listener, int priority = 0);
  void RemoveObserver(MsgType type, const EventListenerDelegate& listener);
  /// Removes every listener that is bound to `owner`, from every message.
  void RemoveObservers(const Object* owner);
  void RemoveAllObservers();

  /// A listener's error ends the dispatch, and reaches the sender nested in one that names the message.
  void SendMsg(MsgType type, const Args& argumentst = {});

 private:
  /// The listeners of one message.
  class Info {
   public:
    void Add(EventListenerDelegate func, int priority);
    void Remove(const EventListenerDelegate& func);
    void RemoveAllOf(AnyHandle owner);
    void Call(MsgType type, const Args& argumentst) const;
    void Clear() { funcs.clear(); }

   private:
    /// A place in the order of calling that stays meaningful however the list changes.
    struct Rank {
      int priority = 0;
      std::uint64_t serial = 0;
    };
    struct Entry {
      EventListenerDelegate func;
      Rank rank;
    };

    static bool Compare(Rank a, Rank b);
    int Find(const EventListenerDelegate& func) const;
    std::vector<Entry>::const_iterator After(Rank rank) const;

    std::vector<Entry> funcs;
    std::uint64_t lastSerial = 0;
  };

  Info& InfoOf(MsgType type) { return notifications.at(static_cast<std::size_t>(type)); }

  std::array<Info, kMsgTypeCount> notifications;
};

inline void SendMsg(MsgType type, const Args& argumentst = {}) { MsgCenter::Instance().SendMsg(type, argumentst); }

/// Registers several methods of one object, usually in OnEnable:
/// `Observe(this).On(MsgType::GoldChange, &Shop::Refresh).On(MsgType::Reborn, &Shop::OnReborn, 1);`
template <class Owner>
class Observe {
 public:
  explicit Observe(Owner* owner) : owner(owner) {}

  template <class Method>
  Observe& On(MsgType type, Method method, int priority = 0) {
    MsgCenter::Instance().RegisterObserver(type, Bind(owner, std::move(method)), priority);
    return *this;
  }

 private:
  Owner* owner;
};

/// Undoes all that was registered for `owner`, usually in OnDisable.
inline void RemoveObservers(const Object* owner) { MsgCenter::Instance().RemoveObservers(owner); }

}  // namespace orehold
