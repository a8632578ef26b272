#pragma once

#include <tuple>
#include <vector>

#include "engine/drawing/DrawList.h"
#include "engine/drawing/Guides.h"
#include "engine/drawing/Screenshot.h"

namespace orehold {

class Camera;
class Node;
class Renderer;

/// Turns the stage into a draw list: the cameras that draw into textures, then the others, then what lies on the
/// screen.
class FrameDrawer {
 public:
  const DrawList& Build(WithGuides withGuides);

 private:
  struct Queued {
    /// Sorting layer, sorting order, nearness and age.
    std::tuple<int, int, float, std::uint32_t> order;
    Renderer* renderer;
  };

  void BeginScreen(std::optional<Color> clear = {});
  void BeginCamera(const Camera& camera, bool mayClear);
  void QueueSeenBy(const Camera& camera);
  void Queue(Renderer& renderer, float nearness);
  void DrawQueue();

  void DrawGuides();
  static void CollectGuides(const Node& node, Guides& guides);

  /// A renderer in the world with its box, which is worked out once a frame however many cameras look.
  struct Placed {
    Renderer* renderer;
    Bounds world;
  };

  DrawList list;
  std::vector<const Camera*> cameras;
  std::vector<Placed> inWorld;
  std::vector<Queued> queue;
};

}  // namespace orehold
