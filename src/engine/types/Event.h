#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/types/Codec.h"

namespace orehold {

/// A call that a template asks for: "Class.Operation", perhaps with an argument.
struct Binding {
  /// Passes the authored argument where there is one, and `raised` otherwise.
  void Call(const Data& raised) const;

  static std::vector<Binding> ReadAll(const Data& data, const ReadContext& context);

  AnyHandle target;
  std::string className;
  std::string method;
  Data argument;
};

/// A signal that templates can bind operations to. Those run first, and are all that a copy takes over.
template <class... Args>
class Event : public Signal<Args...> {
 public:
  Event() = default;
  Event(const Event& other) : Signal<Args...>(), bindings(other.bindings) {}
  Event& operator=(const Event& other) {
    bindings = other.bindings;
    return *this;
  }

  void operator()(Args... args) const {
    Data raised;
    if constexpr (sizeof...(Args) == 1 && (PlainValue<std::remove_cvref_t<Args>> && ...)) {
      if (!bindings.empty()) raised = (Codec<std::remove_cvref_t<Args>>::Write(args), ...);
    }
    for (const Binding& binding : bindings) binding.Call(raised);
    Signal<Args...>::operator()(args...);
  }

  std::vector<Binding> bindings;
};

template <class... Args>
struct Codec<Event<Args...>> {
  static void Read(Event<Args...>& event, const Data& data, const ReadContext& context) {
    event.bindings = Binding::ReadAll(data, context);
  }
  static Data Write(const Event<Args...>& event) {
    Data list = Data::OfList();
    for (const Binding& call : event.bindings)
      list.children.push_back(Data::OfText(call.className + "." + call.method));
    return list;
  }
  static void VisitHandles(Event<Args...>& event, const HandleVisitor& visit) {
    for (Binding& binding : event.bindings) visit(binding.target);
  }
};

}  // namespace orehold
