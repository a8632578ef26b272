#pragma once

#include <optional>

#include "engine/motion/AnimationClip.h"
#include "engine/scene/Node.h"

namespace orehold {

/// One track of a clip, tied to what it changes.
class ClipBinding {
 public:
  /// Nothing for a type that is not made of numbers, and so has no values between its keys.
  static std::optional<Vec4> ReadNumbers(const std::type_info& type, const Data& value);

  /// Throws a ContentError when `root` has no such node or component.
  ClipBinding(const AnimationClip::Track& track, Node& root);

  /// `root` is the node that it was bound below, which holds the clip's player and so outlives it.
  void Apply(float time, Node& root);
  /// Puts back the numbers that it found, unless something else has set others since.
  void Restore(Node& root) const;

 private:
  using Property = AnimationClip::Property;

  void BindField(Component& owner, std::string_view name);
  bool BindFirst(std::string_view name);
  void BindAlpha();
  /// What it changes, or null when that is gone. The root is reached without its handle, as it outlives the binding.
  Node* Target(Node& root) const {
    Node* target = isRoot ? &root : node.Get();
    return target && (!field || component) ? target : nullptr;
  }
  int Axis() const { return track->property == Property::Y || track->property == Property::ScaleY ? 1 : 0; }
  Vec4 ValueAt(float time) const;
  /// The same as ValueAt, without working it out again while the track holds its last keys from the same rest.
  Vec4 HeldValueAt(float time);
  Vec4 Read(const Node& target) const;
  void Write(Node& target, Vec4 numbers) const;
  void ApplyStep(std::size_t index);

  const AnimationClip::Track* track;
  Handle<Node> node;
  bool isRoot;
  Handle<Component> component;
  void* field = nullptr;
  const ValueOps* ops = nullptr;
  /// The length of a pixel in the space that the node moves in.
  float pixel = 1;
  Vec4 rest;
  std::optional<Vec4> written;
  std::optional<std::size_t> step;
  /// Whether writing the value runs hooks, which may stop the clip.
  bool switches = false;
  /// From this time on, every curve that the value is made of gives its last key.
  float settledAt = 0;
  /// The value while settled, for the rest it was worked out from.
  struct Held {
    Vec4 rest, value;
  };
  std::optional<Held> held;
  /// The last turn worked out for an angle, and the key it was worked out for: a held pose asks the same again.
  mutable float turnKey = 0;
  mutable std::optional<Quat> turn;
};

}  // namespace orehold
