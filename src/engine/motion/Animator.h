#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/AnimationClip.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Component.h"

namespace orehold {

class Animator;

/// Where a layer of an animator stands.
struct AnimatorStateInfo {
  /// Of the layer's name and the state's, joined by a dot.
  int fullPathHash = 0;
  int shortNameHash = 0;
  int tagHash = 0;
  /// Plays of the state so far: 1.5 is halfway through the second.
  float normalizedTime = 0;
  /// Seconds of one play.
  float length = 1;
  bool loop = false;

  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;
};

/// Logic that rides on states of an animator, made anew for each animator from the controller's description.
class StateMachineBehaviour : public Object {
 public:
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

struct AnimatorControllerParameter {
  enum class Type { Float, Int, Bool, Trigger };

  static void Describe(TypeBuilder<AnimatorControllerParameter>& type);

  std::string name;
  Type type = Type::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };

  static void Describe(TypeBuilder<AnimatorCondition>& type);

  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  static void Describe(TypeBuilder<AnimatorTransition>& type);

  /// A state's name, or "Any" for every state.
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  /// Waits until the state has played that many times, in plays.
  bool hasExitTime = false;
  float exitTime = 1;
};

struct AnimatorStateDescription {
  static void Describe(TypeBuilder<AnimatorStateDescription>& type);

  std::string name;
  std::string tag;
  /// Seconds of one play; the clip's duration when a clip is named.
  float length = 1;
  bool loop = true;
  /// Played on the node's Animation, where it has one.
  std::string clip;
  float speed = 1;
  /// Each a map with the class under "type" and its fields.
  std::vector<Data> behaviours;
};

struct AnimatorLayer {
  static void Describe(TypeBuilder<AnimatorLayer>& type);

  std::string name = "Base Layer";
  std::vector<AnimatorStateDescription> states;
  /// The first state when empty.
  std::string defaultState;
  std::vector<AnimatorTransition> transitions;
};

/// States, the ways between them and the parameters that choose the way.
class AnimatorController : public Asset {
 public:
  static void Describe(TypeBuilder<AnimatorController>& type);
  void OnLoaded(const Data& document) override;

  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorLayer> layers;
};

/// Runs a controller on its node: it moves between states as the parameters say, and tells the behaviours of each
/// state when it is entered, each frame while it plays, and when it is left.
class Animator : public Component {
 public:
  struct Parameter {
    std::string name;
    AnimatorControllerParameter::Type type;
    int nameHash;
  };

  static void Describe(TypeBuilder<Animator>& type);
  /// A name's hash, the same in every run.
  static int StringToHash(std::string_view name);

  const std::vector<Parameter>& parameters() const { return parameterList; }
  float GetFloat(std::string_view name) const;
  float GetFloat(int nameHash) const;
  int GetInteger(std::string_view name) const;
  int GetInteger(int nameHash) const;
  bool GetBool(std::string_view name) const;
  bool GetBool(int nameHash) const;
  // Throw for a parameter that the controller lacks.
  void SetFloat(std::string_view name, float value);
  void SetFloat(int nameHash, float value);
  void SetInteger(std::string_view name, int value);
  void SetInteger(int nameHash, int value);
  void SetBool(std::string_view name, bool value);
  void SetBool(int nameHash, bool value);
  void SetTrigger(std::string_view name);
  /// Goes to the state at once, from its start.
  void Play(std::string_view state, int layer = 0);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  int LayerCount() const { return static_cast<int>(layers.size()); }

  Handle<AnimatorController> controller;
  float speed = 1;

 private:
  struct Value {
    AnimatorControllerParameter::Type type;
    float number = 0;
  };
  struct LiveState {
    const AnimatorStateDescription* description = nullptr;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
  };
  struct LiveLayer {
    const AnimatorLayer* description = nullptr;
    std::vector<LiveState> states;
    int current = -1;
    float time = 0;
  };

  void OnEnable() override;
  void Animate() override;

  void Build();
  Value& At(int nameHash);
  const Value& At(int nameHash) const;
  bool Holds(const AnimatorTransition& transition, const LiveLayer& layer);
  void Enter(int layerIndex, int state);
  AnimatorStateInfo InfoOf(const LiveLayer& layer) const;

  std::vector<Parameter> parameterList;
  std::vector<std::pair<int, Value>> values;
  std::vector<LiveLayer> layers;
  Handle<AnimatorController> built;
};

}  // namespace orehold
