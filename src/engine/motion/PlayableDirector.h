#pragma once

#include <optional>
#include <vector>

#include "engine/motion/Timeline.h"
#include "engine/scene/Node.h"

namespace orehold {

/// Plays a timeline on its node in game time: each clip starts when the time reaches it and stops when the time leaves
/// it. At the end of the timeline, or on Stop, it raises `stopped`.
class PlayableDirector final : public Component {
 public:
  enum class PlayState { Stopped, Paused, Playing };

  static void Describe(TypeBuilder<PlayableDirector>& type);

  /// From the start. Without a timeline it does nothing.
  void Play();
  void Play(Handle<TimelineAsset> asset);
  /// Stops every clip that plays, and raises `stopped`. Nothing when it is already stopped.
  void Stop();
  void Pause();
  void Resume();
  PlayState State() const { return state; }
  /// Seconds from the start of the timeline.
  double Time() const { return time; }
  double Duration() const { return playableAsset ? playableAsset->Duration() : 0; }

  /// What the track of that name acts on: one set here, or else the right component of the node that the template
  /// binds to it, or the node itself for a track that binds to nodes.
  Handle<Object> GetGenericBinding(const TrackAsset& track) const;
  void SetGenericBinding(std::string_view trackName, Handle<Object> target);

  Handle<TimelineAsset> playableAsset;
  bool playOnAwake = false;
  /// Nodes by track name.
  Named<Handle<Node>> bindings;
  Signal<Handle<PlayableDirector>> stopped;

 private:
  struct Running {
    TimelineClip* clip;
    Playable* playable;
    bool inside = false;
  };

  void Awake() override;
  void OnDisable() override { Stop(); }
  void Animate() override;

  /// Starts and stops the clips for the current time.
  void Evaluate(float delta);

  std::optional<PlayableGraph> graph;
  std::vector<Running> running;
  Named<Handle<Object>> setBindings;
  PlayState state = PlayState::Stopped;
  double time = 0;
  /// Counts starts and stops, so that a frame's work notices when a clip has overtaken it.
  unsigned run = 0;
};

}  // namespace orehold
