/*
 * Drives one clip on a node. Starting a clip binds each of its tracks to the node; every frame
 * then moves the time on, calls the events that have fallen due and applies the tracks at the new
 * time. Every start goes through Stop, so what the last clip changed is put back before the next
 * one is bound. Called operations and applied values may themselves start or stop a clip, so the
 * frame's work compares the run counter and gives up once it has moved.
 */
#include "engine/motion/Animation.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/motion/TimeSlack.h"

namespace orehold {

OREHOLD_TYPE(Animation, Component);

void Animation::Describe(TypeBuilder<Animation>& type) {
  type.Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playOnEnable", &Animation::playOnEnable)
      .Field("speed", &Animation::speed)
      .Method("Play", static_cast<void (Animation::*)()>(&Animation::Play))
      .Method("PlayClip", static_cast<void (Animation::*)(std::string_view)>(&Animation::Play))
      .Method("Stop", &Animation::Stop);
}

Handle<AnimationClip> Animation::DefaultClip() const { return clip || clips.empty() ? clip : clips.front().second; }

Handle<AnimationClip> Animation::GetClip(std::string_view name) const {
  for (const auto& [key, named] : clips) {
    if (key == name) return named;
  }
  return {};
}

void Animation::Play() {
  if (!DefaultClip()) throw std::logic_error(LogName() + " has no clip");
  Begin(DefaultClip());
}

void Animation::Play(std::string_view name) {
  if (!GetClip(name)) throw std::invalid_argument(fmt::format("{} has no clip '{}'", LogName(), name));
  Begin(GetClip(name));
}

void Animation::OnEnable() {
  if (playOnEnable && clip && !playing) Begin(clip);
}

void Animation::Stop() {
  playing = false;
  ++run;
  // Each binding leaves the list before it is restored, so a Stop set off by the restoring finds
  // only the rest and restores none twice.
  while (!bindings.empty()) {
    const ClipBinding last = bindings.back();
    bindings.pop_back();
    last.Restore(GetNode());
  }
}

void Animation::Begin(Handle<AnimationClip> next) {
  Stop();
  for (const AnimationClip::Track& track : next->tracks) bindings.emplace_back(track, GetNode());
  current = next;
  time = 0;
  nextEvent = 0;
  playing = true;
  Sample();
}

void Animation::Sample() {
  const unsigned thisRun = run;
  Node& root = GetNode();
  // The run is compared before the index is used, since an Apply that restarts the clip refills
  // the bindings.
  for (std::size_t i = 0; run == thisRun && i < bindings.size(); ++i) bindings[i].Apply(time, root);
}

void Animation::Animate() {
  if (!playing) return;
  const unsigned thisRun = run;
  const AnimationClip& played = *current;
  // A negative speed stands still instead of running back, because nextEvent only walks forward
  // within a play.
  time += std::max(Time::Delta() * speed, 0.0f);

  while (true) {
    // With a looping clip of 1 second, a time of 1.2 calls the events up to the end, wraps to 0.2,
    // then calls those up to 0.2, all in one frame.
    while (nextEvent < played.events.size() && played.events[nextEvent].time <= time + kTimeSlack) {
      Call(played.events[nextEvent++]);
      if (run != thisRun) return;
    }
    if (time + kTimeSlack < played.Length()) break;
    // The bindings are kept at the end, so the Sample below shows the last pose and a later Stop
    // can still restore.
    if (!played.loop) {
      time = played.Length();
      playing = false;
      break;
    }
    time -= played.Length();
    nextEvent = 0;
  }
  Sample();
}

void Animation::Call(const AnimationClip::Call& call) {
  bool heard = false;
  // By index, because an operation may add components.
  for (std::size_t i = 0; i < GetNode().Components().size(); ++i) {
    Component& component = *GetNode().Components()[i];
    if (!component.Type().FindMethod(call.operation)) continue;
    heard = true;
    Guarded(component.Self(), [&] { Reflected(component).Call(call.operation, call.text); });
  }
  if (!heard) LogError(fmt::format("nothing on {} has the operation '{}'", GetNode().Path(), call.operation));
}

}  // namespace orehold
