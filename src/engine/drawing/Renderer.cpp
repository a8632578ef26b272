/*
 * Gives renderers what they share: a place on the Stage while enabled, the combined look, the
 * world box and the test for visibility. Results that cost a walk or a transform are kept on the
 * renderer beside the versions they came from, and are worked out again once one of those differs.
 * IsVisible builds on WorldBounds and leaves the last word to IsDrawnBy.
 */
#include "engine/drawing/Renderer.h"

#include <fmt/core.h>

#include <bit>

#include "engine/core/Runtime.h"
#include "engine/drawing/Stage.h"

namespace orehold {

OREHOLD_TYPE(Renderer, Component);

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Field("sortingLayer", &Renderer::sortingLayer)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("material", &Renderer::material);
}

void Renderer::OnEnable() { Service<Stage>().Add(*this); }

void Renderer::OnDisable() { Service<Stage>().Remove(*this); }

std::string_view Renderer::SortingLayerName() const { return EnumName(sortingLayer); }

void Renderer::SetSortingLayerName(std::string_view name) {
  const std::optional<SortingLayer> layer = SortingLayerNamed(name);
  // An empty name selects the default layer without a warning.
  if (!layer && !name.empty()) LogWarning(fmt::format("{}: there is no sorting layer '{}'", LogName(), name));
  sortingLayer = layer.value_or(SortingLayer::Default);
}

void Renderer::SetSortingLayerId(int id) {
  const std::optional<SortingLayer> layer = SortingLayerWithId(id);
  if (!layer) LogWarning(fmt::format("{}: there is no sorting layer {}", LogName(), id));
  sortingLayer = layer.value_or(SortingLayer::Default);
}

Look Renderer::CurrentLook() const { return CurrentLook(Service<Stage>()); }

Look Renderer::CurrentLook(const Stage& stage) const {
  Look look = Material::LookOf(material);
  // The block goes over the material first, so that the groups below multiply the values it has
  // put in.
  properties.ApplyTo(look);
  if (!stage.HasLookGroups()) return look;
  // Where no group was found above, none is while the groups stay and the node keeps its place. Changing parent marks
  // the node moved, so an unchanged placement means unchanged ancestors.
  const std::uint32_t placement = GetNode().PlacementVersion();
  // Only the absence of groups is reused. Where one was found, LookFor is asked again on each
  // call. `found` starts out true, so a new renderer makes the walk at least once.
  if (lastLooks.groups == stage.LookGroupsVersion() && lastLooks.placement == placement && !lastLooks.found) {
    return look;
  }
  bool found = false;
  for (const Node* node = &GetNode(); node; node = node->Parent().Get()) {
    if (const LookGroup* group = stage.LookGroupOn(*node)) {
      look = look * group->LookFor(*this);
      found = true;
    }
  }
  lastLooks = {stage.LookGroupsVersion(), placement, found};
  return look;
}

Bounds Renderer::WorldBounds() const {
  const Bounds local = LocalBounds();
  const std::uint32_t placement = GetNode().PlacementVersion();
  // The placement covers moves of the node; the local box is compared too, since a subclass can
  // change it while the node stays still.
  if (placement != lastBounds.placement || !SameBits(local, lastBounds.local)) {
    lastBounds = {local, local.Transformed(GetNode().LocalToWorld()), placement};
  }
  return lastBounds.world;
}

bool Renderer::IsDrawnBy(const Camera& camera) const { return camera.SeesLayer(GetNode().Layer()); }

bool Renderer::IsVisible() const {
  if (!IsActiveAndEnabled()) return false;
  if (IsOnScreen()) return true;
  const Bounds bounds = WorldBounds();
  Stage& stage = Service<Stage>();
  const std::span<Camera* const> cameras = stage.cameras;
  const std::uint64_t views = stage.views.Version(cameras);
  // Seeing is a matter of the box and the views alone; which cameras draw it is asked each time.
  if (views != lastSeen.views || !SameBits(bounds, lastSeen.world)) {
    lastSeen = {bounds, views, 0};
    // One bit for each camera fills the 64-bit word, so the loop stops at kSeenKept.
    for (std::size_t i = 0; i < std::min(cameras.size(), kSeenKept); ++i) {
      lastSeen.seen |= static_cast<std::uint64_t>(stage.views.Sees(i, bounds)) << i;
    }
  }
  // Each turn clears the lowest set bit: 0b1010 asks camera 1, then camera 3, and ends at zero.
  for (std::uint64_t seen = lastSeen.seen; seen != 0; seen &= seen - 1) {
    if (IsDrawnBy(*cameras[static_cast<std::size_t>(std::countr_zero(seen))])) return true;
  }
  // Cameras from the 65th on have no bit to be kept in, and are tested on every call.
  for (std::size_t i = kSeenKept; i < cameras.size(); ++i) {
    if (stage.views.Sees(i, bounds) && IsDrawnBy(*cameras[i])) return true;
  }
  return false;
}

}  // namespace orehold
