#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/drawing/Sprite.h"
#include "engine/motion/Curve.h"
#include "engine/motion/Placement.h"
#include "engine/resources/Asset.h"

namespace orehold {

/// One named animation of a rig.
struct SkeletonClip {
  struct Marker {
    float time = 0;
    std::string name;
  };
  /// A curve that moves one channel of a pose. Its keys follow those of the curve before it in the clip's keys.
  struct CurveTrack {
    std::uint32_t channel = 0;
    std::uint32_t keyCount = 0;
  };
  struct SpriteKey {
    std::size_t slot = 0;
    float time = 0;
    Handle<Sprite> sprite;
  };

  std::string name;
  float duration = 0;
  /// In order of time, as are each slot's sprite keys.
  std::vector<Marker> events;
  std::vector<CurveTrack> curves;
  /// Those of all its curves, which are eased, in the order of the curves, so that posing reads them in one run.
  std::vector<Curve::Key> keys;
  std::vector<SpriteKey> sprites;
  /// For each bone, whether any of the curves moves it.
  std::vector<std::uint8_t> keyedBones;

  void AddCurve(std::size_t channel, std::span<const Curve::Key> eased);
};

/// A rig: bones, the sprites that hang on them, and its animations.
class SkeletonData final : public Asset {
 public:
  /// A pose is a row of numbers: these five for each bone, then an alpha for each slot.
  enum BoneChannel : std::size_t { kX, kY, kAngle, kScaleX, kScaleY, kBoneChannels };

  /// The names of the bones and the slots are kept apart from them, as posing and drawing do not read them.
  struct Bone {
    /// An earlier bone, or -1.
    int parent = -1;
    Vec2 at;
    float angle = 0;
    Vec2 scale{1};

    /// On its parent, given its own five channels of a pose.
    Placement On(const float* keyed) const {
      return PlacementOf(at + Vec2(keyed[kX], keyed[kY]), angle + keyed[kAngle],
                         scale * Vec2(keyed[kScaleX], keyed[kScaleY]));
    }
  };

  /// What it shows at rest is among the rest pose's sprites.
  struct Slot {
    Placement placement;
    Color color;
    std::uint32_t bone = 0;
    bool additive = false;
    float order = 0;
  };

  static void Describe(TypeBuilder<SkeletonData>& type);
  void OnLoaded(const Data& document) override;

  /// Null for an unknown name.
  const SkeletonClip* FindAnimation(std::string_view animationName) const;
  /// -1 for an unknown name.
  int FindBone(std::string_view boneName) const;
  std::size_t AlphaChannel(std::size_t slot) const { return bones.size() * kBoneChannels + slot; }

  std::vector<Bone> bones;
  /// In the order of drawing.
  std::vector<Slot> slots;
  /// In the order of the bones and of the slots.
  std::vector<std::string> boneNames, slotNames;
  std::vector<SkeletonClip> animations;
  std::vector<float> restPose;
  /// What each slot shows at rest.
  std::vector<Handle<Sprite>> restSprites;
  /// Each bone at rest, on its parent and in the rig. The second only counts where no bone above it moves either.
  std::vector<Placement> restOnParent, restInRig;
  /// Holds it throughout all of its animations, so that its visibility needs no pose.
  Rect extent;

 private:
  void ReadBone(const Data& entry, std::size_t depth);
  void ReadSlot(const Data& entry);
  void ReadAnimation(const Data& entry);
  void Measure();
  void ReadBoneTracks(const Data& entry, SkeletonClip& clip) const;
  void ReadSlotTracks(const Data& entry, SkeletonClip& clip) const;

  /// As written, and only until they are read: the three refer to each other.
  Data boneData, slotData, animationData;
};

}  // namespace orehold
