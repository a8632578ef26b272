#pragma once

#include <deque>
#include <string>

#include "engine/scene/Node.h"

namespace orehold {

/// Lets code listen for the named events that the animations of its node raise.
class AnimationEventManager : public Component {
 public:
  using Action = Callback<>;

  static void Describe(TypeBuilder<AnimationEventManager>& type);

  virtual void AddGeneralEvent(std::string_view eventName, Action action) = 0;
  virtual void RemoveEvent(std::string_view eventName, const Action& action) = 0;
  /// Heard by the next event of that name only.
  virtual void AddOnceEvent(std::string_view eventName, Action action) = 0;
  /// What an animation clip calls, with the event's text.
  virtual void AnimationStringEvent(std::string_view name) = 0;
};

/// Hands the events of its node's animation clips to the listeners of each name, those that listen once first.
class AnimatorEventManager : public AnimationEventManager {
 public:
  struct EventCell {
    bool IsEventMatch(std::string_view name) const { return name == eventName; }
    /// The once-only listeners are dropped as they are called.
    void OnEvent();

    std::string eventName;
    Signal<> onceEvent;
    Signal<> generalEvent;
  };

  void AddGeneralEvent(std::string_view eventName, Action action) override;
  void RemoveEvent(std::string_view eventName, const Action& action) override;
  void AddOnceEvent(std::string_view eventName, Action action) override;
  /// Ignored while the component is disabled.
  void AnimationStringEvent(std::string_view name) override;

  EventCell* FindeEventCell(std::string_view eventName);
  const std::deque<EventCell>& Cells() const { return eventList; }

 private:
  EventCell& CellOf(std::string_view eventName);

  /// One for each name, in order of first use; never removed, and never moved by another's arrival.
  std::deque<EventCell> eventList;
};

}  // namespace orehold
