#pragma once

#include <cstdint>

#include "engine/drawing/Material.h"
#include "engine/drawing/PropertyBlock.h"
#include "engine/drawing/SortingLayer.h"
#include "engine/scene/Node.h"

namespace orehold {

class BoundsGroup;
class Camera;
class DrawList;
class Stage;

/// A component that is drawn. The order is sorting layer, then sorting order, then depth from far to near, then age.
class Renderer : public Component {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  std::string_view SortingLayerName() const;
  /// An unknown name or id is warned of, and selects the default layer.
  void SetSortingLayerName(std::string_view name);
  int SortingLayerId() const { return static_cast<int>(sortingLayer); }
  void SetSortingLayerId(int id);

  const PropertyBlock& GetPropertyBlock() const { return properties; }
  /// Keeps a copy.
  void SetPropertyBlock(const PropertyBlock& block) { properties = block; }
  void ClearPropertyBlock() { properties.Clear(); }
  /// Its material, its property block and the look groups above it, taken together.
  Look CurrentLook() const;
  /// The same, for one who has the stage at hand already.
  Look CurrentLook(const Stage& stage) const;

  /// The box around it in its node's space.
  virtual Bounds LocalBounds() const = 0;
  /// Overridden by a renderer that places its parts in the world by itself.
  virtual Bounds WorldBounds() const;
  /// Whether it is enabled and in the view of some camera at this moment, be anything drawn or not.
  bool IsVisible() const;

  /// True for one that no camera draws: it comes after them all, and its world x and y are screen pixels.
  virtual bool IsOnScreen() const { return false; }
  /// By default, whether the camera's mask has the node's layer.
  virtual bool IsDrawnBy(const Camera& camera) const;
  /// Called only when it is in view, with the list's transform at its node and the list's look at CurrentLook. It may
  /// leave both changed. It must not change the game: most frames of a test are never drawn.
  virtual void Draw(DrawList& list) = 0;

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

 private:
  friend class Stage;

  // Asked for in every frame, these lie beside the fields that the drawing sorts by.
  /// The bounds group that it was last found in, with what that finding depends on.
  mutable struct {
    Handle<BoundsGroup> group;
    std::uint64_t groups = 0;
    std::uint32_t lineage = 0;
    bool found = false;
  } lastGroup;
  mutable struct {
    Bounds local, world;
    std::uint32_t placement = 0;
  } lastBounds;

 public:
  /// Absent for the plain look.
  Handle<Material> material;

 private:
  /// Whether a look group was found above it when its look was last worked out, with what that finding depends on.
  mutable struct {
    std::uint64_t groups = 0;
    std::uint32_t placement = 0;
    bool found = true;
  } lastLooks;

 protected:
  /// A subclass that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;

 private:
  PropertyBlock properties;
  std::size_t stageIndex = 0;
  /// Which of the first cameras saw its box when it was last asked whether it is visible, with what that depends on.
  static constexpr std::size_t kSeenKept = 64;
  mutable struct {
    Bounds world;
    std::uint64_t views = 0;
    std::uint64_t seen = 0;
  } lastSeen;
};

}  // namespace orehold
