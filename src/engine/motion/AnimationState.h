#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/motion/SkeletonData.h"

namespace orehold {

/// One playing of an animation on a track. Once replaced it raises nothing more, and from the next frame on its
/// handle may be absent: test a handle that was kept before using it.
class TrackEntry final : public Object {
 public:
  const SkeletonClip& Clip() const { return *clip; }
  const std::string& Name() const { return clip->name; }
  /// The seconds of one play, whatever the time scale.
  float Duration() const { return duration; }
  /// The seconds into the present play.
  float TrackTime() const { return time; }
  /// Whether it has reached its end at least once.
  bool IsComplete() const { return completed; }

 private:
  // What a step reads, first and together.
  float time = 0;
  /// The time of its next event, or of its end when no event is left in this play. No event comes after the end.
  float nextStop = 0;
  float duration = 0;

 public:
  float timeScale = 1;
  bool loop = false;

 private:
  /// It stands at its last pose.
  bool ended = false;
  /// It has been on show, so what replaces it has something to mix from.
  bool shown = false;
  bool completed = false;

 public:
  /// The seconds over which it takes over from what played before.
  float mixDuration = 0;

  /// Raised at the end of every play, also of each loop.
  Signal<TrackEntry&> complete;
  /// Raised for each of the animation's events, with its name.
  Signal<TrackEntry&, std::string_view> event;

 private:
  friend class AnimationState;
  friend class SkeletonPose;

  void Reuse(const SkeletonClip& newClip, bool looping);
  float Weight() const { return mixTime < mixDuration ? mixTime / mixDuration : 1; }
  /// Waits for the event of that index in this play, or for the end where there is none.
  void AwaitEvent(std::size_t index) {
    nextEvent = index;
    nextStop = index < clip->events.size() ? clip->events[index].time : duration;
  }

  const SkeletonClip* clip = nullptr;
  float mixTime = 0;
  std::size_t nextEvent = 0;
  std::int64_t reusableFrom = 0;
};

/// What a rig is playing. Higher tracks override what they key. Listeners may do anything to it.
class AnimationState {
 public:
  explicit AnimationState(Handle<SkeletonData> data) : data(data) {}

  const SkeletonData& Skeleton() const { return *data; }

  /// Replaces what plays and waits on the track. Throws for an animation that the rig lacks.
  Handle<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  /// Starts when the one before it reaches the end of a play, or at once on an empty track.
  Handle<TrackEntry> AddAnimation(int track, std::string_view name, bool loop);
  /// Absent for an empty track.
  Handle<TrackEntry> GetCurrent(int track) const;
  void ClearTrack(int track);

  /// Moves time on and raises what falls due.
  void Update(float seconds);
  /// For a rig that leaves the stage: drops what has ended, and lets nothing mix from what remains.
  void Cut();

 private:
  friend class SkeletonPose;

  /// At most this many entries play on a track at once: the current one, mixing from those before it.
  static constexpr std::size_t kMostMixedEntries = 4;

  /// The entries that play on a track, held in it, so that a step reaches the current one without a look-up more.
  class Playing {
   public:
    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    TrackEntry* front() const { return entries.front(); }
    TrackEntry* back() const { return entries.at(count - 1); }
    TrackEntry* operator[](std::size_t i) const { return entries.at(i); }
    TrackEntry* const* data() const { return entries.data(); }
    TrackEntry* const* begin() const { return entries.data(); }
    TrackEntry* const* end() const { return entries.data() + count; }
    TrackEntry** begin() { return entries.data(); }
    TrackEntry** end() { return entries.data() + count; }

    /// Throws when full.
    void push_back(TrackEntry* entry) { entries.at(count++) = entry; }
    /// Only from the first on.
    void erase(TrackEntry** first, TrackEntry** last) {
      count = static_cast<std::size_t>(std::copy(last, end(), first) - begin());
    }

   private:
    std::array<TrackEntry*, kMostMixedEntries> entries{};
    std::size_t count = 0;
  };

  struct Track {
    TrackEntry* Current() const { return playing.empty() ? nullptr : playing.back(); }

    /// The current entry, after those that it is still mixing from.
    Playing playing;
    std::vector<TrackEntry*> waiting;
  };

  /// Track 0, on which nearly everything plays, held in place so that a step reaches it without a look-up; and those
  /// above it.
  class Tracks {
   public:
    std::size_t size() const { return 1 + higher.size(); }
    Track& operator[](std::size_t index) { return index == 0 ? lowest : higher.at(index - 1); }
    const Track& operator[](std::size_t index) const { return index == 0 ? lowest : higher.at(index - 1); }
    /// Grows to that many tracks.
    void resize(std::size_t count) { higher.resize(count - 1); }

   private:
    Track lowest;
    std::vector<Track> higher;
  };

  Track& TrackAt(int index);
  TrackEntry& NewEntry(std::string_view name, bool loop);
  static void Begin(Track& track, TrackEntry& entry);
  template <class List>
  static void Retire(List& list, std::size_t count);
  static void AdvanceMix(Track& track, float seconds);
  void AdvanceCurrent(std::size_t track, float seconds);

  Handle<SkeletonData> data;
  Tracks tracks;
  std::vector<std::unique_ptr<TrackEntry>> entries;
};

}  // namespace orehold
