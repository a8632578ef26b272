/*
 * Builds the draw list of one frame. Build gathers and sorts the cameras, PlaceInWorld tests the
 * renderers' boxes against them, then QueueSeenBy and DrawQueue run for each camera in turn, and
 * the renderers on the screen follow through the same queue. A camera's place in `cameras` is also
 * its place in `sights` and, for the first 64, its bit in `drawnBy` and `seen`, so `cameras` must
 * not change between these steps. DrawQueue leaves the queue empty for the next view, while
 * `lastSights` and `seen` live on into the next frame to save box tests.
 */
#include "engine/drawing/FrameDrawer.h"

#include <bit>

#include "engine/drawing/Screen.h"
#include "engine/drawing/Stage.h"
#include "engine/scene/Scene.h"

namespace orehold {
namespace {

constexpr float kGuidePixels = 1.5f;

/// Unsigned numbers in the same order as the signed ones.
std::uint64_t Ordered(int value) { return static_cast<std::uint32_t>(value) ^ 0x8000'0000u; }

/// Unsigned numbers in the same order as the floats, which are not NaN, with -0 and 0 the same.
std::uint64_t Ordered(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value);
  // A negative float grows in bits as it falls in value, so all its bits are flipped; the others
  // only gain the top bit. So -2 gives 0x3FFFFFFF, -1 gives 0x407FFFFF and 1 gives 0xBF800000.
  return (bits & 0x8000'0000u) != 0 ? ~bits : bits | 0x8000'0000u;
}

/// Sorting layer, then sorting order.
std::uint64_t SortingOf(const Renderer& renderer) {
  return Ordered(renderer.SortingLayerId()) << 32 | Ordered(renderer.sortingOrder);
}

}  // namespace

const DrawList& FrameDrawer::Build(WithGuides withGuides) {
  const Stage& stage = Service<Stage>();
  cameras.assign(stage.cameras.begin(), stage.cameras.end());
  std::erase_if(cameras, [](const Camera* camera) { return camera->viewport.IsEmpty(); });
  std::ranges::sort(cameras, {}, [](const Camera* camera) {
    // False sorts before true, so cameras with a target texture come first. The id settles equal
    // depths, which keeps the order the same from frame to frame.
    return std::tuple(!camera->targetTexture, camera->depth, camera->Self().Id());
  });

  PlaceInWorld(stage.Renderers());

  list.Clear();
  BeginScreen(Color{0, 0, 0, 1});
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    BeginCamera(*cameras[i], true);
    QueueSeenBy(i);
    DrawQueue();
  }

  // No clear colour this time, as it would wipe what the cameras have just drawn.
  BeginScreen();
  for (Renderer* renderer : onScreen) Queue(*renderer, 0);
  DrawQueue();
  Service<Stage>().overlay(list);

  if (withGuides == WithGuides::Yes) DrawGuides();
  list.Finish();
  return list;
}

void FrameDrawer::BeginScreen(std::optional<Color> clear) {
  list.BeginView({}, Screen::Size(), Rect::FromCorners({}, Screen::Size()), Mat4(), clear);
}

void FrameDrawer::BeginCamera(const Camera& camera, bool mayClear) {
  const bool clears = mayClear && camera.clearMode == Camera::ClearMode::Color;
  list.BeginView(camera.targetTexture, camera.TargetSize(), camera.PixelRect(), camera.WorldToScreenMatrix(),
                 clears ? std::optional(camera.backgroundColor) : std::nullopt);
}

void FrameDrawer::PlaceInWorld(std::span<Renderer* const> renderers) {
  sights.clear();
  for (const Camera* camera : cameras) sights.emplace_back(camera->WorldToCameraMatrix(), camera->HalfView());
  const std::size_t kept = std::min(sights.size(), kCamerasKept);
  // Also false when the number of views has changed, since both ranges are compared to their ends.
  const bool sameViews = std::equal(sights.begin(), sights.begin() + static_cast<std::ptrdiff_t>(kept),
                                    lastSights.begin(), lastSights.end());
  lastSights.assign(sights.begin(), sights.begin() + static_cast<std::ptrdiff_t>(kept));

  const Stage& stage = Service<Stage>();
  for (const auto& [node, group] : stage.Groups()) {
    const Bounds world = group->WorldBounds();
    group->seen = std::ranges::any_of(sights, [&](const Camera::Sight& sight) { return sight.Sees(world); });
  }

  inWorld.clear();
  onScreen.clear();
  // Old entries stay at their index even if the stage's list has shifted. An entry left by another
  // renderer does no harm, because its bits are used only if the box is the same too.
  seen.resize(renderers.size());
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    Renderer* renderer = renderers[i];
    Seen& last = seen.data()[i];
    if (renderer->IsOnScreen()) {
      onScreen.push_back(renderer);
      last.known = false;
      continue;
    }
    const BoundsGroup* group = stage.GroupOf(*renderer);
    if (sights.empty() || (group && !group->seen)) {
      // What was seen here is not asked again in the next frame, whose views may differ from the last one's.
      last.known = false;
      continue;
    }
    const Bounds world = renderer->WorldBounds();
    if (!sameViews || !last.known || !SameBits(world, last.world)) {
      last = {world, 0, true};
      for (std::size_t camera = 0; camera < kept; ++camera) {
        last.seen |= static_cast<std::uint64_t>(sights[camera].Sees(world)) << camera;
      }
    }
    std::uint64_t drawnBy = 0;
    // Takes the lowest set bit and then clears it: 0b1010 asks camera 1, then camera 3. IsDrawnBy
    // is asked anew each frame, since only the box test is remembered.
    for (std::uint64_t seenBy = last.seen; seenBy != 0; seenBy &= seenBy - 1) {
      const auto camera = static_cast<std::size_t>(std::countr_zero(seenBy));
      drawnBy |= static_cast<std::uint64_t>(renderer->IsDrawnBy(*cameras[camera])) << camera;
    }
    // With more than 64 cameras an empty mask proves nothing about the later ones, so the renderer
    // stays for QueueSeenBy to test.
    if (drawnBy == 0 && sights.size() <= kCamerasKept) continue;
    inWorld.push_back({renderer, drawnBy, renderer->GetNode().Position(), renderer->Self().Id(), SortingOf(*renderer)});
  }
}

