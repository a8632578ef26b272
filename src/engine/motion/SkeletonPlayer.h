#pragma once

#include <optional>
#include <string>

#include "engine/motion/AnimationState.h"

namespace orehold {

class DrawList;

/// What a rig in the world and a rig in the interface have in common. It keeps time and raises events whether or not
/// it is drawn, and is posed only when it is.
///
/// When it is disabled it forgets an animation that has ended, and its template's own starts afresh when it returns.
class SkeletonPlayer {
 public:
  /// Made on first use, also on an inactive node, with the template's animation playing. Throws without a skeleton.
  AnimationState& State() { return state ? *state : MakeState(); }
  bool HasState() const { return state.has_value(); }

  /// Plays on track 0. Throws for an animation that the rig lacks.
  Handle<TrackEntry> Play(std::string_view name, bool looping = false, float mix = 0);
  /// What plays on track 0; absent when nothing does.
  Handle<TrackEntry> Current() const { return state ? state->GetCurrent(0) : nullptr; }
  bool HasAnimation(std::string_view name) const { return skeleton && skeleton->FindAnimation(name); }
  /// Moves its time on, as each frame does.
  void Advance(float seconds);

  Handle<SkeletonData> Skeleton() const { return skeleton; }
  /// Starts over with another rig. Not for a listener of this one's entries.
  void SetSkeleton(Handle<SkeletonData> data);

  float timeScale = 1;

 protected:
  ~SkeletonPlayer() = default;

  template <class T>
  static void DescribePlayer(TypeBuilder<T>& type) {
    type.Field("skeleton", &SkeletonPlayer::skeleton)
        .Field("animation", &SkeletonPlayer::animation)
        .Field("loop", &SkeletonPlayer::loop)
        .Field("timeScale", &SkeletonPlayer::timeScale)
        .Method("Play", &SkeletonPlayer::PlayOnce)
        .Method("Loop", &SkeletonPlayer::PlayLooped);
  }

  void CheckFields(const Data& fields) const;
  void Enter();
  void Leave();
  void DrawPose(DrawList& list, float pixel, Color tint);
  /// In pixels from its origin. Throws for a bone that the rig lacks.
  Vec2 PosedBone(std::string_view name);

 private:
  void PlayOnce(std::string_view name) { Play(name); }
  void PlayLooped(std::string_view name) { Play(name, true); }
  AnimationState& MakeState();
  void PlayOwnAnimation();

  Handle<SkeletonData> skeleton;
  std::string animation;
  bool loop = true;

  std::optional<AnimationState> state;
  Handle<TrackEntry> ownEntry;
};

}  // namespace orehold
