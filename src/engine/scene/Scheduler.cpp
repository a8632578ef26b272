/*
 * Runs coroutines and timed callbacks for components, from one Tick in the Sequences phase. A
 * waiting job has a due time and an earliest frame, and runs when both have been reached. Stopping
 * or cancelling only marks a job; Tick drops what is over after both its passes, so nothing leaves
 * a list while it is being walked.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace orehold {
namespace {

// Frame times do not add up exactly, and a wait of whole frames must not slip to the next one.
constexpr double kTimeSlack = 1e-6;

}  // namespace

Scheduler::Scheduler() { Runtime::Current().On(Phase::Sequences).Add(Bind(this, &Scheduler::Tick)); }

bool Scheduler::Job::IsDue() const {
  return Time::Frame() >= earliestFrame && Time::PreciseNow() + kTimeSlack >= dueTime;
}

void Scheduler::Job::WaitUntil(double time) {
  dueTime = time;
  // This holds back even a wait of 0 seconds: the walk in Tick also reaches jobs added during it,
  // and would otherwise run them in the same frame.
  earliestFrame = Time::Frame() + 1;
}

SequenceId Scheduler::Start(Component& owner, Sequence sequence) {
  if (!owner.GetNode().IsActiveInHierarchy()) {
    LogError("a sequence cannot start on the inactive " + owner.LogName());
    return {};
  }
  RunningSequence& running = sequences.emplace_back();
  running.owner = owner;
  running.id = {++lastId};
  running.epoch = owner.sequenceEpoch;
  running.sequence = std::move(sequence);
  Resume(running);
  return running.id;
}

void Scheduler::Stop(SequenceId id) {
  for (RunningSequence& running : sequences) running.finished |= running.id.value == id.value;
}

void Scheduler::Invoke(Component& owner, float delay, float period, Callback<> callback) {
  Invocation& invocation = invocations.emplace_back();
  invocation.owner = owner;
  invocation.period = period;
  invocation.callback = std::move(callback);
  invocation.WaitUntil(Time::PreciseNow() + delay);
}

void Scheduler::CancelInvokes(const Component& owner) {
  for (Invocation& invocation : invocations) invocation.finished |= invocation.owner == &owner;
}

void Scheduler::Resume(RunningSequence& running) {
  const auto coroutine = running.sequence.coroutine;
  Guarded(running.owner, [&] { coroutine.resume(); });
  running.finished |= coroutine.done();
  running.WaitUntil(Time::PreciseNow() + coroutine.promise().seconds);
}

void Scheduler::Tick() {
  for (RunningSequence& running : sequences) {
    if (!running.IsOver() && running.IsDue()) Resume(running);
  }
  for (Invocation& invocation : invocations) {
    if (invocation.finished || !invocation.owner || !invocation.IsDue()) continue;
    // Decided before the callback runs, so that a CancelInvokes made inside it is not overwritten.
    invocation.finished = invocation.period <= 0;
    // Counting from the due time keeps the rhythm: due at 2.0 with a period of 0.5 and run at 2.1,
    // it is next due at 2.5, not 2.6. Run as late as 4.0, it is next due at 4.0, so missed calls
    // do not pile up.
    invocation.WaitUntil(std::max(invocation.dueTime + invocation.period, Time::PreciseNow()));
    Guarded(invocation.owner, invocation.callback);
  }
  sequences.remove_if([](const RunningSequence& running) { return running.IsOver(); });
  invocations.remove_if([](const Invocation& invocation) { return invocation.finished || !invocation.owner; });
}

}  // namespace orehold
