/*
 * Supplies the timeline with two kinds of clip, one that writes a caption and one that moves a
 * node. A track looks up its bound object on the owner's director and puts it into its clip
 * assets; CreatePlayable copies the asset's values into a behaviour, which does the work while the
 * clip plays. The binding therefore has to be on the director before the track's mixer is made.
 */
#include "ui/story/StoryTracks.h"

#include "engine/motion/PlayableDirector.h"
#include "engine/widgets/Text.h"

namespace orehold {
namespace {

class CaptionBehaviour final : public PlayableBehaviour {
 public:
  void OnBehaviourPlay(Playable&, const FrameData&) override {
    if (label) label->SetText(text);
  }
  void OnBehaviourPause(Playable&, const FrameData&) override {
    // Cleared only while the label still shows this clip's line. The next caption may already have
    // been written, and must not be wiped.
    if (label && label->GetText() == text) label->SetText("");
  }

  std::string text;
  Handle<Text> label;
};

class GlideBehaviour final : public PlayableBehaviour {
 public:
  void OnBehaviourPlay(Playable& playable, const FrameData& info) override {
    // Travel straight up or down has no side to face, so the node keeps its direction.
    if (target && faceTravel && to.x != from.x) target->SetRight({to.x > from.x ? 1.0f : -1.0f, 0, 0});
    // Places the node at once, so that it does not show at its old spot before the first processed
    // frame.
    ProcessFrame(playable, info);
  }
  void OnBehaviourPause(Playable& playable, const FrameData&) override {
    // The last processed frame may fall short of the end, so a finished glide is put exactly on
    // it. One paused midway stays where it is.
    if (target && playable.GetTime() >= playable.GetDuration()) target->SetLocalPosition(to);
  }
  void ProcessFrame(Playable& playable, const FrameData&) override {
    if (!target) return;
    // A clip of no length counts as finished, which avoids dividing by zero. One second into a
    // four-second glide the share is 0.25, so an x going from 0 to 10 stands at 2.5.
    const double share = playable.GetDuration() > 0 ? playable.GetTime() / playable.GetDuration() : 1;
    target->SetLocalPosition(glm::mix(from, to, static_cast<float>(std::clamp(share, 0.0, 1.0))));
  }

  Vec3 from{};
  Vec3 to{};
  bool faceTravel = false;
  Handle<Node> target;
};

template <class Bound>
Handle<Bound> BindingOf(const TrackAsset& track, Node& owner) {
  const Handle<PlayableDirector> director = owner.GetComponent<PlayableDirector>();
  // Without a director the handle is empty; the behaviours test for that and do nothing.
  return director ? director->GetGenericBinding(track).As<Bound>() : Handle<Bound>();
}

}  // namespace

OREHOLD_TYPE(CaptionClip, ClipAsset);
OREHOLD_TYPE(CaptionTrack, TrackAsset);
OREHOLD_TYPE(GlideClip, ClipAsset);
OREHOLD_TYPE(GlideTrack, TrackAsset);

void CaptionClip::Describe(TypeBuilder<CaptionClip>& type) { type.Field("text", &CaptionClip::text); }

Playable& CaptionClip::CreatePlayable(PlayableGraph& graph, Node& /*owner*/) {
  Playable& playable = graph.Create<CaptionBehaviour>();
  auto& behaviour = *playable.GetBehaviour<CaptionBehaviour>();
  behaviour.text = text;
  behaviour.label = label;
  return playable;
}

const TypeInfo& CaptionTrack::BindingType() const { return TypeOf<Text>(); }

Playable& CaptionTrack::CreateTrackMixer(PlayableGraph& graph, Node& owner, int /*inputCount*/) {
  const Handle<Text> label = BindingOf<Text>(*this, owner);
  for (TimelineClip& clip : clips) {
    auto& asset = static_cast<CaptionClip&>(*clip.asset);
    clip.displayName = asset.text;
    asset.label = label;
  }
  return graph.CreateMixer();
}

void GlideClip::Describe(TypeBuilder<GlideClip>& type) {
  type.Field("from", &GlideClip::from).Field("to", &GlideClip::to).Field("faceTravel", &GlideClip::faceTravel);
}

Playable& GlideClip::CreatePlayable(PlayableGraph& graph, Node& /*owner*/) {
  Playable& playable = graph.Create<GlideBehaviour>();
  auto& behaviour = *playable.GetBehaviour<GlideBehaviour>();
  behaviour.from = from;
  behaviour.to = to;
  behaviour.faceTravel = faceTravel;
  behaviour.target = target;
  return playable;
}

Playable& GlideTrack::CreateTrackMixer(PlayableGraph& graph, Node& owner, int /*inputCount*/) {
  const Handle<Node> target = BindingOf<Node>(*this, owner);
  for (TimelineClip& clip : clips) static_cast<GlideClip&>(*clip.asset).target = target;
  return graph.CreateMixer();
}

}  // namespace orehold
