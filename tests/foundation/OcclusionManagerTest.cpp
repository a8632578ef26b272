/*
 * Places a camera, a hero and several boxes in a small scene and checks which boxes the occlusion
 * manager fades. The manager keeps the faded nodes in a record, swaps their material and sets an
 * alpha through the property block. When a box no longer blocks the view, all of this has to be
 * undone. Fading takes time, so the tests run the engine for fractions of a second.
 */
#include "engine/resources/Resources.h"
#include "foundation/helpers/OcclusionManager.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

class Occlusion : public EngineTest {
 protected:
  Occlusion() {
    // The view runs along z from -10 to the hero at 0. Wall and Elsewhere lie on it, but Elsewhere
    // has another layer. Tower encloses the camera, and Far is 30 units aside.
    const Handle<Node> world = Spawn(R"({children: {
      Eye: {at: [0, 0, -10], Camera: {}},
      Hero: {},
      Scenery: {children: {
        Wall: {at: [0, 0, -5], layer: 9, SpriteRenderer: {}, BoxCollider: {size: [2, 2, 2]}},
        Tower: {at: [0, 0, -10], layer: 9, SpriteRenderer: {}, BoxCollider: {size: [1, 1, 1]}},
        Far: {at: [30, 0, -5], layer: 9, SpriteRenderer: {}, BoxCollider: {size: [2, 2, 2]}},
        Elsewhere: {at: [0, 0, -3], layer: 4, SpriteRenderer: {}, BoxCollider: {size: [2, 2, 2]}}}}}})");
    eye = world->Find("Eye");
    wall = world->Find("Scenery/Wall")->GetComponent<Renderer>();
    // A material of its own lets the test check by identity that the original is put back.
    own = Resources::Create<Material>();
    own->renderQueue = Material::kOpaqueQueue;
    wall->material = own;
    manager = world->Find("Scenery")->AddComponent<OcclusionManager>();
    manager->Agent = world->Find("Hero");
    manager->AgentCamera = eye->GetComponent<Camera>();
  }

  bool Faded(const char* name) const { return manager->Record().contains(manager->GetNode().Find(name).Get()); }

  Handle<Node> eye;
  Handle<Renderer> wall;
  Handle<Material> own;
  Handle<OcclusionManager> manager;
};

TEST_F(Occlusion, FadesWhatBlocksTheViewOrHoldsTheCameraAndRestoresItAfter) {
  RunFor(0.5);
  EXPECT_TRUE(Faded("Wall"));
  EXPECT_TRUE(Faded("Tower")) << "the camera stands inside it";
  EXPECT_FALSE(Faded("Far"));
  EXPECT_FALSE(Faded("Elsewhere")) << "not on the occluders' layers";
  EXPECT_FLOAT_EQ(wall->GetPropertyBlock().GetFloat("_OcclusionAlpha"), 0.2f);
  EXPECT_NE(wall->material, own);

  // From here the line of sight passes z = -5 at x = 5, well clear of the wall, which reaches to x
  // = 1.
  eye->SetLocalPosition({10, 0, -10});
  RunFor(0.2);
  EXPECT_TRUE(Faded("Wall")) << "the way back from 0.2 to 1 takes about 0.27 s";
  // Together 0.35 s have passed, more than the fade back needs. The record entry, the material and
  // the alpha are then all restored.
  RunFor(0.15);
  EXPECT_FALSE(Faded("Wall"));
  EXPECT_EQ(wall->material, own);
  EXPECT_TRUE(wall->GetPropertyBlock().IsEmpty());
}

TEST_F(Occlusion, DoesNothingWithoutSomethingToFollow) {
  manager->Agent = {};
  RunFor(0.5);
  EXPECT_TRUE(manager->Record().empty());
}

}  // namespace
}  // namespace orehold
