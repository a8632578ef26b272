#pragma once

#include "engine/motion/AnimationClip.h"
#include "engine/scene/Node.h"

namespace orehold {

/// One track of a clip, tied to what it changes.
class ClipBinding {
 public:
  /// Throws a ContentError when `root` has no such node or component.
  ClipBinding(const AnimationClip::Track& track, Node& root);

  void Apply(float time);
  /// Puts back the value that it found, unless something else has set another since.
  void Restore();

 private:
  using Property = AnimationClip::Property;

  bool BindField(Component& candidate, std::string_view name);
  void BindColor(const Node& target);
  bool IsBroken() const { return !node || (field && !component); }
  Vec4 Read() const;
  void Write(Vec4 value);

  const AnimationClip::Track* track;
  Handle<Node> node;
  Handle<Component> component;
  void* field = nullptr;
  const ValueOps* ops = nullptr;
  /// The length of a pixel in the space that the node moves in.
  float pixel = 1;
  Vec4 rest, written;
  int step = -1;
  bool applied = false;
};

}  // namespace orehold
