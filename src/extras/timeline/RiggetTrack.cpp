/*
 * Starts rig animations from timeline clips. The rig travels in steps: CreateTrackMixer takes it
 * from the director's binding and puts it in each clip's asset, CreatePlayable copies it with the
 * clip's settings into a behaviour, and OnBehaviourPlay uses that copy. The asset must therefore
 * have its rig before its playable is created.
 */
#include "extras/timeline/RiggetTrack.h"

#include <fmt/core.h>

#include "engine/motion/PlayableDirector.h"

namespace orehold {

OREHOLD_TYPE(RiggetClipAsset, ClipAsset);
OREHOLD_TYPE(RiggetTrack, TrackAsset);

void RiggetClipAsset::Describe(TypeBuilder<RiggetClipAsset>& type) {
  type.Field("animationName", &RiggetClipAsset::animationName).Field("force", &RiggetClipAsset::force);
}

Playable& RiggetClipAsset::CreatePlayable(PlayableGraph& graph, Node& /*owner*/) {
  Playable& playable = graph.Create<RiggetClipBehaviour>();
  auto& behaviour = *playable.GetBehaviour<RiggetClipBehaviour>();
  behaviour.animationName = animationName;
  behaviour.skeleton = skeleton;
  behaviour.force = force;
  return playable;
}

void RiggetClipBehaviour::OnBehaviourPlay(Playable& playable, const FrameData& info) {
  if (!skeleton || animationName.empty()) return;
  // A misspelt name is logged and leaves the present animation running.
  if (!skeleton->HasAnimation(animationName)) {
    LogError(fmt::format("{}: the rig has no animation '{}'", skeleton->GetNode().Path(), animationName));
    return;
  }
  skeleton->State();
  const Handle<TrackEntry> entry = skeleton->Play(animationName, false);
  // A 3 second clip loops a 1.2 second animation; a 1 second clip does not.
  entry->loop = playable.GetDuration() > entry->Duration();
  if (force) skeleton->Advance(info.deltaTime);
}

Playable& RiggetTrack::CreateTrackMixer(PlayableGraph& graph, Node& owner, int /*inputCount*/) {
  Playable& mixer = graph.CreateMixer();
  const Handle<PlayableDirector> director = owner.GetComponent<PlayableDirector>();
  // Without a director the handle is empty, and the clips then start nothing.
  const Handle<SkeletonAnimation> bound =
      director ? director->GetGenericBinding(*this).As<SkeletonAnimation>() : Handle<SkeletonAnimation>();
  for (TimelineClip& clip : clips) {
    // The unchecked cast relies on the track holding clips of its ClipType only.
    auto& asset = static_cast<RiggetClipAsset&>(*clip.asset);
    clip.displayName = asset.animationName;
    asset.skeleton = bound;
  }
  return mixer;
}

}  // namespace orehold
