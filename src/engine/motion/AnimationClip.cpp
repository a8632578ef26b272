/*
 * Turns the written form of a clip into sorted events and curves that can be sampled by time.
 * Loading reads each node's entries into tracks, resolving every key to a built-in property or to
 * a reflected field of a component class, whose value type decides how many curves are filled. The
 * clip's length is worked out last, because it depends on the finished curves and the sorted
 * events.
 */
#include "engine/motion/AnimationClip.h"

#include <fmt/core.h>

#include "engine/motion/ClipBinding.h"

namespace orehold {
namespace {

using Property = AnimationClip::Property;

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"x", Property::X},         {"y", Property::Y},           {"angle", Property::Angle},
    {"scale", Property::Scale}, {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY},
    {"alpha", Property::Alpha}, {"color", Property::Color},   {"active", Property::Active},
};

/// Fills in what the track changes, and says what kind of value that takes.
const ValueOps& ReadTarget(const Data& keys, AnimationClip::Track& track) {
  for (const auto& [name, property] : kProperties) {
    if (name != keys.key) continue;
    track.property = property;
    return property == Property::Color ? kOpsOf<Color> : property == Property::Active ? kOpsOf<bool> : kOpsOf<float>;
  }
  // Splits at the last dot: "A.b.c" gives the class "A.b" and the field "c". Without a dot the
  // type stays null, so the key is reported as unknown.
  const std::size_t dot = keys.key.rfind('.');
  track.property = Property::Field;
  track.type = dot == std::string::npos ? nullptr : Types::Find(keys.key.substr(0, dot));
  track.field = keys.key.substr(dot + 1);
  const FieldInfo* field = track.type ? track.type->FindField(track.field) : nullptr;
  if (!field) {
    keys.Fail(fmt::format("unknown track '{}'; expected x, y, angle, scale, scaleX, scaleY, alpha, color, active or {}",
                          keys.key, "Class.field"));
  }
  return *field->ops;
}

AnimationClip::Track ReadTrack(const std::string& path, const Data& keys) {
  AnimationClip::Track track;
  track.path = path;
  track.source = keys;
  const std::type_info& type = ReadTarget(keys, track).type;
  const std::vector<Curve::Key> timing = Curve::ReadTiming(keys);
  if (timing.empty()) keys.Expected("at least one key");

  std::array<std::vector<Curve::Key>, 4> channels;
  for (std::size_t i = 0; i < timing.size(); ++i) {
    // Runs in step with timing: entry i there belongs to child i here, whose second child is the
    // value.
    const Data& value = keys.children[i].children[1];
    const std::optional<Vec4> numbers = ClipBinding::ReadNumbers(type, value);
    if (!numbers) track.steps.push_back(value);
    const Ease ease = numbers && type != typeid(bool) ? timing[i].ease : Ease::Step;
    for (int n = 0; n < 4; ++n) {
      // Where the values are not numbers, the curve holds the key's index and steps from one to
      // the next. Keys at 0, 0.5 and 1 give 0, 1 and 2, so at 0.7 the track is at steps[1].
      const float number = numbers ? (*numbers)[n] : static_cast<float>(i);
      channels[static_cast<std::size_t>(n)].push_back({timing[i].time, number, ease});
    }
  }
  // Only a float makes do with one curve. The first is filled for every type, which the search for
  // the last key in OnLoaded relies on.
  for (std::size_t n = 0; n < (type == typeid(float) ? 1 : 4); ++n) track.curves[n] = Curve(std::move(channels[n]));
  return track;
}

}  // namespace

OREHOLD_TYPE(AnimationClip, Asset);

void AnimationClip::Call::Describe(TypeBuilder<Call>& type) {
  type.Field("time", &Call::time).Field("call", &Call::operation).Field("text", &Call::text);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
  type.Field("duration", &AnimationClip::duration)
      .Field("loop", &AnimationClip::loop)
      .Field("tracks", &AnimationClip::trackData)
      .Field("events", &AnimationClip::events);
}

void AnimationClip::OnLoaded(const Data& document) {
  if (const Data written = std::exchange(trackData, {}); !written.IsNull()) {
    for (const Data& node : written.Entries()) {
      if (node.Find("scale") && (node.Find("scaleX") || node.Find("scaleY"))) {
        node.Fail("a node takes either scale, or scaleX and scaleY");
      }
      for (const Data& keys : node.Entries()) tracks.push_back(ReadTrack(node.key, keys));
    }
  }
  // Playing walks the events by a rising index, so they must be in order of time; a stable sort
  // keeps events of the same time as written.
  std::ranges::stable_sort(events, {}, &Call::time);

  // A written duration wins even when keys or events lie beyond it. Otherwise a last key at 1.2
  // and a last event at 1.5 give 1.5.
  if (!document.Find("duration")) {
    for (const Track& track : tracks) duration = std::max(duration, track.curves[0].EndTime());
    if (!events.empty()) duration = std::max(duration, events.back().time);
  }
  // Animation takes the length off the time once per loop, so a length of 0 would never let it
  // finish. The negated comparison refuses NaN as well.
  if (loop && !(duration >= 0.001f)) document.Fail("a clip that loops needs a duration above 0");
}

}  // namespace orehold