void FrameDrawer::QueueSeenBy(std::size_t index) {
  const Camera& camera = *cameras[index];
  const Mat4& view = camera.WorldToCameraMatrix();
  for (const Placed& placed : inWorld) {
    // The index is checked first because shifting a 64-bit number by 64 or more is undefined.
    const bool draws = index < kCamerasKept
                           ? (placed.drawnBy >> index & 1) != 0
                           : sights[index].Sees(placed.renderer->WorldBounds()) && placed.renderer->IsDrawnBy(camera);
    if (draws) Queue(*placed.renderer, placed.sorting, placed.age, TransformPoint(view, placed.position).z);
  }
}

void FrameDrawer::Queue(Renderer& renderer, float nearness) {
  Queue(renderer, SortingOf(renderer), renderer.Self().Id(), nearness);
}

void FrameDrawer::Queue(Renderer& renderer, std::uint64_t sorting, std::uint32_t age, float nearness) {
  // Rounded, so that the crumbs that a half turn leaves in z do not decide between the parts of one flat figure.
  const float rounded = std::isfinite(nearness) ? std::round(nearness * 1024) : 0;
  queue.push_back({{sorting, Ordered(rounded) << 32 | age}, &renderer});
}

void FrameDrawer::DrawQueue() {
  std::ranges::sort(queue, {}, &Queued::order);
  const Stage& stage = Service<Stage>();
  for (const Queued& queued : queue) {
    Renderer& renderer = *queued.renderer;
    // Set for every renderer, because Draw may replace it, as LineRenderer does for points in
    // world space.
    list.SetTransform(renderer.GetNode().LocalToWorld());
    list.look = renderer.CurrentLook(stage);
    Guarded(renderer.Self(), [&] { renderer.Draw(list); });
    // Clips that a renderer leaves open must not cut the next one.
    list.PopAllClips();
  }
  queue.clear();
}

void FrameDrawer::CollectGuides(const Node& node, Guides& guides) {
  for (const auto& component : node.Components()) {
    // Reset for each component, so that a colour or matrix set by one does not leak into the next.
    guides.color = {};
    guides.matrix = Mat4();
    guides.layer = node.Layer();
    Guarded(component->Self(), [&] { component->OnDrawGuides(guides); });
  }
  for (const auto& child : node.Children()) {
    if (child->IsActive()) CollectGuides(*child, guides);
  }
}

void FrameDrawer::DrawGuides() {
  Guides guides;
  CollectGuides(Service<Scene>().Root(), guides);
  for (const Camera* camera : cameras) {
    if (camera->targetTexture) continue;
    BeginCamera(*camera, false);
    // The width is fixed in pixels, so it is turned into units for each camera: at 100 pixels per
    // unit, half of 1.5 pixels is 0.0075 units.
    const float halfWidth = kGuidePixels / 2 / list.PixelsPerUnit();
    for (const auto& [from, to, color, layer] : guides.Lines()) {
      if (!camera->SeesLayer(layer)) continue;
      const Vec2 along = list.Flatten(to - from);
      const Vec3 side = Normalized({-along.y, along.x, 0}) * halfWidth;
      list.AddQuad(
          {}, {{{from - side, {}, color}, {to - side, {}, color}, {to + side, {}, color}, {from + side, {}, color}}});
    }
  }
}

}  // namespace orehold
