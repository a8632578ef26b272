/*
 * Tests a chain of bones simulated as points that follow their holder, with forces, colliders,
 * curves and a weight acting on them. MakeChain spawns a fresh holder, applies a test's settings
 * over the defaults and rebuilds the points. Tests then move the holder or run frames, and read
 * either the bones' nodes or the simulated points in Parts(). Where the exact length of a step
 * matters, they call UpdateQuiverels themselves instead of stepping the engine.
 */
#include <fmt/core.h>

#include <cmath>
#include <functional>

#include "engine/core/Time.h"
#include "extras/bones/Quiverel.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

// Lets turns be compared component by component. A quaternion and its negative are the same turn
// but differ here, so the comparison is stricter than one of rotations.
Vec4 AsVector(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
const Vec4 kUnturned(0, 0, 0, 1);

/// A holder with a chain of four bones hanging one unit apart below it.
class SpringBones : public EngineTest {
 protected:
  Handle<Quiverel> MakeChain(std::string_view settings = "{}") {
    // The rate of 0 makes the chain simulate on every frame unless a test sets another. At rest
    // bone n lies at (0, -n, 0), which is where the expected positions come from. The format call
    // has no arguments and serves only to turn the doubled braces into single ones.
    holder = Spawn(fmt::format(R"(
Quiverel: {{root: Bone0, updateRate: 0}}
children:
  Bone0:
    children:
      Bone1:
        at: [0, -1]
        children:
          Bone2: {{at: [0, -1], children: {{Bone3: {{at: [0, -1]}}}}}}
  Wall: {{at: [0.8, -2], QuiverelCollider: {{colliderRadius: 0.3, height: 8, direction: Y}}}}
  Ball: {{at: [0.6, -1.7], QuiverelCollider: {{colliderRadius: 0.2}}}}
)"));
    chain = holder->GetComponent<Quiverel>();
    // The settings are read over those of the spawned component, with the holder as the node they
    // belong to, so a test can name Wall or Bone2. SetupParticles has to come afterwards, because
    // the list of points depends on the root, exclusions, end length and curves just read.
    Reflected(*chain).Read(Data::Parse(settings, "settings"), {.node = &*holder});
    chain->SetupParticles();
    return chain;
  }

  Handle<Node> Bone(int n) const {
    // The + binds tighter than ?:, so the suffix joins only the second branch: 0 gives Bone0, 1
    // gives Bone0/Bone1, and 3 gives Bone0/Bone1/Bone2/Bone3.
    return holder->Find(n == 0 ? "Bone0" : "Bone0/Bone1" + std::string(n > 2 ? "/Bone2/Bone3" : n > 1 ? "/Bone2" : ""));
  }

  Handle<Node> holder;
  Handle<Quiverel> chain;
};

TEST_F(SpringBones, KeepBoneLengthsAndStayOutOfCollidersWhileThrownAbout) {
  struct Case {
    // Both shapes are grown by the points' radius of 0.1: the wall's 0.3 becomes 0.4 and the
    // ball's 0.2 becomes 0.3. The wall is treated as a plane facing the chain, so only x counts.
    const char* collider;
    /// How far a point lies inside the shape, grown by the radius of a point; 0 or less is outside.
    std::function<float(Vec3 point, Vec3 center)> depth;
  };
  const Case cases[] = {
      {"Wall", [](Vec3 point, Vec3 center) { return point.x - (center.x - 0.4f); }},
      // Small beside a bone: keeping a bone's length alone would pull the point back in.
      {"Ball", [](Vec3 point, Vec3 center) { return 0.3f - glm::distance(point, center); }},
  };
  for (const Case& c : cases) {
    MakeChain(fmt::format("{{colliders: [{}], radius: 0.1}}", c.collider));
    const Handle<Node> shape = holder->Find(c.collider);
    float deepest = -1;
    float worstStretch = 0;
    float reach = 0;
    for (int frame = 0; frame < 240; ++frame) {
      const float t = static_cast<float>(frame) / 30;
      // Two sines of different speed keep the holder from repeating one simple swing. The shapes
      // are its children and move along, which is why the depth is measured from their current
      // position.
      holder->SetPosition({1.5f * std::sin(t * 4), 0.5f * std::sin(t * 7), 0});
      Step();
      for (int n = 1; n <= 3; ++n) {
        const Vec3 at = Bone(n)->Position();
        // Neighbouring bones start one unit apart, so the distance less 1 is the stretch or
        // squeeze of that bone.
        worstStretch = std::max(worstStretch, std::abs(glm::distance(at, Bone(n - 1)->Position()) - 1));
        deepest = std::max(deepest, c.depth(at, shape->Position()));
        reach = std::max(reach, at.x - holder->Position().x);
      }
    }
    EXPECT_LT(worstStretch, 1e-3f) << c.collider;
    EXPECT_LT(deepest, 0.01f) << c.collider;
    // Guards the check on depth, which a chain that never came near the shape would pass without
    // proving anything.
    EXPECT_GT(reach, 0.3f) << "the chain never swung towards the " << c.collider;
  }
}

TEST_F(SpringBones, StepAtMostOnceAFrameAndKeepTheRemainder) {
  struct Case {
    float rate;
    std::vector<float> frames;
    float remainder;
  };
  // The remainders are computed with fmod on the same floats rather than written as 0. A sum or
  // quotient that is a whole number of steps on paper may land just below one in floats, leaving
  // almost a full step over. The last case shows that a long frame of one second keeps less than a
  // step, not a backlog of 59.
  const Case cases[] = {
      {0, {1.0f / 30, 1.0f / 30}, 0},
      {60, {1.0f / 30}, std::fmod(1.0f / 30, 1.0f / 60)},
      {60, {1.0f / 120}, 1.0f / 120},
      {60, {1.0f / 120, 1.0f / 120}, std::fmod(1.0f / 120 + 1.0f / 120, 1.0f / 60)},
      {60, {1.0f}, std::fmod(1.0f, 1.0f / 60)},
  };
  for (const Case& c : cases) {
    MakeChain(fmt::format("{{updateRate: {}}}", c.rate));
    for (const float frame : c.frames) chain->UpdateQuiverels(frame);
    EXPECT_NEAR(chain->AccumulatedTime(), c.remainder, 1e-6f) << "at " << c.rate << " steps a second";
  }
}

TEST_F(SpringBones, FramesWithoutAStepCarryTheChainAlong) {
  MakeChain("{updateRate: 60, stiffness: 0, elasticity: 0}");
  Step();
  holder->SetPosition({1, 0, 0});
  // Half a step of 1/60 s, so this call moves the points without simulating: (0, -3, 0) plus the
  // holder's move of 1 along x.
  chain->UpdateQuiverels(1.0f / 120);
  // Only the object's move is applied, so the chain keeps its shape rather than lagging behind.
  EXPECT_THAT(chain->Parts()[3].position, IsNear(Vec3(1, -3, 0)));
}

TEST_F(SpringBones, WeightZeroRestoresThePoseAndLeavingItSnapsToTheBones) {
  MakeChain("{m_Force: [0.05, 0, 0], stiffness: 0, elasticity: 0}");
  RunFor(0.5);
  // Makes sure that the force has bent the chain, as restoring an unbent pose would prove nothing.
  ASSERT_GT(Bone(3)->Position().x, 0.1f);
  chain->SetWeight(0);
  // No frame runs in between: setting the weight to 0 must itself put the bones back.
  EXPECT_THAT(Bone(3)->Position(), IsNear(Vec3(0, -3, 0)));
  EXPECT_THAT(AsVector(Bone(1)->LocalRotation()), IsNear(kUnturned));

  // Moves the bone while the weight is 0, so that the points and the bones disagree. Leaving 0
  // must bring both the current and the previous position to the bone, or the gap between them
  // would count as motion.
  Bone(3)->SetPosition({5, 5, 0});
  chain->SetWeight(0.5f);
  EXPECT_THAT(chain->Parts()[3].position, IsNear(Vec3(5, 5, 0)));
  EXPECT_THAT(chain->Parts()[3].prevPosition, IsNear(Vec3(5, 5, 0)));

  // Through the editing hook, as the playtest shell and animations set it, the same rule holds.
  RunFor(0.5);
  // Set writes the value without going through SetWeight, so OnValidate has to notice the change
  // to 0 and restore the pose.
  Reflected(*chain).Set("weight", Data::Parse("0", "set"), {});
  static_cast<Component&>(*chain).OnValidate();
  EXPECT_THAT(Bone(3)->Position(), IsNear(Vec3(0, -3, 0)));
  EXPECT_EQ(chain->Weight(), 0);
}

TEST_F(SpringBones, EndPointsAndExclusionsShapeTheList) {
  MakeChain("{endLength: 0.5}");
  // Four bones and one end point, which has no node of its own. It lies 0.5 below the last bone,
  // so the length is 3 + 0.5.
  ASSERT_EQ(chain->Parts().size(), 5u);
  EXPECT_FALSE(chain->Parts()[4].transform);
  EXPECT_THAT(chain->Parts()[4].position, IsNear(Vec3(0, -3.5f, 0)));
  EXPECT_FLOAT_EQ(chain->BoneTotalLength(), 3.5f);

  MakeChain("{exclusions: [Bone2]}");
  // Excluding Bone2 drops Bone3 below it as well, leaving Bone0 and Bone1.
  ASSERT_EQ(chain->Parts().size(), 2u);
  EXPECT_EQ(chain->Parts()[1].transform, Bone(1));

  // A lone root has no length to spread the curves over, so they are left out.
  MakeChain("{root: Bone3, damping: 0.4, dampingDistrib: [[0, 0.5], [1, 0.5]]}");
  // Had the curve been applied, its value of 0.5 would have halved the damping to 0.2.
  EXPECT_FLOAT_EQ(chain->Parts()[0].damping, 0.4f);
}

TEST_F(SpringBones, CurvesScaleTheSettingsAlongTheChain) {
  MakeChain("{stiffness: 0.8, stiffnessDistrib: [[0, 1], [1, 0, Linear]], radius: 2, radiusDistrib: [[0, 1], [1, 1]]}");
  EXPECT_NEAR(chain->Parts()[0].stiffness, 0.8f, 1e-5f);
  // The curve is read at the share of the chain's length: point 2 of 3 sits at 2/3, where the line
  // from 1 to 0 gives 1/3.
  EXPECT_NEAR(chain->Parts()[2].stiffness, 0.8f / 3, 1e-5f);
  EXPECT_NEAR(chain->Parts()[3].stiffness, 0, 1e-5f);
  EXPECT_FLOAT_EQ(chain->Parts()[3].radius, 2);
}

TEST_F(SpringBones, AForkKeepsItsTurnWhileItsChildrenStillMove) {
  const Handle<Node> node = Spawn(R"(
Quiverel: {root: Fork, updateRate: 0, m_Force: [0.1, 0, 0], stiffness: 0, elasticity: 0}
children:
  Fork: {children: {Left: {at: [-1, -1]}, Right: {at: [1, -1]}}}
)");
  RunFor(0.5);
  EXPECT_THAT(AsVector(node->Find("Fork")->Rotation()), IsNear(kUnturned));
  // Shows that the children did move, so the unturned fork above is not just a chain at rest.
  EXPECT_GT(node->Find("Fork/Left")->Position().x, -1);
}

TEST_F(SpringBones, GravityPullsOnlyOnceTheRootHasTurnedAwayFromItsFirstPose) {
  MakeChain("{gravity: [0, -0.02, 0], stiffness: 0, elasticity: 0, damping: 0.3}");
  RunFor(0.5);
  EXPECT_THAT(Bone(3)->Position(), IsNear(Vec3(0, -3, 0))) << "the pose already hangs along gravity";

  // Laid sideways, the chain sags towards the ground.
  holder->SetLocalRotation(AngleAxis(90, kForward));
  RunFor(1);
  EXPECT_LT(Bone(3)->Position().y, -1);
}

TEST_F(SpringBones, AFreezePlaneKeepsTheChainFlat) {
  // The force is stronger along z than along x, so the chain would leave the plane if z were not
  // frozen.
  MakeChain("{freezeAxis: Z, m_Force: [0.02, 0, 0.05], stiffness: 0, elasticity: 0}");
  RunFor(0.5);
  EXPECT_GT(Bone(3)->Position().x, 0.1f);
  EXPECT_NEAR(Bone(3)->Position().z, 0, 1e-4f);
}

TEST_F(SpringBones, ShapesPushPointsToTheirSurface) {
  struct Case {
    const char* name;
    Vec3 start, expected;
    void (*test)(Vec3&);
  };
  // Each shape has radius 1 and each point 0.2, so a moved point ends 1.2 from the centre or the
  // axis, also when it is pulled in. A point on the centre has no direction to be pushed in and
  // stays.
  const Case cases[] = {
      {"out of a sphere", {0.5f, 0, 0}, {1.2f, 0, 0}, [](Vec3& p) { QuiverelCollider::OutsideSphere(p, 0.2f, {}, 1); }},
      {"a sphere's centre stays", {}, {}, [](Vec3& p) { QuiverelCollider::OutsideSphere(p, 0.2f, {}, 1); }},
      {"into a sphere", {3, 0, 0}, {1.2f, 0, 0}, [](Vec3& p) { QuiverelCollider::InsideSphere(p, 0.2f, {}, 1); }},
      {"out of a capsule's side",
       {1, 0.5f, 0},
       {1, 1.2f, 0},
       [](Vec3& p) {
         QuiverelCollider::OutsideCapsule(p, 0.2f, {0, 0, 0}, {2, 0, 0}, 1);
       }},
      {"out of a capsule's cap",
       {-0.5f, 0, 0},
       {-1.2f, 0, 0},
       [](Vec3& p) {
         QuiverelCollider::OutsideCapsule(p, 0.2f, {0, 0, 0}, {2, 0, 0}, 1);
       }},
      {"into a capsule",
       {1, 3, 0},
       {1, 1.2f, 0},
       [](Vec3& p) {
         QuiverelCollider::InsideCapsule(p, 0.2f, {0, 0, 0}, {2, 0, 0}, 1);
       }},
  };
  for (const Case& c : cases) {
    Vec3 position = c.start;
    c.test(position);
    EXPECT_THAT(position, IsNear(c.expected)) << c.name;
  }
}

TEST_F(SpringBones, AShortCapsuleIsASphere) {
  // The scale doubles the radius to 1 and the height to 2. Two caps of radius 1 fill that height,
  // so no straight part is left and the point moves up along the axis to the surface.
  const Handle<Node> node =
      Spawn("{at: [0, 0], scale: 2, QuiverelCollider: {colliderRadius: 0.5, height: 1, direction: Y}}");
  Vec3 position(0, 0.5f, 0);
  node->GetComponent<QuiverelCollider>()->Collide(position, 0);
  EXPECT_THAT(position, IsNear(Vec3(0, 1, 0)));
}

TEST_F(SpringBones, AFarChainRestsUntilTheCameraComesBack) {
  MakeChain("{distantDisable: true, distanceToObject: 5, m_Force: [0.05, 0, 0], stiffness: 0, elasticity: 0}");
  // The settings name no object to measure from, so the main camera serves: it starts 10 away,
  // beyond the limit of 5, and later comes to 1.
  const Handle<Node> camera = Spawn("{at: [0, 0, -10], Camera: {main: true}}");
  Step();
  EXPECT_TRUE(chain->IsDistantDisabled());
  EXPECT_THAT(Bone(3)->Position(), IsNear(Vec3(0, -3, 0)));
  camera->SetPosition({0, 0, -1});
  Step();
  EXPECT_FALSE(chain->IsDistantDisabled());
}

}  // namespace
}  // namespace orehold
