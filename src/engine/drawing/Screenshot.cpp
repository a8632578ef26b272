/*
 * Has FrameDrawer build the draw list, the host's graphics capture it as a Picture, and the
 * Picture save itself as PNG. BuildDrawList alone stops before the graphics are touched.
 */
#include "engine/drawing/Screenshot.h"

#include "engine/core/Runtime.h"
#include "engine/drawing/FrameDrawer.h"
#include "engine/host/Graphics.h"
#include "engine/host/Host.h"

namespace orehold {

Picture Screenshot::Take(WithGuides guides) {
  return Runtime::Current().host.GetGraphics().Capture(BuildDrawList(guides));
}

void Screenshot::Save(const std::string& pngFile, WithGuides guides) { Take(guides).SavePng(pngFile); }

const DrawList& Screenshot::BuildDrawList(WithGuides guides) { return Service<FrameDrawer>().Build(guides); }

}  // namespace orehold
