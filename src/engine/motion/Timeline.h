#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"

namespace orehold {

class Node;
class Playable;
class PlayableGraph;

/// What a playing clip is told each time it starts or stops.
struct FrameData {
  /// Game seconds of this frame.
  float deltaTime = 0;
};

/// What a clip does while the director's time runs through it.
class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  /// The time has entered the clip, or the director started inside it.
  virtual void OnBehaviourPlay(Playable& /*playable*/, const FrameData& /*info*/) {}
  /// The time has left the clip, or the director stopped.
  virtual void OnBehaviourPause(Playable& /*playable*/, const FrameData& /*info*/) {}
  /// Every frame while the time is inside the clip.
  virtual void ProcessFrame(Playable& /*playable*/, const FrameData& /*info*/) {}
};

/// One part of a playing timeline: a clip, or the mixer of a track.
class Playable {
 public:
  explicit Playable(std::unique_ptr<PlayableBehaviour> behaviour) : behaviour(std::move(behaviour)) {}

  /// Absent for a mixer that does nothing.
  PlayableBehaviour* GetBehaviour() const { return behaviour.get(); }
  template <class T>
  T* GetBehaviour() const {
    return dynamic_cast<T*>(behaviour.get());
  }
  /// The clip's length on the timeline, in seconds.
  double GetDuration() const { return duration; }
  void SetDuration(double seconds) { duration = seconds; }
  /// Seconds since the clip began.
  double GetTime() const { return time; }
  void SetTime(double seconds) { time = seconds; }

 private:
  std::unique_ptr<PlayableBehaviour> behaviour;
  double duration = 0;
  double time = 0;
};

/// The playables of one run of a timeline. They live as long as the run.
class PlayableGraph {
 public:
  template <class T>
  Playable& Create() {
    return Add(std::make_unique<T>());
  }
  /// A playable without behaviour: the standard mixer of a track.
  Playable& CreateMixer() { return Add(nullptr); }

 private:
  Playable& Add(std::unique_ptr<PlayableBehaviour> behaviour) {
    return *playables.emplace_back(std::make_unique<Playable>(std::move(behaviour)));
  }

  std::vector<std::unique_ptr<Playable>> playables;
};

/// The settings of a clip, read from the timeline's file. Each kind of track has a kind of clip.
class ClipAsset : public Object {
 public:
  /// The clip's behaviour, made afresh for each run. `owner` is the director's node.
  virtual Playable& CreatePlayable(PlayableGraph& graph, Node& owner) = 0;
};

class TrackAsset;

/// A stretch of a track.
struct TimelineClip {
  float start = 0;
  float duration = 0;
  /// The name that the clip is known by in logs; the track may give it one.
  std::string displayName;
  std::unique_ptr<ClipAsset> asset;

  float End() const { return start + duration; }
};

/// A row of clips that act on one bound object. A kind of track is a class derived from this, entered in the type
/// registry, that says which kind of clip it holds and what it binds to.
class TrackAsset : public Object {
 public:
  static void Describe(TypeBuilder<TrackAsset>& type);

  virtual const TypeInfo& ClipType() const = 0;
  /// The class of the object that a director binds to this track.
  virtual const TypeInfo& BindingType() const;
  /// Called for each run before its clips are made. By default the standard mixer, which does nothing.
  virtual Playable& CreateTrackMixer(PlayableGraph& graph, Node& owner, int inputCount);

  std::vector<TimelineClip> clips;
  /// What the director binds by.
  std::string name;
};

/// Tracks of clips that a PlayableDirector plays, written as a data asset:
///
///     duration: 4                      # up to the end of the last clip unless given
///     tracks:
///       - {track: RiggetTrack, name: Hero, clips: [{start: 0, duration: 2, animationName: idle}]}
class TimelineAsset final : public Asset {
 public:
  static void Describe(TypeBuilder<TimelineAsset>& type);
  void OnLoaded(const Data& document) override;

  float Duration() const { return duration; }

  std::vector<std::unique_ptr<TrackAsset>> tracks;

 private:
  float duration = 0;
  Data trackData;
};

}  // namespace orehold
