#include "engine/motion/SkeletonPose.h"

#include "engine/drawing/DrawList.h"

namespace orehold {
namespace {

void ApplyCurves(const SkeletonClip& clip, float time, std::vector<float>& channels) {
  for (const SkeletonClip::CurveTrack& track : clip.curves) channels[track.channel] = track.curve.Evaluate(time);
}

}  // namespace

void SkeletonPose::Set(const AnimationState& state) {
  Rest(state.Skeleton());
  for (const AnimationState::Track& track : state.tracks) {
    const TrackEntry* current = track.Current();
    if (!current) continue;
    if (track.playing.size() == 1) {
      ApplyCurves(current->Clip(), current->time, channels);
    } else {
      MixTrack(track.playing);
    }
    ShowSprites(current->Clip(), current->time);
  }
  PlaceBones();
}

void SkeletonPose::Set(const SkeletonData& rig, const SkeletonClip* clip, float time) {
  Rest(rig);
  if (clip) {
    ApplyCurves(*clip, time, channels);
    ShowSprites(*clip, time);
  }
  PlaceBones();
}

void SkeletonPose::Rest(const SkeletonData& rig) {
  data = &rig;
  channels = rig.restPose;
  sprites.clear();
  for (const SkeletonData::Slot& slot : rig.slots) sprites.push_back(slot.sprite);
}

void SkeletonPose::MixTrack(const std::vector<TrackEntry*>& playing) {
  below = channels;
  ApplyCurves(playing.front()->Clip(), playing.front()->time, channels);
  for (const TrackEntry* entry : std::span(playing).subspan(1)) {
    incoming = below;
    ApplyCurves(entry->Clip(), entry->time, incoming);
    // The short way round, or a somersault would unwind.
    for (std::size_t i = SkeletonData::kAngle; i < data->AlphaChannel(0); i += SkeletonData::kBoneChannels) {
      channels[i] -= 360 * std::round((channels[i] - incoming[i]) / 360);
    }
    const float weight = entry->Weight();
    for (std::size_t i = 0; i < channels.size(); ++i) channels[i] = LerpUnclamped(channels[i], incoming[i], weight);
  }
}

void SkeletonPose::ShowSprites(const SkeletonClip& clip, float time) {
  for (const SkeletonClip::SpriteKey& key : clip.sprites) {
    if (key.time <= time) sprites[key.slot] = key.sprite;
  }
}

void SkeletonPose::PlaceBones() {
  using enum SkeletonData::BoneChannel;
  bones.clear();
  const float* keyed = channels.data();
  for (const SkeletonData::Bone& bone : data->bones) {
    const Placement local = PlacementOf(bone.at + Vec2(keyed[kX], keyed[kY]), bone.angle + keyed[kAngle],
                                        bone.scale * Vec2(keyed[kScaleX], keyed[kScaleY]));
    bones.push_back(bone.parent < 0 ? local : Compose(bones[static_cast<std::size_t>(bone.parent)], local));
    keyed += kBoneChannels;
  }
}

void SkeletonPose::Enclose(Vec2& min, Vec2& max) const {
  for (std::size_t slot = 0; slot < sprites.size(); ++slot) {
    if (Alpha(slot) <= 0) continue;
    const Placement place = SlotPlacement(slot);
    const Rect& box = sprites[slot]->trimmed;
    const Vec2 center = Placed(place, box.Center());
    const Vec2 reach((glm::abs(place[0]) * box.width + glm::abs(place[1]) * box.height) / 2.0f);
    min = glm::min(min, center - reach);
    max = glm::max(max, center + reach);
  }
}

void SkeletonPose::Draw(DrawList& list, float pixel, Color tint) const {
  const bool allAdditive = list.look.additive;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const SkeletonData::Slot& slot = data->slots[i];
    const Color color = slot.color * tint.WithAlpha(tint.a * Clamp01(Alpha(i)));
    if (color.a <= 0) continue;
    list.look.additive = allAdditive || slot.additive;
    list.AddSprite(*sprites[i], SlotPlacement(i) * pixel, color);
  }
  list.look.additive = allAdditive;
}

}  // namespace orehold
