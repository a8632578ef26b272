#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/types/Codec.h"

namespace orehold {

/// The named values of one tree, or of all trees. A name is made on first use and starts empty.
class Variables {
 public:
  std::shared_ptr<std::any> Slot(const std::string& name);
  template <class T>
  T Get(const std::string& name) const {
    const auto found = slots.find(name);
    const T* value = found == slots.end() ? nullptr : std::any_cast<T>(found->second.get());
    return value ? *value : T{};
  }
  template <class T>
  void Set(const std::string& name, T value) {
    *Slot(name) = std::move(value);
  }
  void Clear() { slots.clear(); }

  /// The tree whose tasks are being read, so that their fields can find its variables.
  static Variables* reading;

 private:
  TextMap<std::shared_ptr<std::any>> slots;
};

/// The variables that every tree shares, and that game code reads by name.
class GlobalVariables : public Variables {};

/// A field of a task that is either a variable of its tree (`{var: name}` in the file), a global variable
/// (`{global: name}`), or a value of its own. A plain value converts to a new variable that holds it.
template <class T>
class Shared {
 public:
  Shared() : slot(std::make_shared<std::any>(T{})) {}
  Shared(T value) : slot(std::make_shared<std::any>(std::move(value))) {}  // NOLINT: converts on purpose

  /// An empty value of T while the variable holds nothing, or something else.
  T Get() const {
    const T* value = std::any_cast<T>(slot.get());
    return value ? *value : T{};
  }
  void Set(T value) const { *slot = std::move(value); }
  const std::string& Name() const { return name; }

 private:
  friend struct Codec<Shared<T>>;

  std::shared_ptr<std::any> slot;
  std::string name;
};

namespace detail {

/// The slot that a written name leads to, or none for a plain value.
std::shared_ptr<std::any> FindVariable(const Data& data);

}  // namespace detail

template <class T>
struct Codec<Shared<T>> {
  static void Read(Shared<T>& value, const Data& data, const ReadContext& context) {
    if (std::shared_ptr<std::any> slot = detail::FindVariable(data)) {
      value.slot = std::move(slot);
      value.name = data.Entries().front().key + ":" + data.Entries().front().AsText();
      if (!value.slot->has_value()) *value.slot = T{};
    } else {
      value = Shared<T>(ReadValue<T>(data, context));
    }
  }
  static Data Write(const Shared<T>& value) {
    if (value.name.empty()) return Codec<T>::Write(value.Get());
    const std::size_t colon = value.name.find(':');
    Data data = Data::OfMap();
    data.Set(value.name.substr(0, colon), Data::OfText(value.name.substr(colon + 1)));
    return data;
  }
};

}  // namespace orehold
