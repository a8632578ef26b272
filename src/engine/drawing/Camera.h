#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/drawing/Texture.h"
#include "engine/scene/Node.h"

namespace orehold {

/// An orthographic view along its node's z axis. Screen points are pixels from the bottom left, viewport points run
/// from (0, 0) to (1, 1) over the camera's own part of the screen, and the z of both is the distance from the camera.
class Camera : public Component {
 public:
  enum class ClearMode { Color, Nothing };

  static void Describe(TypeBuilder<Camera>& type);

  /// The first enabled camera that is marked `main`.
  static Handle<Camera> Main();
  /// Raised for each enabled camera at the end of every frame, drawn or not: the last chance to change its view.
  static Signal<Handle<Camera>>& BeforeCull();

  /// Its part of the screen, or of its target texture, in pixels.
  Rect PixelRect() const;
  /// Width over height.
  float Aspect() const;

  /// Unless one was set, scale(1, 1, -1) times the node's world-to-local matrix.
  const Mat4& WorldToCameraMatrix() const;
  /// The view no longer follows the node, until it is reset.
  void SetWorldToCameraMatrix(const Mat4& matrix) {
    customView = matrix;
    ++customViewVersion;
  }
  void ResetWorldToCameraMatrix() {
    customView.reset();
    ++customViewVersion;
  }
  Mat4 WorldToScreenMatrix() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 ScreenToViewportPoint(Vec3 point) const;
  Vec3 ViewportToScreenPoint(Vec3 point) const;
  /// The line of all that is drawn at a screen point, starting in the camera's plane.
  Ray ScreenPointToRay(Vec2 point) const;

  bool SeesLayer(int layer) const { return (cullingMask >> layer & 1) != 0; }

 private:
  /// All that the sight is worked out from.
  struct SightSource {
    std::uint32_t customView = 0;
    std::uint32_t placement = 0;
    IVec2 targetSize;
    Rect viewport;
    float orthographicSize = 0;

    bool operator==(const SightSource&) const = default;
  };

 public:
  /// Whether a box in the world reaches into the view. Nothing is too near or too far.
  bool Sees(const Bounds& world) const;

  /// The view's edges, worked out once to test many boxes.
  class Sight {
   public:
    Sight(const Mat4& view, Vec2 halfView);

    bool Sees(const Bounds& world) const {
      for (const Edge& edge : edges) {
        const float offCenter = std::abs(glm::dot(edge.row, world.center) + edge.offset);
        if (offCenter > edge.half + glm::dot(edge.reach, world.extents)) return false;
      }
      return true;
    }

    bool operator==(const Sight&) const = default;

   private:
    struct Edge {
      Vec3 row, reach;
      float offset = 0, half = 0;

      bool operator==(const Edge&) const = default;
    };

    std::array<Edge, 2> edges;
  };

  /// What each of a list of cameras sees, kept to test many boxes between frames. A camera's fields have no change
  /// signal, so each reading compares the cameras with what was kept, by value.
  class Views {
   public:
    /// Differs from its last reading whenever the list or what a camera in it sees has changed since.
    std::uint64_t Version(std::span<Camera* const> cameras);
    /// Whether the camera at that place in the list sees the box, as of the last reading.
    bool Sees(std::size_t camera, const Bounds& world) const {
      const std::optional<Sight>& sight = kept[camera].sight;
      return sight && sight->Sees(world);
    }

   private:
    /// The camera's identity and all that its sight is worked out from.
    struct Key {
      std::uint32_t camera = 0;
      SightSource source;

      bool operator==(const Key&) const = default;
    };
    struct Kept {
      Key key;
      /// Absent for an empty viewport.
      std::optional<Sight> sight;
    };

    std::vector<Kept> kept;
    std::uint64_t version = 1;
  };

  void OnRead(const Data& fields) override;

  bool main = false;
  /// Half the height of the view, in world units.
  float orthographicSize = 5;
  /// Its part of the screen, in fractions from the bottom left.
  Rect viewport{0, 0, 1, 1};
  /// Cameras draw in ascending depth.
  float depth = 0;
  ClearMode clearMode = ClearMode::Color;
  Color backgroundColor{0, 0, 0, 1};
  /// A bit for each layer that it draws. Templates may list the layers' numbers under `layers` instead.
  unsigned cullingMask = ~0u;
  /// Absent for the screen.
  Handle<RenderTexture> targetTexture;

 private:
  friend class FrameDrawer;

  void OnEnable() override;
  void OnDisable() override;

  IVec2 TargetSize() const;
  Vec2 HalfView() const { return {orthographicSize * Aspect(), orthographicSize}; }

  std::vector<int> layers;
  std::optional<Mat4> customView;
  std::uint32_t customViewVersion = 0;
  mutable Mat4 defaultView;
  mutable std::uint32_t defaultViewPlacement = 0;

  /// The last sight worked out, kept for the many boxes of a frame.
  mutable std::optional<Sight> lastSight;
  mutable SightSource lastSightSource;
};

}  // namespace orehold
