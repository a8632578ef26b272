/*
 * Turns a timeline's written data into tracks and clips. OnLoaded hands each written track to
 * ReadTrack, which looks up its class by name, fills in its fields and has ReadClip make each
 * clip. Keys that the loader uses itself are held back from the fields of the objects it makes.
 */
#include "engine/motion/Timeline.h"

#include <fmt/core.h>

#include "engine/scene/Node.h"

namespace orehold {
namespace {

/// A clip's own settings: all that it says beside where it lies.
Data ClipSettings(const Data& clip) {
  Data settings = Data::OfMap();
  for (const Data& entry : clip.Entries()) {
    if (entry.key != "start" && entry.key != "duration") settings.children.push_back(entry);
  }
  return settings;
}

TimelineClip ReadClip(const TrackAsset& track, const Data& written) {
  TimelineClip clip;
  clip.start = written.At("start").AsFloat();
  clip.duration = written.At("duration").AsFloat();
  if (clip.start < 0 || clip.duration <= 0) written.Fail("a clip needs a start of 0 or more and a duration above 0");
  std::unique_ptr<Object> made = track.ClipType().Create();
  // Checked while `made` still owns the object; the unchecked cast below relies on it.
  if (!dynamic_cast<ClipAsset*>(made.get())) written.Fail(fmt::format("{} is no kind of clip", track.ClipType().name));
  clip.asset.reset(static_cast<ClipAsset*>(made.release()));
  Reflected(*clip.asset).Read(ClipSettings(written), {});
  return clip;
}

std::unique_ptr<TrackAsset> ReadTrack(const Data& written) {
  const Data& kind = written.At("track");
  const TypeInfo* type = Types::Find(kind.AsText());
  if (!type || !type->IsA(TypeOf<TrackAsset>())) kind.Fail(fmt::format("there is no kind of track '{}'", kind.text));
  std::unique_ptr<Object> made = type->Create();
  std::unique_ptr<TrackAsset> track(static_cast<TrackAsset*>(made.release()));
  Data fields = Data::OfMap();
  for (const Data& entry : written.Entries()) {
    if (entry.key != "track" && entry.key != "clips") fields.children.push_back(entry);
  }
  Reflected(*track).Read(fields, {});
  if (const Data* clips = written.Find("clips")) {
    // Clips come after the track's own fields, so ReadClip asks ClipType() of a track that is
    // already filled in.
    for (const Data& clip : clips->Items()) track->clips.push_back(ReadClip(*track, clip));
  }
  return track;
}

}  // namespace

OREHOLD_TYPE(ClipAsset, void);
OREHOLD_TYPE(TrackAsset, void);
OREHOLD_TYPE(TimelineAsset, Asset);

void TrackAsset::Describe(TypeBuilder<TrackAsset>& type) { type.Field("name", &TrackAsset::name); }

const TypeInfo& TrackAsset::BindingType() const { return TypeOf<Node>(); }

Playable& TrackAsset::CreateTrackMixer(PlayableGraph& graph, Node& /*owner*/, int /*inputCount*/) {
  return graph.CreateMixer();
}

void TimelineAsset::Describe(TypeBuilder<TimelineAsset>& type) {
  type.Field("duration", &TimelineAsset::duration).Field("tracks", &TimelineAsset::trackData);
}

void TimelineAsset::OnLoaded(const Data& /*document*/) {
  // Taken out of the asset, so the written form is not kept beside the tracks built from it.
  const Data written = std::exchange(trackData, {});
  if (!written.IsNull()) {
    for (const Data& track : written.Items()) tracks.push_back(ReadTrack(track));
  }
  // A written duration above 0 stands, even if clips run past it. Otherwise the latest end counts:
  // clips at 0 for 2 and at 1.5 for 3 give 4.5, and no clips give 0.
  if (duration > 0) return;
  for (const auto& track : tracks) {
    for (const TimelineClip& clip : track->clips) duration = std::max(duration, clip.End());
  }
}

}  // namespace orehold
