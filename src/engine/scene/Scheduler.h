#pragma once

#include <list>

#include "engine/scene/Component.h"

namespace orehold {

/// Runs the components' sequences and invocations when they fall due.
class Scheduler : public Object {
 public:
  Scheduler();

  SequenceId Start(Component& owner, Sequence sequence);
  void Stop(SequenceId id);
  /// A `period` of 0 calls once.
  void Invoke(Component& owner, float delay, float period, Callback<> callback);
  void CancelInvokes(const Component& owner);

 private:
  struct Job {
    Handle<Component> owner;
    double dueTime = 0;
    std::int64_t earliestFrame = 0;
    bool finished = false;

    bool IsDue() const;
    void WaitUntil(double time);
  };

  struct RunningSequence : Job {
    SequenceId id;
    std::uint32_t epoch = 0;
    Sequence sequence;

    bool IsOver() const { return finished || !owner || owner->sequenceEpoch != epoch; }
  };

  struct Invocation : Job {
    float period = 0;
    Callback<> callback;
  };

  void Tick();
  static void Resume(RunningSequence& running);

  // Lists, because a job may start others while it runs.
  std::list<RunningSequence> sequences;
  std::list<Invocation> invocations;
  std::uint64_t lastId = 0;
};

}  // namespace orehold
