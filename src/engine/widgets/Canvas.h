#pragma once

#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"
#include "engine/scene/RectTransform.h"

namespace orehold {

/// Draws the graphics on and below its node, parents before children.
///
/// A canvas below another takes its mode, camera and sorting layer from the root one, and is drawn as part of the
/// canvas above unless it overrides the sorting.
class Canvas : public Renderer {
 public:
  /// A screen canvas is kept 1080 wide and in front of its camera, filling the view. Without a camera it lies over
  /// all that cameras draw. A world canvas stays where it is put.
  enum class RenderMode { Screen, World };

  Canvas() { ++made; }

  static void Describe(TypeBuilder<Canvas>& type);

  /// The top-most canvas on or above a node.
  static Handle<Canvas> RootOf(const Node& node);
  Handle<Canvas> Root() const;
  /// The camera that its widgets are seen and touched through: the root's, or the main one for a world canvas
  /// that names none.
  Handle<Camera> EventCamera() const;
  /// Whether it has a place of its own in the order of drawing.
  bool SortsItself() const { return overrideSorting || &Top() == this; }

  Bounds LocalBounds() const override;
  bool IsOnScreen() const override;
  bool IsDrawnBy(const Camera& viewer) const override;
  void Draw(DrawList& list) override;
  void OnRead(const Data& fields) override;

  RenderMode renderMode = RenderMode::Screen;
  Handle<Camera> camera;
  bool overrideSorting = false;
  /// Takes touches while the application is paused.
  bool whilePaused = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasList;

  /// The root, found again only when it could have changed.
  const Canvas& Top() const;
  /// Follows the screen and the camera, or the root canvas.
  void Follow();
  void FillView();

  /// All that filling the view reads, as it was when the view was last filled.
  struct Filled {
    std::uint32_t camera = 0;
    Vec2 pixels;
    float orthographicSize = 0;
    Mat4 view{1};
    std::uint32_t cameraPlacement = 0;
    Vec2 pivot;
    Vec2 size;
    std::uint32_t placement = 0;

    bool operator==(const Filled&) const = default;
  };

  /// Counts the canvases ever made, so that one can tell that none can have been put above it since it last looked.
  static inline std::uint64_t made = 0;
  /// The root as it was last found. Only a new canvas or a change of parent, of this node or one above it, could
  /// change it, and changing parent marks the node moved.
  mutable struct {
    Handle<Canvas> canvas;
    std::uint64_t made = 0;
    std::uint32_t placement = 0;
  } root;
  std::optional<Filled> filled;
};

}  // namespace orehold
