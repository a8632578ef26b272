/*
 * Turns the written form of a rig into flat arrays that are addressed by index, then measures how
 * far the rig reaches. OnLoaded reads bones, then slots, then animations, as each stage looks up
 * names that an earlier one gathered. From these it derives the rest pose and the rest placements,
 * and Measure poses the finished rig to find its extent. Unknown keys and names fail on the entry
 * that holds them.
 */
#include "engine/motion/SkeletonData.h"

#include <fmt/format.h>

#include <array>

#include "engine/motion/SkeletonPose.h"

namespace orehold {
namespace {

/// In the order of SkeletonData::BoneChannel.
constexpr std::array<std::string_view, 5> kChannelNames{"x", "y", "angle", "scaleX", "scaleY"};
constexpr int kPosesMeasuredPerAnimation = 8;
/// Covers what swings further out between the poses that are measured.
constexpr float kExtentMargin = 16;

// A missing or null map counts as one without entries. The empty vector is static because a
// reference to it is returned.
const std::vector<Data>& EntriesOf(const Data* map) {
  static const std::vector<Data> kNone;
  return map && !map->IsNull() ? map->Entries() : kNone;
}

[[noreturn]] void FailKey(const Data& entry, std::span<const std::string_view> known) {
  entry.Fail(fmt::format("unknown key '{}'; expected one of: {}", entry.key, fmt::join(known, ", ")));
}

void AllowOnly(const Data& map, std::initializer_list<std::string_view> keys) {
  for (const Data& entry : map.Entries()) {
    if (std::ranges::find(keys, entry.key) == keys.end()) FailKey(entry, keys);
  }
}

template <class T>
T ValueOr(const Data& map, std::string_view key, T fallback) {
  const Data* value = map.Find(key);
  return value ? ReadValue<T>(*value) : fallback;
}

// A single number scales both axes alike, so 2 gives (2, 2), and a missing scale gives (1, 1).
Vec2 ScaleOf(const Data& map) {
  const Data* scale = map.Find("scale");
  return !scale ? Vec2(1) : scale->IsList() ? ReadValue<Vec2>(*scale) : Vec2(scale->AsFloat());
}

std::size_t IndexOf(const std::vector<std::string>& names, std::string_view name, std::string_view kind,
                    const Data& where) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) where.Fail(fmt::format("there is no {} '{}'", kind, name));
  return static_cast<std::size_t>(found - names.begin());
}

// Both callers pass the result to AddCurve, so a track without keys fails here and never becomes a
// curve.
Curve ReadCurve(const Data& track) {
  Curve curve = Curve::FromData(track);
  if (curve.IsEmpty()) track.Expected("at least one key");
  return curve;
}

}  // namespace

// No offset is stored: the keys of a curve are found by adding up the counts before it. After
// curves of 3 and 2 keys, the next one starts at key 5, so both vectors must grow together and in
// the same order.
void SkeletonClip::AddCurve(std::size_t channel, std::span<const Curve::Key> eased) {
  curves.push_back({static_cast<std::uint32_t>(channel), static_cast<std::uint32_t>(eased.size())});
  keys.insert(keys.end(), eased.begin(), eased.end());
}

OREHOLD_TYPE(SkeletonData, Asset);

void SkeletonData::Describe(TypeBuilder<SkeletonData>& type) {
  type.Field("bones", &SkeletonData::boneData)
      .Field("slots", &SkeletonData::slotData)
      .Field("animations", &SkeletonData::animationData);
}

void SkeletonData::OnLoaded(const Data& document) {
  for (const Data& entry : document.At("bones").Entries()) ReadBone(entry, 0);
  for (const Data& entry : EntriesOf(&slotData)) ReadSlot(entry);
  // Bones and slots must be complete by now. Animations store channels, which for alphas start
  // after the last bone, and slot indices, which a later insertion would shift.
  for (const Data& entry : EntriesOf(&animationData)) ReadAnimation(entry);
  // ReadBone looks up parents in `boneData`, so the written form has to last until here.
  boneData = slotData = animationData = {};

  // Bone::On adds the first three channels and multiplies by the last two, so these values leave a
  // bone as it was written.
  for (std::size_t i = 0; i < bones.size(); ++i) restPose.insert(restPose.end(), {0, 0, 0, 1, 1});
  // The alphas follow, as AlphaChannel expects: 2 bones and 3 slots make 2 * 5 + 3 = 13 numbers.
  restPose.insert(restPose.end(), slots.size(), 1);
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Bone& bone = bones[i];
    restOnParent.push_back(bone.On(&restPose[i * kBoneChannels]));
    // The parent's placement is already there, since a parent's index is lower than its child's.
    restInRig.push_back(bone.parent < 0 ? restOnParent[i]
                                        : Compose(restInRig[static_cast<std::size_t>(bone.parent)], restOnParent[i]));
  }
  Measure();
}

void SkeletonData::ReadBone(const Data& entry, std::size_t depth) {
  // The bone may have been read before its turn, as the parent of an earlier entry.
  if (FindBone(entry.key) >= 0) return;
  // A chain of different bones cannot be deeper than their number. If two bones name each other as
  // parent, the calls go through depths 0, 1 and 2 and fail at 3.
  if (depth > boneData.children.size()) entry.Fail(fmt::format("the bone '{}' descends from itself", entry.key));
  AllowOnly(entry, {"parent", "at", "angle", "scale"});
  Bone bone{-1, ValueOr(entry, "at", Vec2()), ValueOr(entry, "angle", 0.0f), ScaleOf(entry)};
  if (const Data* parent = entry.Find("parent")) {
    // A rig that builds on another may put a new bone above an old one, and so after it.
    if (const Data* written = boneData.Find(parent->AsText())) ReadBone(*written, depth + 1);
    // A parent that was written has been added by now, wherever it stood; any other name fails
    // here.
    bone.parent = static_cast<int>(IndexOf(boneNames, parent->text, "bone", *parent));
  }
  // Added only after its parent, which keeps parents ahead of their children in `bones`.
  bones.push_back(bone);
  boneNames.push_back(entry.key);
}

