#include "engine/motion/SkeletonPose.h"

#include <bit>

#include "engine/drawing/DrawList.h"

namespace orehold {
namespace {

void ApplyCurves(const SkeletonClip& clip, float time, std::vector<float>& channels) {
  // The rig that the clip belongs to has checked each channel against the length of its pose.
  float* row = channels.data();
  const Curve::Key* keys = clip.keys.data();
  for (const SkeletonClip::CurveTrack& track : clip.curves) {
    row[track.channel] = Curve::Evaluate(keys, keys + track.keyCount, time);
    keys += track.keyCount;
  }
}

/// Column by column, which the compiler does without first making the whole on the stack.
void Put(Placement& into, const Placement& placement) {
  into[0] = placement[0];
  into[1] = placement[1];
  into[2] = placement[2];
}

}  // namespace

const SkeletonPose& SkeletonPoses::Of(const AnimationState& state) {
  // A pose that is of the state was set from one that looks the same at a glance, save where a time of -0 stands
  // for one of +0, which costs no more than posing it again.
  const std::uint64_t glance = SkeletonPose::GlanceOf(state);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (glances[i] == glance && kept[i].IsOf(state)) return kept[i];
  }
  const SkeletonData& rig = state.Skeleton();
  const std::size_t sources = SkeletonPose::SourceCount(state);
  if (rig.bones.size() > mostBones || rig.slots.size() > mostSlots || sources > mostSources) {
    mostBones = std::max(mostBones, rig.bones.size());
    mostSlots = std::max(mostSlots, rig.slots.size());
    mostSources = std::max(mostSources, sources);
    for (SkeletonPose& pose : kept) pose.Reserve(mostBones, mostSlots, mostSources);
  }
  SkeletonPose& pose = kept[next];
  glances[next] = glance;
  next = (next + 1) % kept.size();
  pose.Set(state);
  return pose;
}

std::uint64_t SkeletonPose::GlanceOf(const AnimationState& state) {
  std::uint64_t glance = state.data.Id();
  for (std::size_t t = 0; t < state.tracks.size(); ++t) {
    const AnimationState::Track& track = state.tracks[t];
    if (track.Current()) return glance << 32 | std::bit_cast<std::uint32_t>(track.playing.front()->time);
  }
  return glance;
}

void SkeletonPose::Reserve(std::size_t boneCount, std::size_t slotCount, std::size_t sourceCount) {
  const std::size_t channelCount = boneCount * SkeletonData::kBoneChannels + slotCount;
  for (std::vector<float>* row : {&channels, &below, &incoming}) row->reserve(channelCount);
  for (std::vector<std::uint8_t>* marks : {&nothingMoves, &mixedMoves, &atRest}) marks->reserve(boneCount);
  sprites.reserve(slotCount);
  bones.reserve(boneCount);
  sources.reserve(sourceCount);
}

std::size_t SkeletonPose::SourceCount(const AnimationState& state) {
  std::size_t count = 0;
  for (std::size_t t = 0; t < state.tracks.size(); ++t) {
    const AnimationState::Track& track = state.tracks[t];
    if (track.Current()) count += track.playing.size() + 1;
  }
  return count;
}

bool SkeletonPose::HasSourcesOf(const AnimationState& state) const {
  std::size_t i = 0;
  const auto same = [&](const Source& source) { return i < sources.size() && sources[i++] == source; };
  for (std::size_t t = 0; t < state.tracks.size(); ++t) {
    const AnimationState::Track& track = state.tracks[t];
    if (!track.Current()) continue;
    for (const TrackEntry* entry : track.playing) {
      if (!same(SourceOf(*entry))) return false;
    }
    if (!same(kTrackEnd)) return false;
  }
  return i == sources.size();
}

