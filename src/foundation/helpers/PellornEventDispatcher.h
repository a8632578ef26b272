#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/motion/Animator.h"

namespace orehold {

/// Hears the states of an animator whose states carry a PellornEventDispatcher.
class IPellornEventListener {
 public:
  virtual ~IPellornEventListener() = default;
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) = 0;
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) = 0;
  /// Once each time the state begins another play.
  virtual void OnStateLoop(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

/// The listeners of each animator. A listener that is an Object falls silent once it is destroyed.
namespace PellornEventManager {

struct Listener {
  IPellornEventListener* listener;
  AnyHandle owner;
};

/// Once for each listener; nothing for an absent animator.
void AddListener(Handle<Animator> animator, IPellornEventListener& listener);
void RemoveListener(Handle<Animator> animator, IPellornEventListener& listener);
/// Null when the animator has none.
const std::vector<Listener>* GetListeners(Handle<Animator> animator);

}  // namespace PellornEventManager

/// Rides on animation states: tells the animator's listeners when a state is entered, left and played again, and sets
/// the parameters it names back to zero when a state is entered, unless a listener has changed them meanwhile. A
/// state tagged "Ignore" is passed over.
class PellornEventDispatcher : public StateMachineBehaviour {
 public:
  static void Describe(TypeBuilder<PellornEventDispatcher>& type);

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

  std::vector<std::string> resetParams;

 private:
  template <class Call>
  void Tell(Animator& animator, Call call);

  AnimatorStateInfo lastStateInfo;
  int lastLoopCount = 0;
  std::vector<Animator::Parameter> parameters;
  bool parametersRead = false;
  std::map<int, int> tempIntMap;
  std::map<int, float> tempFloatMap;
  std::map<int, bool> tempBoolMap;
  const std::vector<PellornEventManager::Listener>* eventListenerList = nullptr;
};

}  // namespace orehold
