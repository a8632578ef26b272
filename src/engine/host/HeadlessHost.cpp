/*
 * Runs the engine without a window, one fixed thirtieth of a second at a time.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/core/Runtime.h"
#include "engine/host/SdlGraphics.h"

namespace orehold {

void HeadlessHost::PollEvents() {
  events.clear();
  events.swap(queued);
}

Graphics& HeadlessHost::GetGraphics() {
  if (!graphics) graphics = std::make_unique<SdlGraphics>();
  return *graphics;
}

void HeadlessHost::StepFrame() {
  // Counted before the step, so RealSeconds already includes this frame.
  ++frames;
  Runtime::Current().Step(1.0 / kFramesPerSecond);
}

}  // namespace orehold
