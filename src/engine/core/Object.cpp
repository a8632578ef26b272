/*
 * Keeps the table through which handles find their objects. A new Object takes a vacated slot or
 * appends one, then gets a fresh generation; its destructor empties the slot, so handles that
 * still carry the old generation stop matching even after the slot is reused.
 */
#include "engine/core/Object.h"

#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/types/TypeInfo.h"

namespace orehold {
namespace {

struct SlotTable {
  detail::ObjectSlot& At(std::uint32_t place) { return slots[place / sizeof(detail::ObjectSlot)]; }

  // Starts with slot 0, where a default handle points: its generation 0 never equals the vacant
  // one.
  std::vector<detail::ObjectSlot> slots{1};
  /// The places of the empty slots, in bytes as a handle keeps them.
  std::vector<std::uint32_t> vacant;
  std::uint32_t lastGeneration = 0;
};

// Never destroyed, so that handles can still be tested while the process exits.
SlotTable& Table() {
  static auto* table = new SlotTable;
  return *table;
}

// Gives look-ups a slot to read before the first Object exists.
detail::ObjectSlot emptySlot;

}  // namespace

detail::ObjectSlot* detail::objectSlots = &emptySlot;

void detail::ThrowAbsent(const std::type_info& type) {
  throw std::logic_error("the " + Types::Of(type).name + " is missing or has been destroyed");
}

Object::Object() {
  SlotTable& table = Table();
  if (table.vacant.empty()) {
    if (table.slots.size() >= std::numeric_limits<std::uint32_t>::max() / sizeof(detail::ObjectSlot)) {
      throw std::overflow_error("no slot is left");
    }
    self.place = static_cast<std::uint32_t>(table.slots.size() * sizeof(detail::ObjectSlot));
    table.slots.emplace_back();
    // Appending can move the storage, and handles read through this pointer.
    detail::objectSlots = table.slots.data();
  } else {
    self.place = table.vacant.back();
    table.vacant.pop_back();
  }
  RenewIdentity();
}

Object::~Object() {
  Table().At(self.place) = {};
  Table().vacant.push_back(self.place);
}

void Object::RenewIdentity() {
  // Counting starts at 1, since 0 marks a handle that was never set.
  if (Table().lastGeneration + 1 == detail::kVacantGeneration) throw std::overflow_error("no generation is left");
  self.generation = ++Table().lastGeneration;
  Table().At(self.place) = {this, self.generation};
}

const TypeInfo& Object::Type() const {
  if (!cachedType) cachedType = &Types::Of(typeid(*this));
  return *cachedType;
}

std::string Object::LogName() const { return Type().name; }

// Leaves out slot 0, which holds no object.
std::size_t Object::LiveCount() { return Table().slots.size() - Table().vacant.size() - 1; }

}  // namespace orehold
