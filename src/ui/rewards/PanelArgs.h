#pragma once

#include <type_traits>

#include "foundation/messages/Args.h"

namespace orehold {

/// One argument of a panel. Code boxes it as its own type, the playtest shell as an int, and either is taken.
template <class T>
T ArgAs(const Args& arg, int index) {
  if (arg.Is<T>(index)) return arg.Get<T>(index);
  const int number = arg.Get<int>(index);
  if constexpr (std::is_same_v<T, bool>) {
    return number != 0;
  } else {
    return static_cast<T>(number);
  }
}

}  // namespace orehold
