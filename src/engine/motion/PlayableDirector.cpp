/*
 * Runs a timeline as a graph of playables, one for each clip. Play builds the graph, Animate moves
 * the time on by the frame's delta, and Evaluate compares that time with the span of each clip to
 * send play, frame and pause calls to the behaviours. Those calls may come back into the director,
 * so `run` changes at each start and stop, and Evaluate checks it before it touches `running`
 * again.
 */
#include "engine/motion/PlayableDirector.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace orehold {

OREHOLD_TYPE(PlayableDirector, Component);
OREHOLD_ENUM(PlayableDirector::PlayState, Stopped, Paused, Playing);

void PlayableDirector::Describe(TypeBuilder<PlayableDirector>& type) {
  type.Field("playableAsset", &PlayableDirector::playableAsset)
      .Field("playOnAwake", &PlayableDirector::playOnAwake)
      .Field("bindings", &PlayableDirector::bindings)
      .Method("Play", static_cast<void (PlayableDirector::*)()>(&PlayableDirector::Play))
      .Method("Stop", &PlayableDirector::Stop)
      .Method("Pause", &PlayableDirector::Pause)
      .Method("Resume", &PlayableDirector::Resume);
}

void PlayableDirector::Awake() {
  if (playOnAwake) Play();
}

Handle<Object> PlayableDirector::GetGenericBinding(const TrackAsset& track) const {
  // A binding that was set wins even when its target is null, so setting null hides the template's
  // node.
  for (const auto& [name, target] : setBindings) {
    if (name == track.name) return target;
  }
  for (const auto& [name, node] : bindings) {
    if (name != track.name || !node) continue;
    const TypeInfo& type = track.BindingType();
    if (&type == &TypeOf<Node>()) return Handle<Object>(node);
    return Handle<Object>(node->GetComponent(type));
  }
  return nullptr;
}

void PlayableDirector::SetGenericBinding(std::string_view trackName, Handle<Object> target) {
  for (auto& [name, bound] : setBindings) {
    if (name == trackName) {
      bound = target;
      return;
    }
  }
  setBindings.emplace_back(std::string(trackName), target);
}

void PlayableDirector::Play(Handle<TimelineAsset> asset) {
  playableAsset = asset;
  Play();
}

void PlayableDirector::Play() {
  // The clips of the old run get their pause, and `stopped` is raised, before a new graph is
  // built.
  if (state != PlayState::Stopped) Stop();
  if (!playableAsset) return;
  graph.emplace();
  running.clear();
  for (const auto& track : playableAsset->tracks) {
    track->CreateTrackMixer(*graph, GetNode(), static_cast<int>(track->clips.size()));
    for (TimelineClip& clip : track->clips) {
      Playable& playable = clip.asset->CreatePlayable(*graph, GetNode());
      playable.SetDuration(clip.duration);
      running.push_back({&clip, &playable});
    }
  }
  state = PlayState::Playing;
  time = 0;
  ++run;
  // Clips that start at 0 begin within this call instead of a frame later.
  Evaluate(0);
}

void PlayableDirector::Pause() {
  if (state == PlayState::Playing) state = PlayState::Paused;
}

void PlayableDirector::Resume() {
  if (state == PlayState::Paused) state = PlayState::Playing;
}

void PlayableDirector::Stop() {
  if (state == PlayState::Stopped) return;
  state = PlayState::Stopped;
  // Counted before any pause is sent, so that an Evaluate further up the stack finds itself
  // overtaken.
  ++run;
  const FrameData info{Time::Delta()};
  // A clip's pause may stop or replay this director; the clips of this run are then no longer ours.
  const std::vector<Running> ending = std::exchange(running, {});
  // Held here because the entries point to playables of this graph, which must outlive the loop
  // even if a behaviour starts a new run.
  std::optional<PlayableGraph> ended = std::exchange(graph, std::nullopt);
  for (const Running& entry : ending) {
    if (!entry.inside) continue;
    if (PlayableBehaviour* behaviour = entry.playable->GetBehaviour())
      behaviour->OnBehaviourPause(*entry.playable, info);
  }
  time = 0;
  if (!Runtime::Current().IsShuttingDown()) stopped(this);
}

void PlayableDirector::Animate() {
  if (state != PlayState::Playing) return;
  const float delta = Time::Delta();
  time += delta;
  const unsigned thisRun = run;
  const Handle<PlayableDirector> self(this);
  Evaluate(delta);
  // `self` is tested first, as the other conditions read members that are gone if a clip destroyed
  // the director.
  if (self && run == thisRun && time >= Duration()) Stop();
}

void PlayableDirector::Evaluate(float delta) {
  const FrameData info{delta};
  const Handle<PlayableDirector> self(this);
  const unsigned thisRun = run;
  // A clip may stop, replay or destroy the director from inside its own call.
  const auto overtaken = [&] { return !self || run != thisRun; };
  for (std::size_t i = 0; i < running.size(); ++i) {
    Running& entry = running[i];
    // The span is half open: a clip with start 1 and End() 3 is inside at 1 and outside at 3,
    // where the next clip can take over in the same pass.
    const bool inside = time >= entry.clip->start && time < entry.clip->End();
    entry.playable->SetTime(std::max(0.0, time - entry.clip->start));
    PlayableBehaviour* behaviour = entry.playable->GetBehaviour();
    if (!behaviour) continue;
    if (inside != entry.inside) {
      // Noted before the call, so that a Stop from within OnBehaviourPlay sees the clip as inside
      // and sends its pause.
      entry.inside = inside;
      inside ? behaviour->OnBehaviourPlay(*entry.playable, info) : behaviour->OnBehaviourPause(*entry.playable, info);
      if (overtaken()) return;
    }
    if (inside) {
      behaviour->ProcessFrame(*entry.playable, info);
      if (overtaken()) return;
    }
  }
}

}  // namespace orehold
