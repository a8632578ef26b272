/*
 * Advances the animations of a rig, track by track, and raises their events and completions. Each
 * track has a short list of playing entries, the last being current and the earlier ones fading
 * out beneath it, and a queue of entries that wait for the current one to reach an end. Entries
 * are pooled: Retire stamps them with the next frame, and NewEntry takes up those whose frame has
 * come. Listeners run in the middle of an update and may change the tracks, so the code looks the
 * track up again after each call.
 */
#include "engine/motion/AnimationState.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/motion/TimeSlack.h"

namespace orehold {
namespace {

// A time scale can be anything, as when a play is fitted into no time at all.
constexpr float kMostPlaysPerUpdate = 16;

// Limits one update to 16 plays, so an animation of 0.5 seconds moves at most 8, even with an
// infinite scale. A negative or NaN step counts as 0.
float StepOf(const TrackEntry& entry, float seconds) {
  const float step = seconds * entry.timeScale;
  return step > 0 ? std::min(step, entry.Duration() * kMostPlaysPerUpdate) : 0;
}

}  // namespace

OREHOLD_TYPE(TrackEntry, void);

void TrackEntry::Reuse(const SkeletonClip& newClip, bool looping) {
  RenewIdentity();
  complete.Clear();
  event.Clear();
  clip = &newClip;
  duration = newClip.duration;
  loop = looping;
  timeScale = 1;
  mixDuration = time = mixTime = 0;
  // Reads the clip and the duration, so both have to be set before it.
  AwaitEvent(0);
  completed = ended = shown = false;
  // Marks the entry as in use until Retire gives it a real frame.
  reusableFrom = std::numeric_limits<std::int64_t>::max();
}

AnimationState::Track& AnimationState::TrackAt(int index) {
  if (index < 0) throw std::out_of_range(fmt::format("there is no track {}", index));
  if (index >= std::ssize(tracks)) tracks.resize(static_cast<std::size_t>(index) + 1);
  return tracks[static_cast<std::size_t>(index)];
}

TrackEntry& AnimationState::NewEntry(std::string_view name, bool loop) {
  const SkeletonClip* clip = data->FindAnimation(name);
  if (!clip) throw std::invalid_argument(fmt::format("the rig '{}' has no animation '{}'", data->name, name));
  // An entry retired in frame 10 is free from frame 11. AdvanceCurrent depends on that delay: it
  // compares addresses to see whether its entry was replaced, and reuse within the frame could
  // make a new entry look like the old one.
  const auto idle = std::ranges::find_if(entries, [](const auto& old) { return old->reusableFrom <= Time::Frame(); });
  TrackEntry& entry = idle != entries.end() ? **idle : *entries.emplace_back(std::make_unique<TrackEntry>());
  entry.Reuse(*clip, loop);
  return entry;
}

template <class List>
void AnimationState::Retire(List& list, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) list[i]->reusableFrom = Time::Frame() + 1;
  list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
}

void AnimationState::Begin(Track& track, TrackEntry& entry) {
  if (TrackEntry* unseen = track.Current(); unseen && !unseen->shown) {
    // Brings the unseen current entry to the front, where Retire can drop it: [A, B, C] becomes
    // [C, A, B], then [A, B]. The new entry thus mixes from what was last on show.
    std::rotate(track.playing.begin(), track.playing.end() - 1, track.playing.end());
    Retire(track.playing, 1);
  }
  // Makes room by dropping the oldest, since push_back throws on a full list.
  if (track.playing.size() == kMostMixedEntries) Retire(track.playing, 1);
  track.playing.push_back(&entry);
}

Handle<TrackEntry> AnimationState::SetAnimation(int index, std::string_view name, bool loop) {
  Track& track = TrackAt(index);
  // Made before anything is retired, so an unknown name throws and leaves the track's entries as
  // they were.
  TrackEntry& entry = NewEntry(name, loop);
  Retire(track.waiting, track.waiting.size());
  Begin(track, entry);
  return entry;
}

Handle<TrackEntry> AnimationState::AddAnimation(int index, std::string_view name, bool loop) {
  if (!GetCurrent(index)) return SetAnimation(index, name, loop);
  return TrackAt(index).waiting.emplace_back(&NewEntry(name, loop));
}

