#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/core/Object.h"

namespace orehold {

/// What Bind returns: it turns into whichever Callback it is passed as.
template <class Owner, class Function>
struct Bound {
  Owner* owner;
  Function function;
};

/// Ties a member function, or a lambda that may capture `this`, to its owner: `Bind(this, &Hero::OnDead)`. The
/// callback does nothing once the owner is destroyed. A member function may take all of the arguments or none.
template <std::derived_from<Object> Owner, class Function>
Bound<Owner, Function> Bind(Owner* owner, Function function) {
  return {owner, std::move(function)};
}

template <class Owner, class Function>
Bound<Owner, Function> Bind(Handle<Owner> owner, Function function) {
  return {&*owner, std::move(function)};
}

/// Something to call later. Two are equal when they bind the same member function of the same object, are the same
/// plain function, or are copies of one callback.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  /// A function that outlives the game, or a lambda that captures only values and handles.
  template <class Function>
  requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>) Callback(Function function) {
    if constexpr (std::is_pointer_v<Function>) {
      Store(function);
      thunk = [](const Callback& self, Args... args) { self.template Stored<Function>()(args...); };
    } else {
      Enclose(std::move(function));
    }
  }

  template <class Target, class Function>
  Callback(Bound<Target, Function> bound) : owner(static_cast<Object*>(bound.owner)->Self()) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Store(bound.function);
      thunk = [](const Callback& self, [[maybe_unused]] Args... args) {
        Target* target = static_cast<Target*>(self.owner.GetObject());
        if constexpr (std::invocable<Function, Target*, Args...>) {
          (target->*self.template Stored<Function>())(args...);
        } else {
          (target->*self.template Stored<Function>())();
        }
      };
    } else {
      Enclose(std::move(bound.function));
    }
  }

  /// False when it is empty or its owner is gone.
  explicit operator bool() const { return thunk && (owner || !owner.WasSet()); }
  AnyHandle Owner() const { return owner; }

  /// Does nothing when it tests false. It may be replaced or destroyed by its own call.
  void operator()(Args... args) const {
    if (*this) thunk(*this, args...);
  }

  bool operator==(const Callback& other) const {
    return owner == other.owner && pointer == other.pointer && closure == other.closure;
  }

 private:
  template <class Pointer>
  void Store(Pointer value) {
    static_assert(sizeof value <= sizeof pointer);
    std::memcpy(pointer.data(), &value, sizeof value);
  }

  template <class Pointer>
  Pointer Stored() const {
    Pointer value;
    std::memcpy(&value, pointer.data(), sizeof value);
    return value;
  }

  template <class Function>
  void Enclose(Function function) {
    closure = std::make_shared<Function>(std::move(function));
    thunk = [](const Callback& self, [[maybe_unused]] Args... args) {
      const std::shared_ptr<void> alive = self.closure;
      if constexpr (std::invocable<Function&, Args...>) {
        (*static_cast<Function*>(alive.get()))(args...);
      } else {
        (*static_cast<Function*>(alive.get()))();
      }
    };
  }

  AnyHandle owner;
  void (*thunk)(const Callback&, Args...) = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> pointer{};
  std::shared_ptr<void> closure;
};

/// A list of listeners. Raising it calls those that it held at that moment, in order; one that throws is logged and
/// the rest still run. A listener may change the list or destroy it.
template <class... Args>
class Signal {
 public:
  void Add(Callback<Args...> listener) {
    if (!listener) return;
    std::erase_if(Edit(), [](const auto& other) { return !other; });
    listeners->push_back(std::move(listener));
  }

  /// Takes out the latest equal listener.
  void Remove(const Callback<Args...>& listener) {
    for (std::size_t i = Count(); i-- > 0;) {
      if ((*listeners)[i] != listener) continue;
      List& list = Edit();
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }

  /// Takes out every listener bound to `owner`.
  void RemoveAllOf(const Object* owner) {
    const auto owned = [&](const auto& listener) { return listener.Owner() == owner->Self(); };
    if (listeners && std::ranges::any_of(*listeners, owned)) std::erase_if(Edit(), owned);
  }

  void Clear() {
    if (listeners.use_count() == 1) {
      listeners->clear();
    } else {
      listeners.reset();
    }
  }

  std::size_t Count() const { return listeners ? listeners->size() : 0; }

  void operator()(Args... args) const {
    if (Count() == 0) return;
    const std::shared_ptr<const List> snapshot = listeners;
    for (const auto& listener : *snapshot) Guarded(listener.Owner(), [&] { listener(args...); });
  }

 private:
  using List = std::vector<Callback<Args...>>;

  List& Edit() {
    if (listeners.use_count() == 1) return *listeners;
    // The list is being called. The copy goes into the list that the last such change set aside, once no call holds
    // it any more, so that a listener that takes itself out on every call costs no allocation.
    std::shared_ptr<List> copy = spare.use_count() == 1 ? std::exchange(spare, {}) : std::make_shared<List>();
    if (listeners) {
      copy->assign(listeners->begin(), listeners->end());
    } else {
      copy->clear();
    }
    spare = std::exchange(listeners, std::move(copy));
    return *listeners;
  }

  std::shared_ptr<List> listeners;
  /// A list that was being called when it was last changed.
  std::shared_ptr<List> spare;
};

}  // namespace orehold
