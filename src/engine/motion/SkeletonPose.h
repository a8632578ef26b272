#pragma once

#include <array>
#include <vector>

#include "engine/motion/AnimationState.h"

namespace orehold {

class DrawList;

/// Where a rig's bones stand and what its slots show at one moment. One pose serves any number of rigs in turn.
class SkeletonPose {
 public:
  void Set(const AnimationState& state);
  void Set(const SkeletonData& skeleton, const SkeletonClip* clip, float time);
  /// Room for a rig of that many bones and slots, posed from that many sources, so that posing it allocates nothing.
  void Reserve(std::size_t boneCount, std::size_t slotCount, std::size_t sourceCount);
  /// Whether it holds what `Set(state)` would give now.
  bool IsOf(const AnimationState& state) const { return rig == state.data && rig.WasSet() && HasSourcesOf(state); }

  /// In pixels from the rig's origin.
  Vec2 BonePosition(std::size_t bone) const { return Vec2(bones.at(bone)[2]); }
  /// Widens the box from `min` to `max` to hold all that shows.
  void Enclose(Vec2& min, Vec2& max) const;
  /// `pixel` is the length of one of the rig's pixels in the list's space.
  void Draw(DrawList& list, float pixel, Color tint) const;

 private:
  bool HasSourcesOf(const AnimationState& state) const;
  void Rest(const SkeletonData& skeleton);
  void MixTrack(std::span<TrackEntry* const> playing);
  void ShowSprites(const SkeletonClip& clip, float time);
  /// Marks the bones that the entries move, beside those marked `before`.
  const std::uint8_t* Moved(const std::uint8_t* before, std::span<TrackEntry* const> playing);
  /// `moved` marks the bones whose channels may differ from those at rest.
  void PlaceBones(const std::uint8_t* moved);
  float Alpha(std::size_t slot) const { return sprites[slot] ? channels[data->AlphaChannel(slot)] : 0; }
  Placement SlotPlacement(std::size_t slot) const {
    return Compose(bones[data->slots[slot].bone], data->slots[slot].placement);
  }

  /// What a pose of an animation state depends on, for each track that plays: its entries, then an end of the track.
  struct Source {
    const SkeletonClip* clip;
    float time, weight;
    bool operator==(const Source&) const = default;
  };
  friend class SkeletonPoses;

  static Source SourceOf(const TrackEntry& entry) { return {&entry.Clip(), entry.time, entry.Weight()}; }
  static std::size_t SourceCount(const AnimationState& state);
  /// The rig and the time of the first entry that plays, which tell most poses of other states apart at a glance.
  static std::uint64_t GlanceOf(const AnimationState& state);
  static constexpr Source kTrackEnd{nullptr, 0, 0};

  const SkeletonData* data = nullptr;
  /// Absent for a pose that was not set from an animation state.
  Handle<SkeletonData> rig;
  std::vector<Source> sources;
  std::vector<float> channels, below, incoming;
  std::vector<Handle<Sprite>> sprites;
  std::vector<Placement> bones;
  std::vector<std::uint8_t> nothingMoves, mixedMoves, atRest;
};

/// The last few poses of rigs, as rigs that play the same clip in step share them.
class SkeletonPoses {
 public:
  const SkeletonPose& Of(const AnimationState& state);

 private:
  std::array<SkeletonPose, 16> kept;
  /// For each kept pose, `GlanceOf` the state that it was set from.
  std::array<std::uint64_t, 16> glances{};
  std::size_t next = 0;
  /// What the largest rig and the busiest animation state so far need. All the poses have room for that, so that
  /// they only allocate when a larger one first comes.
  std::size_t mostBones = 0, mostSlots = 0, mostSources = 0;
};

}  // namespace orehold
