#pragma once

#include <array>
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
  /// group has come or gone, and when the node or an ancestor has changed parent.
  BoundsGroup* GroupOf(const Renderer& renderer) const {
    const auto& last = renderer.lastGroup;
    if (last.groups == groupsVersion && last.lineage == renderer.GetNode().LineageVersion()) {
      BoundsGroup* group = last.group.Get();
      if (group || !last.found) return group;
    }
    return FindGroupOf(renderer);
  }

  /// One for each node at most: the last enabled there.
  void AddLookGroup(const LookGroup& group);
  void RemoveLookGroup(const LookGroup& group);
  /// The one on a node, or null.
  const LookGroup* LookGroupOn(const Node& node) const {
    const std::size_t bit = NodeBit(node);
    if ((lookGroupNodes[bit / 64] >> bit % 64 & 1) == 0) return nullptr;
    const auto found = lookGroups.find(&node);
    return found == lookGroups.end() ? nullptr : found->second;
  }
  bool HasLookGroups() const { return !lookGroups.empty(); }
  /// Changes whenever a look group comes or goes.
  std::uint64_t LookGroupsVersion() const { return lookGroupsVersion; }

  /// In the order that they were enabled.
  std::vector<Camera*> cameras;
  /// What those cameras see, for the renderers that ask whether they are visible.
  Camera::Views views;
  Signal<Handle<Camera>> beforeCull;
  /// Draws over all that lies on the screen, in pixels from the bottom left.
  Signal<DrawList&> overlay;

 private:
  void AnnounceCull();
  /// Looks for the nearest group again, and keeps what it found on the renderer.
  BoundsGroup* FindGroupOf(const Renderer& renderer) const;

  /// One of 256, from the node's address.
  static std::size_t NodeBit(const Node& node) {
    return std::hash<const Node*>()(&node) * 0x9E37'79B9'7F4A'7C15u >> 56;
  }

  std::vector<Renderer*> renderers;
  std::unordered_map<const Node*, const LookGroup*> lookGroups;
  /// A bit for each node with a look group, and for others that share its bit: most nodes are passed over without a
  /// look in the map.
  std::array<std::uint64_t, 4> lookGroupNodes{};
  std::uint64_t lookGroupsVersion = 1;
  std::unordered_map<const Node*, BoundsGroup*> groups;
  /// Changes whenever a group comes or goes.
  std::uint64_t groupsVersion = 1;
  std::vector<Handle<Camera>> announced;
};

}  // namespace orehold
