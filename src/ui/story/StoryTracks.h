#pragma once

#include <string>

#include "engine/motion/Timeline.h"
#include "engine/scene/Node.h"

namespace orehold {

class Text;

/// A line of the story's caption, shown while the timeline runs through its clip.
class CaptionClip final : public ClipAsset {
 public:
  static void Describe(TypeBuilder<CaptionClip>& type);
  Playable& CreatePlayable(PlayableGraph& graph, Node& owner) override;

  std::string text;
  Handle<Text> label;
};

/// A track of captions, bound to a label.
class CaptionTrack final : public TrackAsset {
 public:
  static void Describe(TypeBuilder<CaptionTrack>&) {}
  const TypeInfo& ClipType() const override { return TypeOf<CaptionClip>(); }
  const TypeInfo& BindingType() const override;
  Playable& CreateTrackMixer(PlayableGraph& graph, Node& owner, int inputCount) override;
};

/// Carries its node from one place to another over its clip, in the node's parent's space.
class GlideClip final : public ClipAsset {
 public:
  static void Describe(TypeBuilder<GlideClip>& type);
  Playable& CreatePlayable(PlayableGraph& graph, Node& owner) override;

  Vec3 from{};
  Vec3 to{};
  /// Turns the node to face the way that it goes.
  bool faceTravel = false;
  Handle<Node> target;
};

/// A track of glides, bound to a node of the stage.
class GlideTrack final : public TrackAsset {
 public:
  static void Describe(TypeBuilder<GlideTrack>&) {}
  const TypeInfo& ClipType() const override { return TypeOf<GlideClip>(); }
  Playable& CreateTrackMixer(PlayableGraph& graph, Node& owner, int inputCount) override;
};

}  // namespace orehold
