#pragma once

#include <functional>
#include <vector>

#include "engine/motion/Curve.h"
#include "engine/scene/Node.h"
#include "extras/bones/QuiverelCollider.h"

namespace orehold {

/// Lets a chain of bones swing behind the body that carries it: a banner, a tail, a plume. Every bone below `root` is a
/// point that keeps its length to its parent, is pulled back towards its animated pose and is kept out of the
/// colliders, and the result is written back into the bones late in the frame, after animation.
class Quiverel : public Component {
 public:
  enum class FreezeAxis { None, X, Y, Z };

  /// One simulated point. The list holds them by value; a change is made on a copy that is written back.
  struct BonePart {
    /// Absent for the extra point behind a leaf bone.
    Handle<Node> transform;
    int parentIndex = -1;
    float damping = 0, elasticity = 0, stiffness = 0, inert = 0, radius = 0;
    /// Along the chain from the root, as it was set up.
    float boneLength = 0;
    Vec3 position, prevPosition;
    /// For an end point: where it sits in its parent bone's space.
    Vec3 endOffset;
    Vec3 initLocalPosition;
    Quat initLocalRotation;
  };

  static void Describe(TypeBuilder<Quiverel>& type);

  /// When it is set and says no for a chain, that chain neither restores its pose nor simulates.
  static std::function<bool(Quiverel&)>& ActiveHandler();

  float DistanceToObject() const { return distanceToObject; }
  void SetDistanceToObject(float distance) { distanceToObject = distance; }
  bool DistantDisable() const { return distantDisable; }
  void SetDistantDisable(bool value) { distantDisable = value; }
  float Weight() const { return weight; }
  /// 0 puts the bones back in their first pose; leaving 0 snaps the points to the bones.
  void SetWeight(float value);

  const std::vector<BonePart>& Parts() const { return parts; }
  float BoneTotalLength() const { return boneTotalLength; }
  bool IsDistantDisabled() const { return distantDisabled; }
  float AccumulatedTime() const { return time; }

  void SetupParticles();
  void InitTransforms();
  void ResetPartsPosition();
  void CheckDistance();
  /// One frame of `t` seconds: a step when one is due, else the points only follow the object.
  void UpdateQuiverels(float t);

  static Vec3 MirrorVector(Vec3 v, Vec3 axis) { return v - axis * (2 * glm::dot(v, axis)); }

  Handle<Node> root;
  /// Steps a second; 0 or less steps every frame.
  float updateRate = 60;
  float damping = 0.1f;
  Curve dampingDistrib;
  float elasticity = 0.1f;
  Curve elasticityDistrib;
  float stiffness = 0.1f;
  Curve stiffnessDistrib;
  float inert = 0;
  Curve inertDistrib;
  float radius = 0;
  Curve radiusDistrib;
  /// Relative to the leaf bone's length. Without it, `endOffset` places the extra point.
  float endLength = 0;
  Vec3 endOffset;
  Vec3 gravity;
  Vec3 m_Force;
  std::vector<Handle<QuiverelCollider>> colliders;
  /// Bones left out with all below them.
  std::vector<Handle<Node>> exclusions;
  FreezeAxis freezeAxis = FreezeAxis::None;
  bool distantDisable = false;
  float distanceToObject = 20;

 private:
  void Awake() override { appliedWeight = weight; }
  void Start() override { SetupParticles(); }
  void OnEnable() override { ResetPartsPosition(); }
  void OnDisable() override { InitTransforms(); }
  void Update() override;
  void LateUpdate() override;
  void OnValidate() override;
  void OnDrawGuides(Guides& guides) override;

  bool Simulates() const { return weight > 0 && !(distantDisable && distantDisabled); }
  void AppendParticles(Handle<Node> bone, int parentIndex, float boneLength);
  void UpdateParts1();
  void UpdateParts2();
  void SkipUpdateParts();
  void ApplyParticlesToTransforms();
  /// The length that a point keeps to its parent, and where its animated pose would put it.
  float RestLength(const BonePart& part, const BonePart& parent) const;
  Vec3 RestPosition(const BonePart& part, const BonePart& parent) const;
  /// Pulls a point back within reach of its rest position.
  void LimitStiffness(BonePart& part, Vec3 restPos, float restLen) const;
  static void KeepLength(BonePart& part, const BonePart& parent, float restLen);

  float weight = 1;
  /// The weight before a change made from outside, which OnValidate carries through as SetWeight would.
  float appliedWeight = 1;

  Vec3 localGravity;
  Vec3 objectMove;
  Vec3 objectPrevPosition;
  float boneTotalLength = 0;
  float objectScale = 1;
  float time = 0;
  bool distantDisabled = false;
  std::vector<BonePart> parts;
};

}  // namespace orehold
