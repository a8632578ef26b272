#pragma once

#include <sys/types.h>

namespace orehold {

/// An X server of its own, which DISPLAY names for as long as this lives.
class VirtualDisplay {
 public:
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

 private:
  pid_t server = 0;
};

}  // namespace orehold
