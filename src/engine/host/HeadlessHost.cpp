#include "engine/host/HeadlessHost.h"

#include "engine/core/Runtime.h"

namespace orehold {

void HeadlessHost::PollEvents() {
  events.clear();
  events.swap(queued);
}

void HeadlessHost::StepFrame() {
  ++frames;
  Runtime::Current().Step(1.0 / kFramesPerSecond);
}

}  // namespace orehold
