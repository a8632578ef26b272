#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Churn.h"

namespace orehold {

/// Sorts frames by what happened in them and counts the allocations of each. A frame is quiet when nothing was spawned
/// (no node made, no pooled copy handed out, no creature come or gone), no text or glyph changed and no save was
/// written; only quiet frames are held to having none, and the others are reported beside them.
class FrameAllocations {
 public:
  /// Just before the frame. `spawned` says whether the caller itself brought something in for it.
  void Begin(bool spawned);
  /// Just after the frame and its drawing, before anything else touches the heap.
  void End();

  /// Whether there were quiet frames and none of them allocated.
  bool Met() const;
  /// The quiet frames and their allocations, then how many frames were busy, with what, and what they allocated.
  std::string Summary() const;

 private:
  struct Reasons {
    int spawned = 0;
    int texts = 0;
    int glyphs = 0;
    int saves = 0;
  };

  Churn before;
  int creaturesBefore = 0;
  bool spawnedByCaller = false;
  std::uint64_t allocationsBefore = 0;

  std::vector<std::uint64_t> quiet;
  std::vector<std::uint64_t> busy;
  Reasons reasons;
};

}  // namespace orehold
