/*
 * Registers what is enabled for drawing, and announces each camera in the visibility phase. Each
 * renderer carries its index in the list, so leaving needs no search. The version counters rise as
 * groups come and go, which tells renderers that an answer they keep is out of date.
 */
#include "engine/drawing/Stage.h"

#include "engine/core/Runtime.h"

namespace orehold {

Stage::Stage() { Runtime::Current().On(Phase::Visibility).Add(Bind(this, &Stage::AnnounceCull)); }

void Stage::Add(Renderer& renderer) {
  renderer.stageIndex = renderers.size();
  renderers.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer) {
  const std::size_t index = renderer.stageIndex;
  // A renderer that is not in the list is passed over: its index lies past the end or holds
  // another.
  if (index >= renderers.size() || renderers[index] != &renderer) return;
  // The last renderer fills the gap and must learn its new index before the list shrinks. When the
  // last one itself leaves, these steps change nothing.
  renderers[index] = renderers.back();
  renderers[index]->stageIndex = index;
  renderers.pop_back();
}

void Stage::AddGroup(BoundsGroup& group) {
  groups[&group.GetNode()] = &group;
  ++groupsVersion;
}

void Stage::RemoveGroup(BoundsGroup& group) {
  // A later group may have taken over the node's entry, which must then stay.
  if (const auto found = groups.find(&group.GetNode()); found != groups.end() && found->second == &group) {
    groups.erase(found);
  }
  ++groupsVersion;
}

void Stage::AddLookGroup(const LookGroup& group) {
  lookGroups[&group.GetNode()] = &group;
  const std::size_t bit = NodeBit(group.GetNode());
  // Bit 130, for instance, is bit 2 of word 2.
  lookGroupNodes[bit / 64] |= std::uint64_t{1} << bit % 64;
  ++lookGroupsVersion;
}

void Stage::RemoveLookGroup(const LookGroup& group) {
  lookGroups.erase(&group.GetNode());
  ++lookGroupsVersion;
  // Other nodes may share the bit of the one that lost its group.
  lookGroupNodes = {};
  for (const auto& [node, kept] : lookGroups) {
    const std::size_t bit = NodeBit(*node);
    lookGroupNodes[bit / 64] |= std::uint64_t{1} << bit % 64;
  }
}

BoundsGroup* Stage::FindGroupOf(const Renderer& renderer) const {
  auto& last = renderer.lastGroup;
  const Node& node = renderer.GetNode();
  BoundsGroup* found = nullptr;
  if (!groups.empty()) {
    for (const Node* at = &node; at && !found; at = at->Parent().Get()) {
      if (const auto group = groups.find(at); group != groups.end()) found = group->second;
    }
  }
  // Finding none is kept as well, so GroupOf need not climb again for a renderer without a group.
  last = {found, groupsVersion, node.LineageVersion(), found != nullptr};
  return found;
}

void Stage::AnnounceCull() {
  // A listener may switch cameras on and off.
  announced.assign(cameras.begin(), cameras.end());
  for (const Handle<Camera> camera : announced) beforeCull(camera);
}

}  // namespace orehold
