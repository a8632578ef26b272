/*
 * Simulates a tree of bones as points that each remember a previous position, and writes the
 * result back into the bones. SetupParticles flattens the tree below `root` into `parts`, parents
 * before children, and the loops that start at index 1 count on that order. In a frame, Update
 * restores the stored pose; LateUpdate then takes the bones as the rest pose and moves the points.
 * ApplyParticlesToTransforms has to come last, because the constraints still measure the bones
 * before they are swung.
 */
#include "extras/bones/Quiverel.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Guides.h"

namespace orehold {
namespace {

struct QuiverelSettings {
  std::function<bool(Quiverel&)> activeHandler;
};

// An empty curve leaves the value alone; otherwise the curve is a factor, read from 0 at the root
// to 1 at the farthest point.
float Scaled(float value, const Curve& curve, float along) {
  return curve.IsEmpty() ? value : value * curve.Evaluate(along);
}

}  // namespace

OREHOLD_TYPE(Quiverel, Component);
OREHOLD_ENUM(Quiverel::FreezeAxis, None, X, Y, Z);

void Quiverel::Describe(TypeBuilder<Quiverel>& type) {
  type.Field("root", &Quiverel::root)
      .Field("updateRate", &Quiverel::updateRate)
      .Field("damping", &Quiverel::damping)
      .Field("dampingDistrib", &Quiverel::dampingDistrib)
      .Field("elasticity", &Quiverel::elasticity)
      .Field("elasticityDistrib", &Quiverel::elasticityDistrib)
      .Field("stiffness", &Quiverel::stiffness)
      .Field("stiffnessDistrib", &Quiverel::stiffnessDistrib)
      .Field("inert", &Quiverel::inert)
      .Field("inertDistrib", &Quiverel::inertDistrib)
      .Field("radius", &Quiverel::radius)
      .Field("radiusDistrib", &Quiverel::radiusDistrib)
      .Field("endLength", &Quiverel::endLength)
      .Field("endOffset", &Quiverel::endOffset)
      .Field("gravity", &Quiverel::gravity)
      .Field("m_Force", &Quiverel::m_Force)
      .Field("colliders", &Quiverel::colliders)
      .Field("exclusions", &Quiverel::exclusions)
      .Field("freezeAxis", &Quiverel::freezeAxis)
      .Field("distantDisable", &Quiverel::distantDisable)
      .Field("distanceToObject", &Quiverel::distanceToObject)
      .Field("weight", &Quiverel::weight)
      .Method("SetupParticles", &Quiverel::SetupParticles)
      .Method("ResetPartsPosition", &Quiverel::ResetPartsPosition);
}

std::function<bool(Quiverel&)>& Quiverel::ActiveHandler() { return Service<QuiverelSettings>().activeHandler; }

void Quiverel::SetWeight(float value) {
  // OnValidate calls this when `weight` is already overwritten, so the old value is put back
  // first; otherwise the comparison below would see no change.
  weight = appliedWeight;
  if (value == weight) return;
  if (value == 0) {
    InitTransforms();
  } else if (weight == 0) {
    ResetPartsPosition();
  }
  weight = appliedWeight = value;
}

void Quiverel::Update() {
  if (const auto& handler = ActiveHandler(); handler && !handler(*this)) return;
  // Without this, a bone that animation does not write would hand last frame's swing on as its
  // rest pose.
  if (Simulates()) InitTransforms();
}

void Quiverel::LateUpdate() {
  if (const auto& handler = ActiveHandler(); handler && !handler(*this)) return;
  // Comes before Simulates, which reads the flag set here, so a chain that comes back within reach
  // moves in the same frame.
  if (distantDisable) CheckDistance();
  if (Simulates()) UpdateQuiverels(Time::Delta());
}

void Quiverel::OnValidate() {
  updateRate = std::max(updateRate, 0.0f);
  damping = Clamp01(damping);
  elasticity = Clamp01(elasticity);
  stiffness = Clamp01(stiffness);
  inert = Clamp01(inert);
  radius = std::max(radius, 0.0f);
  // A change of weight alone, as an animation makes it every frame, must not throw the swing away.
  if (weight != appliedWeight) return SetWeight(weight);
  // SetupParticles records the current pose as the first one, so the swing has to be undone before
  // it, while the old list still exists.
  InitTransforms();
  SetupParticles();
}

void Quiverel::SetupParticles() {
  parts.clear();
  if (!root) return;
  const Node& self = GetNode();
  // Gravity in the root's space at setup; UpdateParts1 turns it back with the root to see how far
  // the root has turned since.
  localGravity = glm::inverse(root->Rotation()) * gravity;
  objectScale = self.WorldScale().x;
  objectPrevPosition = self.Position();
  objectMove = {};
  boneTotalLength = 0;
  AppendParticles(root, -1, 0);

  for (BonePart& part : parts) {
    float d = damping, e = elasticity, s = stiffness, i = inert, r = radius;
    // A chain without length, such as a lone root, keeps the plain values instead of dividing by
    // zero.
    if (boneTotalLength > 0) {
      const float along = part.boneLength / boneTotalLength;
      d = Scaled(d, dampingDistrib, along);
      e = Scaled(e, elasticityDistrib, along);
      s = Scaled(s, stiffnessDistrib, along);
      i = Scaled(i, inertDistrib, along);
      r = Scaled(r, radiusDistrib, along);
    }
    // A curve may leave the range 0 to 1, so the products are clamped again.
    part.damping = Clamp01(d);
    part.elasticity = Clamp01(e);
    part.stiffness = Clamp01(s);
    part.inert = Clamp01(i);
    part.radius = std::max(r, 0.0f);
  }
}

// Adds one point and then, depth first, those of its children. A null `bone` asks for the end
// point behind the leaf at `parentIndex`.
void Quiverel::AppendParticles(Handle<Node> bone, int parentIndex, float boneLength) {
  BonePart part;
  part.transform = bone;
  part.parentIndex = parentIndex;
  if (bone) {
    part.position = part.prevPosition = bone->Position();
    part.initLocalPosition = bone->LocalPosition();
    part.initLocalRotation = bone->LocalRotation();
  } else {
    const Node& leaf = *parts.at(static_cast<std::size_t>(parentIndex)).transform;
    if (endLength > 0) {
      const Handle<Node> above = leaf.Parent();
      // Mirrors the parent through the leaf. With the parent at y 0 and an unturned, unscaled leaf
      // at y 3 that is y 6, or 3 in the leaf's space; an `endLength` of 0.5 makes it 1.5.
      part.endOffset = above ? leaf.InverseTransformPoint(leaf.Position() * 2.0f - above->Position()) * endLength
                             : Vec3(endLength, 0, 0);
    } else {
      part.endOffset = leaf.InverseTransformPoint(GetNode().Rotation() * endOffset + leaf.Position());
    }
    part.position = part.prevPosition = leaf.TransformPoint(part.endOffset);
  }
  if (parentIndex >= 0) {
    // Bones of length 2 and 3 put the points at 0, 2 and 5. The longest branch sets the total, so
    // here the middle point lies 2 / 5 = 0.4 along.
    boneLength += glm::distance(parts[static_cast<std::size_t>(parentIndex)].transform->Position(), part.position);
    boneTotalLength = std::max(boneTotalLength, boneLength);
    part.boneLength = boneLength;
  }
  const int index = static_cast<int>(parts.size());
  parts.push_back(part);
  if (!bone) return;

  for (int i = 0; i < bone->ChildCount(); ++i) {
    const Handle<Node> child = bone->Child(i);
    if (std::ranges::find(exclusions, child) != exclusions.end()) continue;
    AppendParticles(child, index, boneLength);
  }
  if (bone->ChildCount() == 0 && (endLength > 0 || endOffset != Vec3())) AppendParticles(nullptr, index, boneLength);
}

void Quiverel::InitTransforms() {
  for (const BonePart& part : parts) {
    if (!part.transform) continue;
    part.transform->SetLocalPosition(part.initLocalPosition);
    part.transform->SetLocalRotation(part.initLocalRotation);
  }
}

void Quiverel::ResetPartsPosition() {
  for (BonePart& part : parts) {
    // Equal positions mean no velocity, and the fresh `objectPrevPosition` keeps an earlier jump
    // of the node out of the next `objectMove`.
    part.position = part.prevPosition =
        part.transform ? part.transform->Position()
                       : parts[static_cast<std::size_t>(part.parentIndex)].transform->TransformPoint(part.endOffset);
  }
  objectPrevPosition = GetNode().Position();
}

void Quiverel::CheckDistance() {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;
  const float reach = distanceToObject * distanceToObject;
  const bool far = SqrLength(camera->GetNode().Position() - GetNode().Position()) > reach;
  if (far == distantDisabled) return;
  // The points stood still while the chain was far; without the snap it would whip over from its
  // old place.
  if (!far) ResetPartsPosition();
  distantDisabled = far;
}

void Quiverel::UpdateQuiverels(float t) {
  if (!root || parts.empty()) return;
  const Node& self = GetNode();
  objectScale = std::abs(self.WorldScale().x);
  objectMove = self.Position() - objectPrevPosition;
  objectPrevPosition = self.Position();

  if (updateRate > 0) {
    const float period = 1 / updateRate;
    time += t;
    if (time < period) {
      SkipUpdateParts();
      ApplyParticlesToTransforms();
      return;
    }
    // One step at most, however long the frame: a stall must not make the chain jump.
    time = std::fmod(time, period);
  }
  UpdateParts1();
  UpdateParts2();
  objectMove = {};
  ApplyParticlesToTransforms();
}

void Quiverel::UpdateParts1() {
  const Vec3 g = Normalized(gravity);
  // In the pose of setup this equals gravity and cancels it, so the chain does not sag. With the
  // root turned by 90 degrees the dot product is 0 and gravity pulls in full; beyond that the max
  // holds it there.
  const Vec3 rf = root->Rotation() * localGravity;
  // Only the part of gravity that the root's own turn has not already taken up pulls on the chain.
  Vec3 force = gravity - g * std::max(glm::dot(rf, g), 0.0f);
  // This is added to the position once a step with no time factor, so it is a distance per step,
  // and `updateRate` alters how hard it pulls.
  force = (force + m_Force) * objectScale;

  for (BonePart& part : parts) {
    if (part.parentIndex < 0) {
      part.prevPosition = part.position;
      part.position = part.transform->Position();
      continue;
    }
    const Vec3 velocity = part.position - part.prevPosition;
    // Shifts both positions alike, so being carried adds no velocity. An `inert` of 0.5 takes the
    // points along for half the move.
    const Vec3 carried = objectMove * part.inert;
    part.prevPosition = part.position + carried;
    part.position += velocity * (1 - part.damping) + force + carried;
  }
}

// Measured on the bones as they stand, so that scale and animated lengths are followed.
float Quiverel::RestLength(const BonePart& part, const BonePart& parent) const {
  const Node& bone = *parent.transform;
  return part.transform ? glm::distance(bone.Position(), part.transform->Position())
                        : glm::length(TransformVector(bone.LocalToWorld(), part.endOffset));
}

Vec3 Quiverel::RestPosition(const BonePart& part, const BonePart& parent) const {
  Mat4 placed = parent.transform->LocalToWorld();
  // Keeps the parent bone's rotation and scale but hangs it at its simulated point, so the rest
  // position follows a parent that has swung away.
  placed[3] = Vec4(parent.position, 1);
  return TransformPoint(placed, part.transform ? part.transform->LocalPosition() : part.endOffset);
}

void Quiverel::LimitStiffness(BonePart& part, Vec3 restPos, float restLen) const {
  // Weight 0 makes a point fully stiff; weight 1 leaves it its own stiffness. Stiffness 0.1
  // becomes 0.55 at weight 0.5.
  const float stiff = Lerp(1.0f, part.stiffness, weight);
  if (stiff <= 0) return;
  const Vec3 d = restPos - part.position;
  const float length = glm::length(d);
  // Two points at `restLen` from the same parent are at most twice that apart, so stiffness 0
  // would limit nothing. For a length of 1, a `stiff` of 0.1 allows 1.8 and 0.55 allows 0.9.
  const float reach = restLen * (1 - stiff) * 2;
  if (length > reach) part.position += d * ((length - reach) / length);
}

void Quiverel::KeepLength(BonePart& part, const BonePart& parent, float restLen) {
  const Vec3 dd = parent.position - part.position;
  const float length = glm::length(dd);
  // At length 3 with a rest length of 2 the point moves a third of the way to its parent; one that
  // is too near is pushed out. A point right on the parent has no direction and stays.
  if (length > 0) part.position += dd * ((length - restLen) / length);
}

void Quiverel::UpdateParts2() {
  // Each parent is settled before its children are held against it. Corrections change `position`
  // alone, so the next step reads them as velocity.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    BonePart part = parts[i];
    const BonePart& parent = parts[static_cast<std::size_t>(part.parentIndex)];
    const float restLen = RestLength(part, parent);
    const float stiff = Lerp(1.0f, part.stiffness, weight);

    if (stiff > 0 || part.elasticity > 0) {
      const Vec3 restPos = RestPosition(part, parent);
      part.position += (restPos - part.position) * part.elasticity;
      LimitStiffness(part, restPos, restLen);
    }

    const float particleRadius = part.radius * objectScale;
    for (const Handle<QuiverelCollider>& collider : colliders) {
      if (collider && collider->IsEnabled()) collider->Collide(part.position, particleRadius);
    }

    if (freezeAxis != FreezeAxis::None) {
      const Node& bone = *parent.transform;
      const Vec3 normal = freezeAxis == FreezeAxis::X   ? bone.Right()
                          : freezeAxis == FreezeAxis::Y ? bone.Up()
                                                        : bone.Forward();
      // Puts the point in the plane through its parent. KeepLength then moves it along the line to
      // the parent, which does not leave that plane.
      part.position -= normal * glm::dot(part.position - parent.position, normal);
    }

    KeepLength(part, parent, restLen);
    // Keeping the length can pull a point back into a shape that is small beside its bone.
    for (const Handle<QuiverelCollider>& collider : colliders) {
      if (collider && collider->IsEnabled()) {
        collider->KeepOutAtLength(part.position, particleRadius, parent.position, restLen);
      }
    }
    parts[i] = part;
  }
}

