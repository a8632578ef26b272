#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/drawing/Camera.h"
#include "engine/drawing/LookGroup.h"
#include "engine/drawing/Renderer.h"

namespace orehold {

class DrawList;

/// The cameras, renderers and look groups that are enabled at the moment. Each enters and leaves by itself.
class Stage : public Object {
 public:
  Stage();

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  /// In no particular order.
  std::span<Renderer* const> Renderers() const { return renderers; }

  /// In the order that they were enabled.
  std::vector<Camera*> cameras;
  std::unordered_map<const Node*, const LookGroup*> lookGroups;
  Signal<Handle<Camera>> beforeCull;
  /// Draws over all that lies on the screen, in pixels from the bottom left.
  Signal<DrawList&> overlay;

 private:
  void AnnounceCull();

  std::vector<Renderer*> renderers;
  std::vector<Handle<Camera>> announced;
};

}  // namespace orehold
