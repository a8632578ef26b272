#pragma once

#include <utility>
#include <vector>

#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Guides.h"
#include "engine/drawing/Screenshot.h"

namespace orehold {

class Node;
class Renderer;

/// Turns the stage into a draw list: the cameras that draw into textures, then the others, then what lies on the
/// screen.
class FrameDrawer {
 public:
  const DrawList& Build(WithGuides withGuides);

 private:
  struct Queued {
    /// Sorting layer and sorting order, then nearness and age, each pair packed into one number that compares as the
    /// pair does.
    std::pair<std::uint64_t, std::uint64_t> order;
    Renderer* renderer;
  };

  void BeginScreen(std::optional<Color> clear = {});
  void BeginCamera(const Camera& camera, bool mayClear);
  void PlaceInWorld(std::span<Renderer* const> renderers);
  void QueueSeenBy(std::size_t index);
  void Queue(Renderer& renderer, float nearness);
  void Queue(Renderer& renderer, std::uint64_t sorting, std::uint32_t age, float nearness);
  void DrawQueue();

  void DrawGuides();
  static void CollectGuides(const Node& node, Guides& guides);

  /// A renderer in the world with what the cameras ask of it, which is worked out once a frame however many look: a bit
  /// for each of the first cameras that sees its box and draws it, and what it is sorted by.
  struct Placed {
    Renderer* renderer;
    std::uint64_t drawnBy;
    Vec3 position;
    std::uint32_t age;
    std::uint64_t sorting;
  };
  /// What the first cameras saw of the box of the renderer at the same place in the stage's list in the last frame.
  /// Seeing is a matter of the box and the view alone, so the bits hold while both are the same.
  struct Seen {
    Bounds world;
    std::uint64_t seen = 0;
    bool known = false;
  };
  static constexpr std::size_t kCamerasKept = 64;

  DrawList list;
  std::vector<const Camera*> cameras;
  std::vector<Camera::Sight> sights, lastSights;
  std::vector<Placed> inWorld;
  std::vector<Seen> seen;
  std::vector<Renderer*> onScreen;
  std::vector<Queued> queue;
};

}  // namespace orehold