void SkeletonData::ReadSlot(const Data& entry) {
  AllowOnly(entry, {"bone", "sprite", "order", "at", "angle", "scale", "color", "additive"});
  const Data& bone = entry.At("bone");
  const Slot slot{
      .placement = PlacementOf(ValueOr(entry, "at", Vec2()), ValueOr(entry, "angle", 0.0f), ScaleOf(entry)),
      .color = ValueOr(entry, "color", Color()),
      .bone = static_cast<std::uint32_t>(IndexOf(boneNames, bone.AsText(), "bone", bone)),
      .additive = ValueOr(entry, "additive", false),
      .order = ValueOr(entry, "order", 0.0f),
  };
  // In the order of drawing as they come, after those of the same order.
  const auto at = std::ranges::upper_bound(slots, slot.order, {}, &Slot::order) - slots.begin();
  // The three vectors take the same position, so that one index serves them all. With orders 0, 1
  // and 1 present, a new slot of order 1 goes to index 3, and one of order 0 to index 1.
  slots.insert(slots.begin() + at, slot);
  slotNames.insert(slotNames.begin() + at, entry.key);
  restSprites.insert(restSprites.begin() + at, ValueOr(entry, "sprite", Handle<Sprite>()));
}

void SkeletonData::ReadAnimation(const Data& entry) {
  AllowOnly(entry, {"duration", "events", "bones", "slots"});
  SkeletonClip& clip = animations.emplace_back();
  clip.name = entry.key;
  clip.duration = entry.At("duration").AsFloat();
  // Negated so that NaN, for which each comparison is false, fails too.
  if (!(clip.duration >= 0.001f)) entry.At("duration").Expected("a duration above 0");

  if (const Data* events = entry.Find("events")) {
    for (const Data& event : events->Items()) {
      AllowOnly(event, {"time", "name"});
      const float time = event.At("time").AsFloat();
      if (time < 0 || time > clip.duration) event.At("time").Expected("a time within the animation");
      clip.events.push_back({time, event.At("name").AsText()});
    }
    // Stable, so that events at the same time keep the order in which they were written.
    std::ranges::stable_sort(clip.events, {}, &SkeletonClip::Marker::time);
  }
  clip.keyedBones.resize(bones.size());
  for (const Data& tracks : EntriesOf(entry.Find("bones"))) ReadBoneTracks(tracks, clip);
  for (const Data& tracks : EntriesOf(entry.Find("slots"))) ReadSlotTracks(tracks, clip);
}

void SkeletonData::ReadBoneTracks(const Data& entry, SkeletonClip& clip) const {
  const std::size_t bone = IndexOf(boneNames, entry.key, "bone", entry);
  const std::size_t first = bone * kBoneChannels;
  clip.keyedBones[bone] = 1;
  for (const Data& track : entry.Entries()) {
    const auto channel = static_cast<std::size_t>(std::ranges::find(kChannelNames, track.key) - kChannelNames.begin());
    if (channel == kChannelNames.size()) FailKey(track, kChannelNames);
    // For bone 3 and "angle", the channel is 3 * 5 + 2 = 17.
    clip.AddCurve(first + channel, ReadCurve(track).Keys());
  }
}

void SkeletonData::ReadSlotTracks(const Data& entry, SkeletonClip& clip) const {
  const std::size_t slot = IndexOf(slotNames, entry.key, "slot", entry);
  AllowOnly(entry, {"alpha", "sprite"});
  if (const Data* alpha = entry.Find("alpha")) clip.AddCurve(AlphaChannel(slot), ReadCurve(*alpha).Keys());
  if (const Data* keys = entry.Find("sprite")) {
    const std::vector<Curve::Key> timing = Curve::ReadTiming(*keys);
    for (std::size_t i = 0; i < timing.size(); ++i) {
      // Relies on the timing having one key for each written one, in the same order; the sprite is
      // the second part of the written key.
      clip.sprites.push_back({slot, timing[i].time, ReadValue<Handle<Sprite>>(keys->children[i].children[1])});
    }
  }
}

void SkeletonData::Measure() {
  SkeletonPose pose;
  Vec2 min, max;
  // Posing without a clip comes first, so that a rig with no animations is measured too.
  pose.Set(*this, nullptr, 0);
  pose.Enclose(min, max);
  for (const SkeletonClip& clip : animations) {
    // Both ends count, which makes nine poses: a clip of 2 seconds is posed at 0, 0.25 and so on
    // up to 2.
    for (int i = 0; i <= kPosesMeasuredPerAnimation; ++i) {
      pose.Set(*this, &clip, clip.duration * static_cast<float>(i) / kPosesMeasuredPerAnimation);
      pose.Enclose(min, max);
    }
  }
  extent = Rect::FromCorners(min - kExtentMargin, max + kExtentMargin);
}

// The result points into `animations` and holds only as long as that vector is left unchanged.
const SkeletonClip* SkeletonData::FindAnimation(std::string_view animationName) const {
  const auto found = std::ranges::find(animations, animationName, &SkeletonClip::name);
  return found == animations.end() ? nullptr : &*found;
}

int SkeletonData::FindBone(std::string_view boneName) const {
  const auto found = std::ranges::find(boneNames, boneName);
  return found == boneNames.end() ? -1 : static_cast<int>(found - boneNames.begin());
}

}  // namespace orehold
