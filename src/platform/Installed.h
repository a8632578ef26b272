#pragma once

#include <memory>

#include "engine/core/Runtime.h"

namespace orehold {

/// The service that holds a run's implementation of an outside service's interface.
template <class Interface>
struct Installed {
  /// What was installed, or else a new `Default`.
  template <class Default>
  Interface& Or() {
    if (!implementation) implementation = std::make_unique<Default>();
    return *implementation;
  }

  std::unique_ptr<Interface> implementation;
};

}  // namespace orehold
