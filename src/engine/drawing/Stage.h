#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/drawing/BoundsGroup.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/LookGroup.h"
#include "engine/drawing/Renderer.h"

namespace orehold {

class DrawList;

/// The cameras, renderers, look groups and bounds groups that are enabled at the moment. Each enters and leaves by
/// itself.
class Stage : public Object {
 public:
  Stage();

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  /// In no particular order.
  std::span<Renderer* const> Renderers() const { return renderers; }

  void AddGroup(BoundsGroup& group);
  void RemoveGroup(BoundsGroup& group);
  /// In no particular order.
  const std::unordered_map<const Node*, BoundsGroup*>& Groups() const { return groups; }
  /// The nearest on the renderer's node or above it when it was looked for, or null. It is looked for again when a
  /// group has come or gone, when the renderer is no longer below the one found, and, where none was found, when the
  /// node or an ancestor has moved, as it does on changing parent.
  BoundsGroup* GroupOf(const Renderer& renderer) const;

  /// In the order that they were enabled.
  std::vector<Camera*> cameras;
  std::unordered_map<const Node*, const LookGroup*> lookGroups;
  Signal<Handle<Camera>> beforeCull;
  /// Draws over all that lies on the screen, in pixels from the bottom left.
  Signal<DrawList&> overlay;

 private:
  void AnnounceCull();

  std::vector<Renderer*> renderers;
  std::unordered_map<const Node*, BoundsGroup*> groups;
  /// Changes whenever a group comes or goes.
  std::uint64_t groupsVersion = 1;
  std::vector<Handle<Camera>> announced;
};

}  // namespace orehold
