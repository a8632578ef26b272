/*
 * Tells allocations that a frame makes by itself from those that come with new content. Begin
 * notes the running counters, End takes the differences and files the frame's allocation count
 * under quiet or busy, and Met and Summary judge what has been gathered. The two calls must come
 * in pairs around each frame, since End measures against the latest Begin.
 */
#include "bench/FrameAllocations.h"

#include <fmt/format.h>

#include <algorithm>

#include "bench/Allocations.h"
#include "bench/LateGame.h"
#include "engine/core/Runtime.h"

namespace orehold {
namespace {

/// Room for the frames of one measurement, so that noting them allocates nothing while they are counted.
constexpr std::size_t kReservedFrames = 4096;

// Takes a copy, as it has to sort. An even count gives the upper of the two middle values: 1, 2,
// 3, 4 gives 3.
std::uint64_t Median(std::vector<std::uint64_t> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

std::uint64_t Most(const std::vector<std::uint64_t>& values) {
  return values.empty() ? 0 : *std::ranges::max_element(values);
}

}  // namespace

void FrameAllocations::Begin(bool spawned) {
  quiet.reserve(kReservedFrames);
  busy.reserve(kReservedFrames);
  spawnedByCaller = spawned;
  before = Service<Churn>();
  creaturesBefore = LateGame::Creatures();
  // Read last here and first in End, so that neither method's own work is counted.
  allocationsBefore = AllocationsSoFar();
}

void FrameAllocations::End() {
  const std::uint64_t allocations = AllocationsSoFar() - allocationsBefore;
  const Churn& now = Service<Churn>();
  const bool spawned = spawnedByCaller || now.nodesMade != before.nodesMade ||
                       now.copiesHandedOut != before.copiesHandedOut || LateGame::Creatures() != creaturesBefore;
  const bool texts = now.textsChanged != before.textsChanged;
  const bool glyphs = now.glyphsAdded != before.glyphsAdded;
  const bool saves = now.savesWritten != before.savesWritten;
  // One frame can have several reasons, so these counts may add up to more than the number of busy
  // frames.
  reasons.spawned += spawned ? 1 : 0;
  reasons.texts += texts ? 1 : 0;
  reasons.glyphs += glyphs ? 1 : 0;
  reasons.saves += saves ? 1 : 0;
  (spawned || texts || glyphs || saves ? busy : quiet).push_back(allocations);
}

bool FrameAllocations::Met() const {
  // all_of is true for an empty list, so a run without a quiet frame has to be ruled out first.
  return !quiet.empty() && std::ranges::all_of(quiet, [](std::uint64_t count) { return count == 0; });
}

std::string FrameAllocations::Summary() const {
  const auto clean = std::ranges::count(quiet, 0U);
  std::string text =
      fmt::format("{} (most) in {} quiet frames, {} of them with none", Most(quiet), quiet.size(), clean);
  if (busy.empty()) return text;
  return text + fmt::format(
                    "; the other {} frames ({} spawned something, {} changed a text, {} drew a new glyph, {} "
                    "wrote the save) {} (median), {} (most)",
                    busy.size(), reasons.spawned, reasons.texts, reasons.glyphs, reasons.saves, Median(busy),
                    Most(busy));
}

}  // namespace orehold
