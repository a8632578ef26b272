/*
 * Runs a rig's animation state, which is made on first use and given to the shared poses only to
 * draw or to find a bone. Advance moves time without posing. Enter and Leave compare what plays
 * with the rig's own animation, so that one started through Play is left on its track.
 */
#include "engine/motion/SkeletonPlayer.h"

#include <fmt/core.h>

#include "engine/core/Runtime.h"
#include "engine/motion/SkeletonPose.h"

namespace orehold {

AnimationState& SkeletonPlayer::MakeState() {
  if (!skeleton) throw std::logic_error("a rig without a skeleton cannot be animated");
  state.emplace(skeleton);
  PlayOwnAnimation();
  return *state;
}

void SkeletonPlayer::PlayOwnAnimation() {
  if (!animation.empty()) ownEntry = state->SetAnimation(0, animation, loop);
}

Handle<TrackEntry> SkeletonPlayer::Play(std::string_view name, bool looping, float mix) {
  const Handle<TrackEntry> entry = State().SetAnimation(0, name, looping);
  entry->mixDuration = mix;
  return entry;
}

void SkeletonPlayer::Advance(float seconds) {
  if (skeleton) State().Update(seconds * timeScale);
}

void SkeletonPlayer::SetSkeleton(Handle<SkeletonData> data) {
  skeleton = data;
  // The old state is bound to the old rig; the next State() makes one for the new.
  state.reset();
  if (!HasAnimation(animation)) animation.clear();
}

void SkeletonPlayer::CheckFields(const Data& fields) const {
  if (!skeleton || animation.empty() || HasAnimation(animation)) return;
  fields.At("animation").Fail(fmt::format("the rig '{}' has no animation '{}'", skeleton->name, animation));
}

void SkeletonPlayer::Enter() {
  // State() may just have been made with the animation already playing, and then it is not started
  // twice.
  if (skeleton && !State().GetCurrent(0)) PlayOwnAnimation();
}

void SkeletonPlayer::Leave() {
  if (!state) return;
  if (Current() == ownEntry) state->ClearTrack(0);
  state->Cut();
}

void SkeletonPlayer::DrawPose(DrawList& list, float pixel, Color tint) {
  if (!skeleton) return;
  Service<SkeletonPoses>().Of(State()).Draw(list, pixel, tint);
}

Vec2 SkeletonPlayer::PosedBone(std::string_view name) {
  const SkeletonPose& pose = Service<SkeletonPoses>().Of(State());
  const int bone = skeleton->FindBone(name);
  if (bone < 0) throw std::invalid_argument(fmt::format("the rig '{}' has no bone '{}'", skeleton->name, name));
  return pose.BonePosition(static_cast<std::size_t>(bone));
}

}  // namespace orehold
