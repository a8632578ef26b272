/*
 * Tests two components that push settings into the renderer beside them: one keeps a table of
 * named property overrides, the other a sorting order and layer name. The override tests compare
 * both ends, the component's own records and the renderer's property block, since a change to the
 * first must show in the second at once, without a frame in between.
 */
#include <fmt/core.h>

#include "engine/drawing/MeshRenderer.h"
#include "engine/drawing/SpriteRenderer.h"
#include "extras/rendering/MaterialPropertyManager.h"
#include "extras/rendering/MeshRenderLayer.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using ValueType = MaterialPropertyManager::ValueType;

class RendererHelpers : public EngineTest {
 protected:
  RendererHelpers() {
    const Handle<Node> node =
        Spawn("{SpriteRenderer: {}, MaterialPropertyManager: {sortingLayerID: 3, sortingOrder: 7}}");
    overrides = node->GetComponent<MaterialPropertyManager>();
    // Asking for the base type finds the SpriteRenderer, so the tests depend on nothing specific
    // to sprites.
    renderer = node->GetComponent<Renderer>();
  }

  Handle<MaterialPropertyManager> overrides;
  Handle<Renderer> renderer;
};

TEST_F(RendererHelpers, GivesTheRendererItsSortingWhenCreated) {
  EXPECT_EQ(renderer->SortingLayerId(), 3);
  EXPECT_EQ(renderer->sortingOrder, 7);
}

TEST_F(RendererHelpers, AnOverrideReachesTheRendererAndALaterOneReplacesIt) {
  overrides->SetFloat("_OcclusionAlpha", 0.5f);
  EXPECT_FALSE(overrides->IsEmpty());
  EXPECT_EQ(overrides->GetFloat("_OcclusionAlpha"), 0.5f);
  EXPECT_EQ(renderer->GetPropertyBlock().GetFloat("_OcclusionAlpha"), 0.5f);

  overrides->SetFloat("_OcclusionAlpha", 0.25f);
  overrides->SetColor("_Color", {1, 0, 0, 1});
  // Reusing a name with another type replaces the whole record: two names remain, the float 0.25
  // is gone from the record, and the block answers 0 for it as a float.
  overrides->SetColor("_OcclusionAlpha", {0, 1, 0, 1});
  ASSERT_EQ(overrides->Properties().size(), 2u);
  const auto& record = overrides->Properties().at("_OcclusionAlpha");
  EXPECT_EQ(record.type, ValueType::Color);
  EXPECT_EQ(record.value, 0) << "a fresh record keeps nothing of the old";
  EXPECT_EQ(renderer->GetPropertyBlock().GetColor("_OcclusionAlpha"), (Color{0, 1, 0, 1}));
  EXPECT_EQ(renderer->GetPropertyBlock().GetFloat("_OcclusionAlpha"), 0);
}

TEST_F(RendererHelpers, ClearingRebuildsTheBlockFromWhatIsLeft) {
  overrides->SetVector("_Wind", {1, 2, 3, 4});
  overrides->SetMatrix("_Skew", Mat4(2));
  // Only the cleared name may vanish from the block. The matrix has to be there still, although
  // nothing sets it again.
  overrides->ClearProperty("_Wind");
  EXPECT_EQ(renderer->GetPropertyBlock().GetVector("_Wind"), Vec4());
  EXPECT_EQ(renderer->GetPropertyBlock().GetMatrix("_Skew"), Mat4(2));

  // Clearing a name that was never set changes nothing: the one record and the filled block both
  // stay.
  overrides->ClearProperty("_Never");
  EXPECT_EQ(overrides->Properties().size(), 1u);
  EXPECT_FALSE(renderer->GetPropertyBlock().IsEmpty());

  overrides->ClearProperty("_Skew");
  EXPECT_TRUE(overrides->IsEmpty());
  EXPECT_TRUE(renderer->GetPropertyBlock().IsEmpty());

  overrides->SetFloat("_OcclusionAlpha", 1);
  overrides->ClearAll();
  EXPECT_TRUE(overrides->IsEmpty());
  EXPECT_TRUE(renderer->GetPropertyBlock().IsEmpty());
}

TEST_F(RendererHelpers, WithoutARendererItKeepsTheOverridesAndSaysSo) {
  // Spawned without any renderer. The override is still stored and readable, and spawning and
  // setting together log one error, not one for each.
  const auto alone = Spawn("{MaterialPropertyManager: {}}")->GetComponent<MaterialPropertyManager>();
  alone->SetFloat("_OcclusionAlpha", 0.5f);
  EXPECT_EQ(alone->GetFloat("_OcclusionAlpha"), 0.5f);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("MaterialPropertyManager Render is null!")));
}

TEST_F(RendererHelpers, AMeshTakesItsOrderAndATrimmedLayerName) {
  const auto mesh = [this](std::string_view layer) {
    // Doubled braces are fmt's escape for single ones, so only the last pair is replaced by the
    // layer name, inside quotes that keep its spaces.
    const Handle<Node> node = Spawn(
        fmt::format("{{MeshRenderer: {{}}, MeshRenderLayer: {{_orderInLayer: 4, _sortingLayer: \"{}\"}}}}", layer));
    return std::pair(node->GetComponent<MeshRenderer>(), node->GetComponent<MeshRenderLayer>());
  };
  const auto [named, namedLayer] = mesh("  Effect  ");
  EXPECT_EQ(namedLayer->_sortingLayer, "Effect");
  EXPECT_EQ(named->SortingLayerName(), "Effect");
  EXPECT_EQ(named->sortingOrder, 4);

  // A name of spaces alone trims to the empty string. The renderer then reports the Default layer,
  // while the order 4 is applied all the same.
  const auto [blank, blankLayer] = mesh("   ");
  EXPECT_EQ(blankLayer->_sortingLayer, "");
  EXPECT_EQ(blank->SortingLayerName(), "Default");
  EXPECT_EQ(blank->sortingOrder, 4);
}

}  // namespace
}  // namespace orehold