// Between steps the points follow the node's whole move, whatever `inert` is, and only stiffness
// and length hold them; forces, elasticity and colliders wait for the next step.
void Quiverel::SkipUpdateParts() {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    BonePart part = parts[i];
    if (part.parentIndex < 0) {
      part.prevPosition = part.position;
      part.position = part.transform->Position();
    } else {
      part.prevPosition += objectMove;
      part.position += objectMove;
      const BonePart& parent = parts[static_cast<std::size_t>(part.parentIndex)];
      const float restLen = RestLength(part, parent);
      LimitStiffness(part, RestPosition(part, parent), restLen);
      KeepLength(part, parent, restLen);
    }
    parts[i] = part;
  }
}

void Quiverel::ApplyParticlesToTransforms() {
  const Node& self = GetNode();
  // A negative scale on the node, or else on its parent, mirrors the directions across that node's axis.
  Vec3 axes[3] = {kRight, kUp, kForward};
  bool mirrored[3] = {false, false, false};
  const auto mirrorBy = [&](const Node& node) {
    const Vec3 own[3] = {node.Right(), node.Up(), node.Forward()};
    for (int a = 0; a < 3; ++a) {
      // The node goes first, so its parent cannot replace an axis that it has claimed.
      if (mirrored[a] || node.LocalScale()[a] >= 0) continue;
      axes[a] = own[a];
      mirrored[a] = true;
    }
  };
  mirrorBy(self);
  if (const Handle<Node> above = self.Parent()) mirrorBy(*above);

  for (std::size_t i = 1; i < parts.size(); ++i) {
    const BonePart& part = parts[i];
    const BonePart& parent = parts[static_cast<std::size_t>(part.parentIndex)];
    Node& bone = *parent.transform;
    // A fork cannot point at all of its children at once, so it keeps the pose that animation gave it.
    if (bone.ChildCount() <= 1) {
      const Vec3 rest = part.transform ? part.transform->LocalPosition() : part.endOffset;
      Vec3 toward = part.position - parent.position;
      for (int a = 0; a < 3; ++a) {
        if (mirrored[a]) toward = MirrorVector(toward, axes[a]);
      }
      // The bone's rotation already includes the turns made above it in this loop. The correction
      // is a turn in world space, so it is multiplied on the left.
      const Quat turn = FromToRotation(bone.Rotation() * rest, toward);
      bone.SetRotation(turn * bone.Rotation());
    }
    // Turning a bone carries all below it along, so each child is put on its own point afterwards.
    if (part.transform) part.transform->SetPosition(part.position);
  }
}

void Quiverel::OnDrawGuides(Guides& guides) {
  if (!IsEnabled() || !root) return;
  guides.color = Color{1, 1, 1, 1};
  // The points are already in world space.
  guides.matrix = Mat4(1);
  for (const BonePart& part : parts) {
    if (part.parentIndex >= 0)
      guides.DrawLine(part.position, parts[static_cast<std::size_t>(part.parentIndex)].position);
    if (part.radius > 0) guides.DrawWireSphere(part.position, part.radius * objectScale);
  }
}

}  // namespace orehold