void SkeletonPose::Set(const AnimationState& state) {
  Rest(state.Skeleton());
  const std::uint8_t* keyed = nothingMoves.data();
  for (std::size_t t = 0; t < state.tracks.size(); ++t) {
    const AnimationState::Track& track = state.tracks[t];
    const TrackEntry* current = track.Current();
    if (!current) continue;
    for (const TrackEntry* entry : track.playing) sources.push_back(SourceOf(*entry));
    sources.push_back(kTrackEnd);
    if (track.playing.size() == 1) {
      ApplyCurves(current->Clip(), current->time, channels);
    } else {
      MixTrack(track.playing);
    }
    ShowSprites(current->Clip(), current->time);
    keyed = Moved(keyed, track.playing);
  }
  PlaceBones(keyed);
  // Last, so that a pose left half made is never taken for one that is whole.
  rig = state.data;
}

void SkeletonPose::Set(const SkeletonData& skeleton, const SkeletonClip* clip, float time) {
  Rest(skeleton);
  if (clip) {
    ApplyCurves(*clip, time, channels);
    ShowSprites(*clip, time);
  }
  PlaceBones(clip ? clip->keyedBones.data() : nothingMoves.data());
}

void SkeletonPose::Rest(const SkeletonData& skeleton) {
  data = &skeleton;
  rig = nullptr;
  sources.clear();
  channels = skeleton.restPose;
  sprites = skeleton.restSprites;
  nothingMoves.assign(skeleton.bones.size(), 0);
}

const std::uint8_t* SkeletonPose::Moved(const std::uint8_t* before, std::span<TrackEntry* const> playing) {
  // Mostly one clip alone, whose own marks serve as they are.
  if (before == nothingMoves.data() && playing.size() == 1) return playing.front()->Clip().keyedBones.data();
  if (before != mixedMoves.data()) mixedMoves.assign(before, before + data->bones.size());
  for (const TrackEntry* entry : playing) {
    const std::vector<std::uint8_t>& keyed = entry->Clip().keyedBones;
    for (std::size_t i = 0; i < keyed.size(); ++i) mixedMoves[i] |= keyed[i];
  }
  return mixedMoves.data();
}

void SkeletonPose::MixTrack(std::span<TrackEntry* const> playing) {
  below = channels;
  ApplyCurves(playing.front()->Clip(), playing.front()->time, channels);
  for (const TrackEntry* entry : playing.subspan(1)) {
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

void SkeletonPose::PlaceBones(const std::uint8_t* moved) {
  const std::size_t count = data->bones.size();
  bones.resize(count);
  atRest.resize(count);
  // Each bone's parent comes before it, so every index here is in range.
  const SkeletonData::Bone* bone = data->bones.data();
  const Placement* restOnParent = data->restOnParent.data();
  const Placement* restInRig = data->restInRig.data();
  const float* keyed = channels.data();
  Placement* placed = bones.data();
  std::uint8_t* still = atRest.data();
  for (std::size_t i = 0; i < count; ++i, keyed += SkeletonData::kBoneChannels) {
    const int parent = bone[i].parent;
    if (!moved[i]) {
      // A bone that nothing moves, on a parent at rest, stands where it stands at rest: the numbers are those that
      // working it out would give.
      still[i] = parent < 0 || still[parent];
      if (still[i]) {
        Put(placed[i], restInRig[i]);
      } else {
        Put(placed[i], Compose(placed[parent], restOnParent[i]));
      }
      continue;
    }
    still[i] = 0;
    if (parent < 0) {
      Put(placed[i], bone[i].On(keyed));
    } else {
      Put(placed[i], Compose(placed[parent], bone[i].On(keyed)));
    }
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
  // Each slot's bone is one of the rig's, and the pose has a placement for each.
  const SkeletonData::Slot* slots = data->slots.data();
  const Placement* placed = bones.data();
  const float* alphas = channels.data() + data->AlphaChannel(0);
  const std::size_t count = sprites.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Sprite* sprite = sprites[i].Get();
    if (!sprite) continue;
    const SkeletonData::Slot& slot = slots[i];
    const Color color = slot.color * tint.WithAlpha(tint.a * Clamp01(alphas[i]));
    if (color.a <= 0) continue;
    list.look.additive = allAdditive || slot.additive;
    list.AddSprite(*sprite, Compose(placed[slot.bone], slot.placement) * pixel, color);
  }
  list.look.additive = allAdditive;
}

}  // namespace orehold
