/*
 * Runs the state machines of a controller, one current state per layer. Build makes live layers
 * and parameter values from the loaded description and enters each layer's first state. Every
 * frame then moves a layer's time on, takes at most one transition whose conditions hold, and
 * updates the behaviours of the state it ends up in. All changes of state go through Enter, which
 * tells the behaviours and starts the state's clip on the node's Animation. OnLoaded checks the
 * names and types beforehand, so the running code looks them up without testing again.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/motion/Animation.h"

namespace orehold {
namespace {

// Stands in a transition's "from" for whatever state is current. OnLoaded does not look it up
// among the states there, but a "to" must name a real state.
constexpr std::string_view kAnyState = "Any";

}  // namespace

OREHOLD_ENUM(AnimatorControllerParameter::Type, Float, Int, Bool, Trigger);
OREHOLD_ENUM(AnimatorCondition::Mode, If, IfNot, Greater, Less, Equals, NotEqual);
OREHOLD_TYPE(StateMachineBehaviour, void);
OREHOLD_TYPE(AnimatorController, Asset);
OREHOLD_TYPE(Animator, Component);

// Takes the bare name or the one with its layer: a state "Run" in the layer "Base" answers to
// "Run" and to "Base.Run".
bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int hash = Animator::StringToHash(name);
  return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

void AnimatorControllerParameter::Describe(TypeBuilder<AnimatorControllerParameter>& type) {
  type.Field("name", &AnimatorControllerParameter::name)
      .Field("type", &AnimatorControllerParameter::type)
      .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
      .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
      .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& type) {
  type.Field("parameter", &AnimatorCondition::parameter)
      .Field("mode", &AnimatorCondition::mode)
      .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
  type.Field("from", &AnimatorTransition::from)
      .Field("to", &AnimatorTransition::to)
      .Field("conditions", &AnimatorTransition::conditions)
      .Field("hasExitTime", &AnimatorTransition::hasExitTime)
      .Field("exitTime", &AnimatorTransition::exitTime);
}

void AnimatorStateDescription::Describe(TypeBuilder<AnimatorStateDescription>& type) {
  type.Field("name", &AnimatorStateDescription::name)
      .Field("tag", &AnimatorStateDescription::tag)
      .Field("length", &AnimatorStateDescription::length)
      .Field("loop", &AnimatorStateDescription::loop)
      .Field("clip", &AnimatorStateDescription::clip)
      .Field("speed", &AnimatorStateDescription::speed)
      .Field("behaviours", &AnimatorStateDescription::behaviours);
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
  type.Field("name", &AnimatorLayer::name)
      .Field("states", &AnimatorLayer::states)
      .Field("defaultState", &AnimatorLayer::defaultState)
      .Field("transitions", &AnimatorLayer::transitions);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
  type.Field("parameters", &AnimatorController::parameters).Field("layers", &AnimatorController::layers);
}

void AnimatorController::OnLoaded(const Data& document) {
  for (const AnimatorLayer& layer : layers) {
    const auto named = [&](std::string_view name) {
      return std::ranges::any_of(layer.states, [&](const auto& state) { return state.name == name; });
    };
    // Needed because Build falls back to state 0, which has to exist.
    if (layer.states.empty()) document.Fail("the layer '" + layer.name + "' has no state");
    // An empty default is allowed and means the first state in the list.
    if (!layer.defaultState.empty() && !named(layer.defaultState)) {
      document.Fail("the layer '" + layer.name + "' has no state '" + layer.defaultState + "'");
    }
    for (const AnimatorTransition& transition : layer.transitions) {
      if (!named(transition.to) || (transition.from != kAnyState && !named(transition.from))) {
        document.Fail("a transition of '" + layer.name + "' leads from or to a state that it lacks");
      }
      for (const AnimatorCondition& condition : transition.conditions) {
        if (std::ranges::none_of(parameters, [&](const auto& p) { return p.name == condition.parameter; })) {
          document.Fail("no parameter is called '" + condition.parameter + "'");
        }
      }
    }
    for (const AnimatorStateDescription& state : layer.states) {
      for (const Data& behaviour : state.behaviours) {
        const Data* type = behaviour.Find("type");
        const TypeInfo* found = type ? Types::Find(type->AsText()) : nullptr;
        // Build casts the created object to StateMachineBehaviour without a check of its own, so
        // other types must be refused here.
        if (!found || !found->IsA(TypeOf<StateMachineBehaviour>())) behaviour.Fail("expected the type of a behaviour");
      }
    }
  }
}

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Field("controller", &Animator::controller).Field("speed", &Animator::speed);
}

// Mixes in one byte at a time, so the order and the case of the letters count. The arithmetic is
// unsigned because it is meant to wrap, and the cast of each byte gives the same hash whether char
// is signed or not. Different names can share a hash; a look-up then finds the first.
int Animator::StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(hash);
}

void Animator::OnEnable() {
  // Enabling again with the same controller keeps the states, times and parameters; only a
  // different controller starts afresh.
  if (built != controller) Build();
}

// Drops the former layers without calling OnStateExit. With no controller it leaves both lists
// empty, so Animate does nothing and a look-up of a parameter throws.
void Animator::Build() {
  built = controller;
  parameterList.clear();
  values.clear();
  layers.clear();
  if (!controller) return;
  for (const AnimatorControllerParameter& parameter : controller->parameters) {
    const int hash = StringToHash(parameter.name);
    parameterList.push_back({parameter.name, parameter.type, hash});
    // Every type is kept as one float: an Int of 3 becomes 3.0, and true becomes 1. A Trigger
    // starts from defaultBool, like a Bool.
    const float initial = parameter.type == AnimatorControllerParameter::Type::Float ? parameter.defaultFloat
                          : parameter.type == AnimatorControllerParameter::Type::Int
                              ? static_cast<float>(parameter.defaultInt)
                              : static_cast<float>(parameter.defaultBool);
    values.emplace_back(hash, Value{parameter.type, initial});
  }
  for (const AnimatorLayer& description : controller->layers) {
    LiveLayer& layer = layers.emplace_back();
    // Points into the controller, as the live states do below, so its lists must not change while
    // this Animator is built from it.
    layer.description = &description;
    for (const AnimatorStateDescription& state : description.states) {
      LiveState& live = layer.states.emplace_back();
      live.description = &state;
      for (const Data& behaviour : state.behaviours) {
        std::unique_ptr<Object> made = Types::Find(behaviour.At("type").AsText())->Create();
        // Works on a copy without "type", which names the class and is not one of the behaviour's
        // fields. The shared controller keeps its data whole for other Animators.
        Data fields = behaviour;
        fields.Erase("type");
        Reflected(*made).Read(fields, {&GetNode()});
        live.behaviours.emplace_back(static_cast<StateMachineBehaviour*>(made.release()));
      }
    }
  }
  // Enters only once all layers exist: OnStateEnter may ask about other layers, and adding layers
  // could move the one that Enter is working on.
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const AnimatorLayer& description = *layers[i].description;
    const auto first = std::ranges::find(description.states, description.defaultState, &AnimatorStateDescription::name);
    Enter(static_cast<int>(i),
          first == description.states.end() ? 0 : static_cast<int>(first - description.states.begin()));
  }
}

// Shares the const search. Casting const away is allowed because this overload is only reached
// through a non-const Animator.
Animator::Value& Animator::At(int nameHash) { return const_cast<Value&>(std::as_const(*this).At(nameHash)); }

const Animator::Value& Animator::At(int nameHash) const {
  const auto found = std::ranges::find(values, nameHash, &std::pair<int, Value>::first);
  // Reached for an unknown name or hash, and for every name while there is no controller.
  if (found == values.end()) throw std::invalid_argument(LogName() + " has no such parameter");
  return found->second;
}

float Animator::GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
float Animator::GetFloat(int nameHash) const { return At(nameHash).number; }
int Animator::GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
// The parameter's type is not checked, so a Float of 2.7 reads as 2: the fraction is cut off, not
// rounded.
int Animator::GetInteger(int nameHash) const { return static_cast<int>(At(nameHash).number); }
bool Animator::GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
bool Animator::GetBool(int nameHash) const { return At(nameHash).number != 0; }
void Animator::SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
void Animator::SetFloat(int nameHash, float value) { At(nameHash).number = value; }
void Animator::SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
// A float holds every whole number exactly only up to 16777216; larger ones may be rounded.
void Animator::SetInteger(int nameHash, int value) { At(nameHash).number = static_cast<float>(value); }
void Animator::SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
void Animator::SetBool(int nameHash, bool value) { At(nameHash).number = value ? 1.f : 0.f; }
// Stays set through frames in which no transition that tests it is taken; Holds puts it back to 0
// when one is.
void Animator::SetTrigger(std::string_view name) { At(StringToHash(name)).number = 1; }

void Animator::Play(std::string_view state, int layer) {
  // Lets Play work before the first OnEnable, or right after the controller was changed.
  if (built != controller) Build();
  // A layer out of range throws; a negative one turns into a huge index and throws too.
  const AnimatorLayer& description = *layers.at(static_cast<std::size_t>(layer)).description;
  const auto found = std::ranges::find(description.states, state, &AnimatorStateDescription::name);
  if (found == description.states.end())
    throw std::invalid_argument(LogName() + " has no state '" + std::string(state) + "'");
  // Playing the state that is already current restarts it, with its exit and enter calls.
  Enter(layer, static_cast<int>(found - description.states.begin()));
}

AnimatorStateInfo Animator::InfoOf(const LiveLayer& layer) const {
  AnimatorStateInfo info;
  // A layer that has entered no state yet reports the default info.
  if (layer.current < 0) return info;
  const AnimatorStateDescription& state = *layer.states[static_cast<std::size_t>(layer.current)].description;
  info.fullPathHash = StringToHash(layer.description->name + "." + state.name);
  info.shortNameHash = StringToHash(state.name);
  info.tagHash = StringToHash(state.tag);
  info.loop = state.loop;
  info.length = state.length;
  // The clip's real length replaces the written one, provided that the node's Animation knows the
  // clip by that name.
  if (const Handle<Animation> animation = GetNode().GetComponent<Animation>(); animation && !state.clip.empty()) {
    if (const Handle<AnimationClip> clip = animation->GetClip(state.clip)) info.length = clip->Length();
  }
  // Counts plays: 5 seconds into a length of 2 give 2.5 for a loop, and 1 for a state that does
  // not loop. A length of 0 gives 0, so an exit time above 0 is never reached there.
  const float plays = info.length > 0 ? layer.time / info.length : 0;
  info.normalizedTime = state.loop ? plays : std::min(plays, 1.f);
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  return InfoOf(layers.at(static_cast<std::size_t>(layer)));
}

// Not a mere question: when it returns true it has already reset the triggers involved, so the
// caller must take the transition. One without conditions or exit time holds at once.
bool Animator::Holds(const AnimatorTransition& transition, const LiveLayer& layer) {
  // The exit time is in plays, so 0.75 of a state 2 seconds long is 1.5 seconds in. Loops do not
  // wrap the count, so once passed it stays passed until the state is entered anew.
  if (transition.hasExitTime && InfoOf(layer).normalizedTime < transition.exitTime) return false;
  for (const AnimatorCondition& condition : transition.conditions) {
    const Value& value = At(StringToHash(condition.parameter));
    const bool holds = [&] {
      switch (condition.mode) {
        case AnimatorCondition::Mode::If:
          return value.number != 0;
        case AnimatorCondition::Mode::IfNot:
          return value.number == 0;
        case AnimatorCondition::Mode::Greater:
          return value.number > condition.threshold;
        case AnimatorCondition::Mode::Less:
          return value.number < condition.threshold;
        case AnimatorCondition::Mode::Equals:
          return value.number == condition.threshold;
        case AnimatorCondition::Mode::NotEqual:
          return value.number != condition.threshold;
      }
      return false;
    }();
    // Leaves before any trigger is touched, so a trigger whose transition fails on another
    // condition remains set for a later one.
    if (!holds) return false;
  }
  // A trigger is spent by the way that it opens.
  for (const AnimatorCondition& condition : transition.conditions) {
    Value& value = At(StringToHash(condition.parameter));
    if (value.type == AnimatorControllerParameter::Type::Trigger) value.number = 0;
  }
  return true;
}

void Animator::Enter(int layerIndex, int state) {
  LiveLayer& layer = layers[static_cast<std::size_t>(layerIndex)];
  // Nothing is left on the layer's first entry, when current is still negative.
  if (layer.current >= 0) {
    // Taken before current and time change, so the behaviours hear how far the old state had got.
    const AnimatorStateInfo leaving = InfoOf(layer);
    for (const auto& behaviour : layer.states[static_cast<std::size_t>(layer.current)].behaviours) {
      Guarded(Self(), [&] { behaviour->OnStateExit(*this, leaving, layerIndex); });
    }
  }
  layer.current = state;
  layer.time = 0;
  const AnimatorStateDescription& description = *layer.states[static_cast<std::size_t>(state)].description;
  // Without an Animation or a clip name the state still runs, timed by its written length.
  // Otherwise the clip starts from its beginning, even if it was already playing.
  if (const Handle<Animation> animation = GetNode().GetComponent<Animation>(); animation && !description.clip.empty()) {
    animation->Play(description.clip);
  }
  const AnimatorStateInfo entered = InfoOf(layer);
  for (const auto& behaviour : layer.states[static_cast<std::size_t>(state)].behaviours) {
    Guarded(Self(), [&] { behaviour->OnStateEnter(*this, entered, layerIndex); });
  }
}

void Animator::Animate() {
  if (built != controller) Build();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    LiveLayer& layer = layers[i];
    if (layer.current < 0) continue;
    // Both speeds multiply, so 2 and 0.5 cancel out. They move only this layer's time; the
    // Animation advances its clip by its own speed.
    layer.time += Time::Delta() * speed * layer.states[static_cast<std::size_t>(layer.current)].description->speed;
    const std::string& current = layer.states[static_cast<std::size_t>(layer.current)].description->name;
    // Tried in written order: the first that holds wins, and the break limits a layer to one
    // change per frame.
    for (const AnimatorTransition& transition : layer.description->transitions) {
      if (transition.from != current && transition.from != kAnyState) continue;
      // Without this, a transition from any state would enter its target again in every frame in
      // which its conditions hold.
      if (transition.from == kAnyState && transition.to == current) continue;
      if (!Holds(transition, layer)) continue;
      const auto& states = layer.description->states;
      Enter(
          static_cast<int>(i),
          static_cast<int>(std::ranges::find(states, transition.to, &AnimatorStateDescription::name) - states.begin()));
      break;
    }
    // Read after the transitions, so a state entered in this frame gets its first OnStateUpdate at
    // once, at a normalized time of 0.
    const AnimatorStateInfo info = InfoOf(layer);
    for (const auto& behaviour : layer.states[static_cast<std::size_t>(layer.current)].behaviours) {
      Guarded(Self(), [&] { behaviour->OnStateUpdate(*this, info, static_cast<int>(i)); });
    }
  }
}

}  // namespace orehold