Handle<TrackEntry> AnimationState::GetCurrent(int index) const {
  return index >= 0 && index < std::ssize(tracks) ? tracks[static_cast<std::size_t>(index)].Current() : nullptr;
}

void AnimationState::ClearTrack(int index) {
  Track& track = TrackAt(index);
  Retire(track.playing, track.playing.size());
  Retire(track.waiting, track.waiting.size());
}

void AnimationState::Cut() {
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    Track& track = tracks[i];
    TrackEntry* current = track.Current();
    if (!current) continue;
    current->shown = false;
    // An ended entry stays while others wait, because Update skips a track on which nothing plays
    // and would never start them.
    const bool over = current->ended && track.waiting.empty();
    Retire(track.playing, track.playing.size() - (over ? 0 : 1));
  }
}

void AnimationState::Update(float seconds) {
  // By index, because listeners may add tracks.
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    Track& track = tracks[i];
    if (track.playing.size() > 1) AdvanceMix(track, seconds);
    if (track.playing.empty()) continue;
    // Mostly a step on the way, which raises nothing: what the full step below would do, done at once.
    TrackEntry& entry = *track.playing.back();
    const float time = entry.time + StepOf(entry, seconds);
    if (entry.shown && !entry.ended && time + kTimeSlack < entry.nextStop) {
      entry.time = time;
      continue;
    }
    AdvanceCurrent(i, seconds);
  }
}

void AnimationState::AdvanceMix(Track& track, float seconds) {
  std::size_t hidden = 0;
  for (std::size_t i = 0; i < track.playing.size(); ++i) {
    TrackEntry& entry = *track.playing[i];
    entry.mixTime += seconds;
    // The last entry at full weight covers all before it: if B in [A, B, C] has reached 1, A is
    // retired. A mixDuration of 0 gives full weight at once.
    if (entry.Weight() >= 1) hidden = i;
    // The current entry only gets its mix time here; its play time is left to Update, which also
    // raises its events.
    if (&entry == track.Current()) break;
    const float time = entry.time + StepOf(entry, seconds);
    entry.time = entry.loop ? std::fmod(time, entry.Duration()) : std::min(time, entry.Duration());
  }
  Retire(track.playing, hidden);
}

void AnimationState::AdvanceCurrent(std::size_t index, float seconds) {
  TrackEntry& entry = *tracks[index].Current();
  // Looks the track up by index each time, as a listener that adds tracks can move them in memory.
  // The entry itself stays put, being held by pointer.
  const auto replaced = [&] { return tracks[index].Current() != &entry; };
  const std::vector<SkeletonClip::Marker>& events = entry.clip->events;
  entry.shown = true;
  if (!entry.ended) entry.time += StepOf(entry, seconds);

  // An entry that ended in an earlier update still counts as at its end, so one added to the queue
  // afterwards starts at the next update.
  bool atEnd = entry.ended;
  while (!entry.ended) {
    if (entry.nextEvent < events.size() && events[entry.nextEvent].time <= entry.time + kTimeSlack) {
      const std::size_t due = entry.nextEvent;
      // Moves on before the listeners run, so one that calls Update does not raise the same event
      // again.
      entry.AwaitEvent(due + 1);
      entry.event(entry, events[due].name);
      if (replaced()) return;
      continue;
    }
    if (entry.time + kTimeSlack < entry.Duration()) break;

    atEnd = entry.completed = true;
    entry.ended = !entry.loop;
    // A time of 2.5 in a loop of 1 second leaves 1.5 and goes round again. The slack can meet the
    // end slightly early, hence the floor at 0.
    entry.time = entry.loop ? std::max(entry.time - entry.Duration(), 0.0f) : entry.Duration();
    entry.AwaitEvent(0);
    entry.complete(entry);
    if (replaced()) return;
    // A waiting entry takes over at the first end, even if the step had time for more loops. It
    // starts from 0; the rest of the step is not passed on.
    if (!tracks[index].waiting.empty()) break;
  }

  Track& track = tracks[index];
  if (!atEnd || track.waiting.empty()) return;
  Begin(track, *track.waiting.front());
  track.waiting.erase(track.waiting.begin());
}

}  // namespace orehold
