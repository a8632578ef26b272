#pragma once

#include <cstdint>
#include <optional>

#include "engine/motion/AnimationClip.h"
#include "engine/scene/Node.h"

namespace orehold {

/// One track of a clip, tied to what it changes.
class alignas(64) ClipBinding {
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
  /// The type of the field that it changes, worked out once, so that reading and writing looks nothing up.
  enum class Kind : std::uint8_t { None, Float, Int, Bool, Vec2, Vec3, Color };
  /// None for a type that is not made of numbers.
  static Kind KindOf(const std::type_info& type);

  void BindField(Component& owner, std::string_view name);
  bool BindFirst(std::string_view name);
  void BindAlpha();
  /// What it changes, or null when that is gone. The root is reached without its handle, as it outlives the binding.
  Node* Target(Node& root) const {
    Node* target = isRoot ? &root : node.Get();
    return target && (!field || component) ? target : nullptr;
  }
  int Axis() const { return property == Property::Y || property == Property::ScaleY ? 1 : 0; }
  Vec4 ValueAt(float time);
  /// The same as ValueAt, without working it out again while the track holds its last keys from the same rest.
  Vec4 HeldValueAt(float time);
  Vec4 Read(const Node& target) const;
  void Write(Node& target, Vec4 numbers) const;
  void ApplyStep(std::size_t index);

  // What every step reads comes first, to lie in one line of memory; the rest follows in the next.
  void* field = nullptr;
  Vec4 rest;
  /// What it last wrote, as read back, while hasWritten.
  Vec4 written;
  /// While hasHeld, the value while settled, for the present rest. Every new rest clears it.
  Vec4 heldValue;
  /// From this time on, every curve that the value is made of gives its last key.
  float settledAt = 0;
  Property property;
  Kind kind = Kind::None;
  bool isRoot : 1 = false;
  /// Whether writing the value runs hooks, which may stop the clip.
  bool switches : 1 = false;
  /// Whether the field is the component's switch.
  bool enables : 1 = false;
  bool stepped : 1 = false;
  bool hasWritten : 1 = false;
  bool hasHeld : 1 = false;
  bool hasTurn : 1 = false;

  const AnimationClip::Track* track;
  Handle<Component> component;
  /// The last turn worked out for an angle, and the key it was worked out for: a held pose asks the same again.
  Quat turn;
  float turnKey = 0;
  /// The length of a pixel in the space that the node moves in.
  float pixel = 1;
  Handle<Node> node;
  const ValueOps* ops = nullptr;
  /// The index of the last value that a stepped track set, or kNoStep.
  std::uint32_t step = kNoStep;
  static constexpr std::uint32_t kNoStep = ~std::uint32_t{0};
};

}  // namespace orehold
