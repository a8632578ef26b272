/*
 * Keeps a message's values in order, the first six in a fixed array and the rest in a vector, and
 * reports wrong positions and types by throwing.
 */
#include "foundation/messages/Args.h"

#include <fmt/core.h>

#include <boost/core/demangle.hpp>

namespace orehold {

void Boxed::ThrowInvalidCast(const std::type_info& wanted) const {
  using boost::core::demangle;
  throw InvalidCastError(fmt::format("invalid cast from {} to {}", demangle(type->name()), demangle(wanted.name())));
}

Args::Args(std::initializer_list<Boxed> values) {
  for (const Boxed& value : values) Add(value);
}

void Args::Add(const Boxed& value) {
  // The seventh value has position 6 and becomes the first element of rest.
  const auto position = static_cast<std::size_t>(count++);
  (position < first.size() ? first[position] : rest.emplace_back()) = value;
}

const Boxed& Args::At(int index) const {
  // Checked against count, because the unused places in first hold empty values that would
  // otherwise be returned.
  if (index < 0 || index >= count) throw std::out_of_range(fmt::format("no argument {} among {}", index, count));
  const auto position = static_cast<std::size_t>(index);
  return position < first.size() ? first[position] : rest[position - first.size()];
}

}  // namespace orehold
