/*
 * Tests that a preview component shows pooled models through a texture of its own, and that a
 * navigation helper lists and samples the triangles of a mesh by area. Each fixture spawns its
 * nodes from data text and keeps handles to the components, which the tests then drive directly,
 * without stepping frames. Errors count as results: the failure cases take the log and expect
 * exactly one entry, naming the model or the area.
 */
#include "engine/queries/NavMesh.h"
#include "extras/navigation/NavMeshHelp.h"
#include "extras/preview/ShowModle.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

class ModelPreview : public EngineTest {
 protected:
  ModelPreview() {
    Provide("Test/Model", "{SpriteRenderer: {}}");
    preview = Spawn("{at: [50, 0, -10], ShowModle: {width: 400, height: 300}}")->GetComponent<ShowModle>();
  }

  Handle<ShowModle> preview;
};

TEST_F(ModelPreview, ShowsEachModelOnceInItsOwnTexture) {
  // With true the position is relative to the preview's node: (50, 0, -10) plus (0, 0, 5) gives
  // (50, 0, -5). The later call with false takes (1, 2, 3) as a world position and must move the
  // same model, not add a second.
  preview->Show("Test/Model", {0, 0, 5}, kForward, true);
  const Handle<Node> model = preview->GetObject("Test/Model");
  ASSERT_TRUE(model);
  EXPECT_TRUE(model->IsActiveInHierarchy());
  EXPECT_THAT(model->Position(), IsNear(Vec3(50, 0, -5)));
  const Handle<Camera> camera = preview->GetNode().GetComponent<Camera>();
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->targetTexture, preview->Texture());
  EXPECT_EQ(preview->Texture()->Size(), IVec2(400, 300));

  preview->Show("Test/Model", {1, 2, 3}, kRight, false);
  EXPECT_EQ(preview->GetObject("Test/Model"), model);
  EXPECT_THAT(model->Position(), IsNear(Vec3(1, 2, 3)));
  EXPECT_THAT(model->Forward(), IsNear(kRight));

  preview->Hide("Test/Model");
  EXPECT_FALSE(model->IsActive());
  // Hiding a name that was never shown must leave no entry behind for it.
  preview->Hide("Test/Unknown");
  EXPECT_FALSE(preview->GetObject("Test/Unknown"));
}

TEST_F(ModelPreview, DisablingGivesBackTheTextureAndTheModels) {
  preview->Show("Test/Model", {0, 0, 5}, kForward, true);
  // Taken before disabling, because the preview forgets its models then and could no longer be
  // asked for this one.
  const Handle<Node> model = preview->GetObject("Test/Model");
  preview->SetEnabled(false);
  EXPECT_FALSE(preview->Texture());
  EXPECT_FALSE(preview->GetObject("Test/Model"));
  EXPECT_FALSE(model->IsActive()) << "back in its pool";
  EXPECT_FALSE(preview->GetNode().GetComponent<Camera>()->targetTexture);

  preview->SetEnabled(true);
  preview->Show("Test/Model", {0, 0, 5}, kForward, true);
  EXPECT_TRUE(preview->Texture());
  EXPECT_EQ(preview->GetObject("Test/Model"), model) << "the pool hands the same copy out again";
  EXPECT_TRUE(model->IsActive());
}

TEST_F(ModelPreview, AMissingModelIsLoggedAndShowsNothing) {
  preview->Show("Test/Nothing", {0, 0, 5}, kForward, true);
  EXPECT_FALSE(preview->GetObject("Test/Nothing"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Test/Nothing")));
}

/// Ground of two triangles in area 4 and one in area 2.
class NavigationPoints : public EngineTest {
 protected:
  NavigationPoints() {
    ground = Spawn(R"(
NavMesh:
  vertices: [[0, 0, 0], [4, 0, 0], [0, 0, 4], [4, 0, 4], [8, 0, 0]]
  indices: [0, 1, 2, 1, 3, 2, 1, 4, 3]
  areas: [4, 2, 4]
)");
    points = Spawn("{NavMeshHelp: {}}")->GetComponent<NavMeshHelp>();
  }

  Handle<Node> ground;
  Handle<NavMeshHelp> points;
};

TEST_F(NavigationPoints, ListsTheTrianglesOfAnAreaOnceAndKeepsThem) {
  EXPECT_EQ(NavMeshHelp::Instance(), points);
  EXPECT_THAT(points->CheckAreaData(4), testing::ElementsAre(0, 1, 2, 1, 4, 3));
  EXPECT_THAT(points->CheckAreaData(2), testing::ElementsAre(1, 3, 2));
  // The lists were built by the calls above, so the answer for area 4 must outlive the mesh being
  // switched off.
  ground->GetComponent<NavMesh>()->SetEnabled(false);
  EXPECT_THAT(points->CheckAreaData(4), testing::ElementsAre(0, 1, 2, 1, 4, 3));
}

TEST_F(NavigationPoints, PicksAFixedPointOfARandomTriangle) {
  // In list order A, B, C: a quarter of A and B and half of C.
  const Vec3 first = 0.25f * Vec3(0, 0, 0) + 0.25f * Vec3(4, 0, 0) + 0.5f * Vec3(0, 0, 4);
  // The two points come to (1, 0, 2) and (5, 0, 2). Quarters and halves are exact in binary
  // floating point, so the loop may compare with ==.
  const Vec3 last = 0.25f * Vec3(4, 0, 0) + 0.25f * Vec3(8, 0, 0) + 0.5f * Vec3(4, 0, 4);
  int firsts = 0, lasts = 0;
  for (int i = 0; i < 500; ++i) {
    const Vec3 point = points->GetNavMeshRandomPos();
    if (point == first) ++firsts;
    if (point == last) ++lasts;
  }
  // No third point may turn up, which also shows that a call without an argument draws from area 4
  // and never from area 2.
  EXPECT_EQ(firsts + lasts, 500);
  // Three chances in five for the first triangle, two for the last.
  EXPECT_NEAR(firsts / 500.0, 0.6, 0.07);
  // Area 2 has a single triangle, so this draw is certain: (2, 0, 3).
  EXPECT_THAT(points->GetNavMeshRandomPos(2),
              IsNear(0.25f * Vec3(4, 0, 0) + 0.25f * Vec3(4, 0, 4) + 0.5f * Vec3(0, 0, 4)));
}

TEST_F(NavigationPoints, AnAreaWithoutTrianglesSaysSoAndGivesZero) {
  EXPECT_EQ(points->GetNavMeshRandomPos(7), Vec3());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("area 7")));
}

}  // namespace
}  // namespace orehold
