/*
 * Starts or queues an animation, then adjusts the track entry that comes back and returns its
 * duration.
 */
#include "foundation/presentation/RiggetAnimationTool.h"

#include "engine/core/Time.h"

namespace orehold::RiggetAnimationTool {

float PlayAnimation(SkeletonPlayer& skeleton, std::string_view name, bool loop, float speed, float mix, bool skip) {
  TrackEntry& entry = *skeleton.Play(name, loop, mix);
  entry.timeScale = speed;
  const float duration = entry.Duration();
  // This comes after the speed is set, so that the extra step already uses it.
  if (skip) skeleton.Advance(Time::Delta());
  return duration;
}

float AddAnimation(SkeletonPlayer& skeleton, std::string_view name, bool loop, float mix) {
  TrackEntry& entry = *skeleton.State().AddAnimation(0, name, loop);
  entry.mixDuration = mix;
  return entry.Duration();
}

}  // namespace orehold::RiggetAnimationTool
