#include "engine/motion/ClipBinding.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "engine/drawing/LookGroup.h"
#include "engine/motion/Placement.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/WidgetState.h"

namespace orehold {
namespace {

Vec4 ToNumbers(float value) { return {value, 0, 0, 0}; }
Vec4 ToNumbers(int value) { return ToNumbers(static_cast<float>(value)); }
Vec4 ToNumbers(bool value) { return ToNumbers(value ? 1 : 0); }
Vec4 ToNumbers(Vec2 value) { return {value, 0, 0}; }
Vec4 ToNumbers(Vec3 value) { return {value, 0}; }
Vec4 ToNumbers(Color value) { return {value.r, value.g, value.b, value.a}; }

void Assign(float& value, Vec4 numbers) { value = numbers.x; }
void Assign(int& value, Vec4 numbers) { value = static_cast<int>(std::lround(numbers.x)); }
void Assign(bool& value, Vec4 numbers) { value = numbers.x != 0; }
void Assign(Vec2& value, Vec4 numbers) { value = Vec2(numbers); }
void Assign(Vec3& value, Vec4 numbers) { value = Vec3(numbers); }
void Assign(Color& value, Vec4 numbers) { value = {numbers.x, numbers.y, numbers.z, numbers.w}; }

/// Hands `field` to `visit` as a pointer to its own type, if that is made of numbers.
template <class Visitor>
void VisitKind(auto kind, void* field, Visitor visit) {
  using Kind = decltype(kind);
  switch (kind) {
    case Kind::Float:
      return visit(static_cast<float*>(field));
    case Kind::Int:
      return visit(static_cast<int*>(field));
    case Kind::Bool:
      return visit(static_cast<bool*>(field));
    case Kind::Vec2:
      return visit(static_cast<Vec2*>(field));
    case Kind::Vec3:
      return visit(static_cast<Vec3*>(field));
    case Kind::Color:
      return visit(static_cast<Color*>(field));
    default:
      return;
  }
}

/// A rectangle is measured from its anchors, so that it keeps its place when its parent is resized.
Vec3 PlaceOf(const Node& node) {
  return node.GetRect() ? Vec3(node.GetRect()->AnchoredPosition(), 0) : node.LocalPosition();
}

void SetPlace(Node& node, Vec3 place) {
  if (node.GetRect()) return node.GetRect()->SetAnchoredPosition(Vec2(place));
  node.SetLocalPosition(place);
}

Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

/// The time of the track's latest key, from which on each of its curves gives its last key.
float SettledAt(const AnimationClip::Track& track) {
  float latest = 0;
  for (const Curve& curve : track.curves) {
    for (const Curve::Key& key : curve.Keys()) {
      if (std::isnan(key.time)) return std::numeric_limits<float>::infinity();
      latest = std::max(latest, key.time);
    }
  }
  return latest;
}

}  // namespace

// Two lines of memory: what each step reads, and what the curves and the rarer tracks need.
static_assert(sizeof(ClipBinding) == 128);

std::optional<Vec4> ClipBinding::ReadNumbers(const std::type_info& type, const Data& value) {
  std::optional<Vec4> numbers;
  VisitKind(KindOf(type), nullptr, [&]<class T>(T*) { numbers = ToNumbers(ReadValue<T>(value)); });
  return numbers;
}

ClipBinding::ClipBinding(const AnimationClip::Track& track, Node& root)
    : property(track.property),
      stepped(!track.steps.empty()),
      track(&track),
      node(track.path == "." ? &root : root.Find(track.path)) {
  if (!node) track.source.Fail(fmt::format("there is no node '{}' below {}", track.path, root.Path()));
  isRoot = node == &root;
  pixel = PixelLengthIn(node->Parent().Get());
  settledAt = SettledAt(track);

  if (track.property == Property::Field) {
    if (const Handle<Component> found = node->GetComponent(*track.type)) BindField(*found, track.field);
    enables = track.field == "enabled";
  } else if (track.property == Property::Alpha) {
    BindAlpha();
  } else if (track.property == Property::Color) {
    BindFirst("color");
  } else {
    switches = track.property == Property::Active;
    return;
  }
  if (!field) track.source.Fail(fmt::format("nothing on {} has '{}'", node->Path(), track.source.key));
  switches = ops->type == typeid(bool);
  kind = KindOf(ops->type);
}

ClipBinding::Kind ClipBinding::KindOf(const std::type_info& type) {
  if (type == typeid(float)) return Kind::Float;
  if (type == typeid(int)) return Kind::Int;
  if (type == typeid(bool)) return Kind::Bool;
  if (type == typeid(Vec2)) return Kind::Vec2;
  if (type == typeid(Vec3)) return Kind::Vec3;
  if (type == typeid(Color)) return Kind::Color;
  return Kind::None;
}

void ClipBinding::BindField(Component& owner, std::string_view name) {
  for (Reflected object(owner);; object = object.AsBase()) {
    const auto found = std::ranges::find(object.type->fields, name, &FieldInfo::name);
    if (found == object.type->fields.end()) continue;
    component = owner;
    field = found->address(object.pointer);
    ops = found->ops;
    return;
  }
}

bool ClipBinding::BindFirst(std::string_view name) {
  for (const auto& candidate : node->Components()) {
    if (!candidate->Type().FindField(name)) continue;
    BindField(*candidate, name);
    return true;
  }
  return false;
}

void ClipBinding::BindAlpha() {
  if (BindFirst("alpha")) return;
  if (node->ChildCount() == 0 && BindFirst("color") && ops->type == typeid(Color)) {
    field = &static_cast<Color*>(field)->a;
    ops = &kOpsOf<float>;
  } else if (PixelLengthIn(node.Get()) == 1) {
    BindField(*node->AddComponent<CanvasGroup>(), "alpha");
  } else {
    BindField(*node->AddComponent<LookGroup>(), "alpha");
  }
}

Vec4 ClipBinding::Read(const Node& target) const {
  Vec4 numbers;
  if (field) {
    VisitKind(kind, field, [&numbers](auto* value) { numbers = ToNumbers(*value); });
    return numbers;
  }
  switch (property) {
    case Property::X:
    case Property::Y:
      return ToNumbers(PlaceOf(target)[Axis()]);
    case Property::ScaleX:
    case Property::ScaleY:
      return ToNumbers(target.LocalScale()[Axis()]);
    case Property::Scale:
      return ToNumbers(Vec2(target.LocalScale()));
    case Property::Angle: {
      const Quat turned = target.LocalRotation();
      return {turned.w, turned.x, turned.y, turned.z};
    }
    default:
      return ToNumbers(target.IsActive());
  }
}

void ClipBinding::Write(Node& target, Vec4 numbers) const {
  if (field) {
    VisitKind(kind, field, [numbers](auto* value) { Assign(*value, numbers); });
    if (property != Property::Field) return;
    return enables ? component->SetEnabled(numbers.x != 0) : component->OnValidate();
  }
  switch (property) {
    case Property::X:
    case Property::Y:
      return SetPlace(target, With(PlaceOf(target), Axis(), numbers.x));
    case Property::ScaleX:
    case Property::ScaleY:
      return target.SetLocalScale(With(target.LocalScale(), Axis(), numbers.x));
    case Property::Scale:
      return target.SetLocalScale({numbers.x, numbers.y, target.LocalScale().z});
    case Property::Angle:
      return target.SetLocalRotation({numbers.x, numbers.y, numbers.z, numbers.w});
    default:
      return target.SetActive(numbers.x != 0);
  }
}

Vec4 ClipBinding::ValueAt(float time) {
  const auto& curves = track->curves;
  const float key = curves[0].Evaluate(time);
  switch (property) {
    case Property::X:
    case Property::Y:
      return ToNumbers(rest.x + key * pixel);
    case Property::Scale:
    case Property::ScaleX:
    case Property::ScaleY:
      return rest * key;
    case Property::Angle: {
      if (!hasTurn || turnKey != key) {
        // A turn about the axis that faces the viewer, which is a unit already: the same as AngleAxis gives.
        turn = glm::angleAxis(glm::radians(key), kForward);
        turnKey = key;
        hasTurn = true;
      }
      const Quat turned = Quat(rest.x, rest.y, rest.z, rest.w) * turn;
      return {turned.w, turned.x, turned.y, turned.z};
    }
    default:
      return {key, curves[1].Evaluate(time), curves[2].Evaluate(time), curves[3].Evaluate(time)};
  }
}

Vec4 ClipBinding::HeldValueAt(float time) {
  if (!(time >= settledAt)) return ValueAt(time);
  if (!hasHeld) {
    heldValue = ValueAt(time);
    hasHeld = true;
  }
  return heldValue;
}

void ClipBinding::Apply(float time, Node& root) {
  Node* const target = Target(root);
  if (!target) return;
  if (stepped) return ApplyStep(static_cast<std::size_t>(track->curves[0].Evaluate(time)));

  // Whatever else has set the value since, a layout for one, has given it a new rest.
  const Vec4 found = Read(*target);
  if (!hasWritten || found != written) {
    rest = found;
    hasHeld = false;
  }
  const Vec4 value = HeldValueAt(time);
  written = value;
  hasWritten = true;
  if (value == found) return;
  // Switching a node or a component runs hooks that may play another clip, which is the end of this binding.
  Write(*target, value);
  // A node keeps a turn as it is given, so that it reads back as written; other values may be rounded or moved.
  if (!switches && property != Property::Angle) written = Read(*target);
}

void ClipBinding::ApplyStep(std::size_t index) {
  if (std::exchange(step, static_cast<std::uint32_t>(index)) == index) return;
  ops->read(field, track->steps[index], {node.Get()});
  component->OnValidate();
}

void ClipBinding::Restore(Node& root) const {
  // A clip that ends by hiding its own node is stopped by that, and must not show it again.
  Node* const target = Target(root);
  if (!target || (isRoot && property == Property::Active)) return;
  if (hasWritten && Read(*target) == written && rest != written) Write(*target, rest);
}

}  // namespace orehold
