#pragma once

#include <string>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Timeline.h"

namespace orehold {

/// A clip of a rig's track: the animation to start on track 0 when the timeline reaches it.
class RiggetClipAsset : public ClipAsset {
 public:
  static void Describe(TypeBuilder<RiggetClipAsset>& type);

  Playable& CreatePlayable(PlayableGraph& graph, Node& owner) override;

  std::string animationName;
  /// Poses the rig in the same frame instead of the next.
  bool force = false;
  /// Filled in by the track from the director's binding.
  Handle<SkeletonAnimation> skeleton;
};

/// Starts a clip's animation, looping it when the clip outlasts it. Nothing stops it when the clip ends: it plays on
/// until another replaces it.
class RiggetClipBehaviour : public PlayableBehaviour {
 public:
  void OnBehaviourPlay(Playable& playable, const FrameData& info) override;

  std::string animationName;
  Handle<SkeletonAnimation> skeleton;
  bool force = false;
};

/// A track of rig animations, bound through the director to a rig in the world.
class RiggetTrack : public TrackAsset {
 public:
  static void Describe(TypeBuilder<RiggetTrack>&) {}

  const TypeInfo& ClipType() const override { return TypeOf<RiggetClipAsset>(); }
  const TypeInfo& BindingType() const override { return TypeOf<SkeletonAnimation>(); }
  Playable& CreateTrackMixer(PlayableGraph& graph, Node& owner, int inputCount) override;
};

}  // namespace orehold
