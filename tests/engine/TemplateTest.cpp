/*
 * Tests how YAML templates become nodes, components and assets, and how faults in them are
 * reported. Recipe and Anvil describe their fields and operations by name, which lets the YAML set
 * values, point at other nodes and bind an event to a method. Most tests provide or spawn a short
 * text and then check the resulting nodes; the last two check the arithmetic of rectangles and of
 * places in the world.
 */
#include "engine/scene/RectTransform.h"
#include "engine/types/Event.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Metal { Copper = 1, Gold = 2 };
OREHOLD_ENUM(Metal, Copper, Gold);

struct Recipe : Asset {
  static void Describe(TypeBuilder<Recipe>& type) { type.Field("metal", &Recipe::metal).Field("next", &Recipe::next); }

  Metal metal = Metal::Copper;
  Handle<Recipe> next;
};
OREHOLD_TYPE(Recipe, Asset);

struct Anvil : Component {
  struct Hook {
    static void Describe(TypeBuilder<Hook>& type) { type.Field("at", &Hook::at); }
    Handle<Node> at;
  };

  static void Describe(TypeBuilder<Anvil>& type) {
    type.Field("label", &Anvil::label)
        .Field("weight", &Anvil::weight)
        .Field("hooks", &Anvil::hooks)
        .Field("recipe", &Anvil::recipe)
        .Field("onStrike", &Anvil::onStrike)
        .Method("Add", &Anvil::Add);
  }

  void Add(int amount) { weight += amount; }

  std::string label;
  int weight = 0;
  std::vector<Hook> hooks;
  Handle<Recipe> recipe;
  Event<> onStrike;
};
OREHOLD_TYPE(Anvil, Component);

using Templates = EngineTest;

TEST_F(Templates, StateOnlyHowTheyDifferFromWhatTheyUse) {
  Provide("Forge", R"(
params: {owner: nobody, weight: 1}
Anvil: {label: "$(owner)'s", weight: $weight}
children: {Wall: {children: {Nail: {at: [1, 2]}}}, Door: {}}
variants:
  Big: {with: {weight: 9}, children: {Chimney: {}}}
)");
  const Handle<Node> node = Spawn("{use: Forge/Big, with: {owner: Ann}, children: {Wall/Nail: {scale: 2}, Door: ~}}");
  EXPECT_EQ(node->GetComponent<Anvil>()->label, "Ann's");
  // The variant's 9 overrides the default of 1, while the owner comes from the text that uses the
  // template.
  EXPECT_EQ(node->GetComponent<Anvil>()->weight, 9);
  // The nail keeps its place from the template and takes only its scale from the user: (1 + 2 * 1,
  // 2) gives (3, 2).
  EXPECT_THAT(node->Find("Wall/Nail")->TransformPoint({1, 0, 0}), IsNear(Vec3(3, 2, 0)));
  EXPECT_TRUE(node->Find("Chimney"));
  EXPECT_FALSE(node->Find("Door"));
}

TEST_F(Templates, InnerReferencesAndBindingsFollowACopyAndOuterOnesStay) {
  Provide("Ring", "{type: Recipe, metal: Gold, next: Ring}");
  const Handle<Node> shop = Spawn(R"(
children:
  Outside: {}
  Row:
    Anvil: {hooks: [{at: Nail}, {at: Outside}], recipe: Ring, onStrike: Anvil.Add 5}
    children: {Wall: {children: {Nail: {}}}}
)");
  // Taken before the copy is made, while the shop holds just one Anvil.
  const Handle<Anvil> original = shop->GetComponentInChildren<Anvil>();
  const Handle<Anvil> copy = Instantiate(original, shop);
  copy->onStrike();

  EXPECT_EQ(copy->hooks[0].at, copy->GetNode().Find("Wall/Nail"));
  EXPECT_EQ(copy->hooks[1].at, shop->Find("Outside"));
  EXPECT_EQ(copy->recipe->next->metal, Metal::Gold);
  EXPECT_EQ(copy->weight, 5);
  EXPECT_EQ(original->weight, 0);
}

TEST_F(Templates, AFaultIsReportedWithFileLineAndWhatWasExpected) {
  const std::pair<const char*, const char*> cases[] = {
      {"Anvill: {}", "Bad.yaml:2: there is no component class 'Anvill'"},
      {"Anvil: {wieght: 1}", "Bad.yaml:2: Anvil has no field 'wieght'; expected one of: enabled, label, weight"},
      {"Anvil: {weight: heavy}", "Bad.yaml:2: expected a whole number of 32 bits for 'weight', found 'heavy'"},
      {"Anvil: {hooks: [{at: Nail}]}", "Bad.yaml:2: there is no node 'Nail'"},
      {"Anvil: {recipe: Soup}", "Bad.yaml:2: there is no Recipe 'Soup'"},
      {"Anvil: {recipe: {metal: Tin}}", "Bad.yaml:2: expected a Metal (Copper, Gold) for 'metal', found 'Tin'"},
      {"Anvil: {onStrike: Anvil.Ring}", "Bad.yaml:2: Anvil has no operation 'Ring'"},
      {"Anvil: {label: $name}", "Bad.yaml:2: 'name' is not among this file's params"},
      {"use: Bad", "Bad.yaml:2: 'Bad' uses itself"},
      {"use: ../Bad", "Bad.yaml:2: there is no document '../Bad'"},
      {"position: [1, 2]", "Bad.yaml:2: expected a component or a node key"},
      {"active: false", "Bad.yaml:2: 'active' is given twice"},
      {"at: [1, 2}", "Bad.yaml:2: "},
  };
  for (const auto& [line, message] : cases) {
    Provide("Bad", std::string("active: true\n") + line);
    EXPECT_THAT([] { Resources::LoadTemplate("Bad"); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
  // A template that does not exist gives an empty result, not an error.
  EXPECT_FALSE(Resources::LoadTemplate("Nowhere"));
}

TEST_F(Templates, RectanglesFollowTheirParent) {
  const Handle<Node> frame = Spawn(R"(
size: [200, 100]
children:
  Body:  {inset: [10, 20, 30, 0]}
  Badge: {anchor: top-right, pivot: top-right, at: [-5, -5], size: [20, 10]}
)");
  frame->GetRect()->SetSize({400, 200});
  // The frame's origin is its centre, so it spans -200 to 200 and -100 to 100. Insets run left,
  // top, right, bottom: x is -200 + 10, the width 400 - 10 - 30 and the height 200 - 20 - 0.
  EXPECT_EQ(frame->Find("Body")->GetRect()->RectIn(*frame), (Rect{-190, -100, 360, 180}));
  // The badge's top right corner lies at (200 - 5, 100 - 5); taking off its size of 20 by 10 gives
  // (175, 85).
  EXPECT_EQ(frame->Find("Badge")->GetRect()->RectIn(*frame), (Rect{175, 85, 20, 10}));
}

TEST_F(Templates, ANodeCanKeepItsPlaceInTheWorldAndFaceLeft) {
  const Handle<Node> parent = Spawn("{at: [5, 0], scale: 2, children: {Hand: {at: [1, 1]}}}");
  parent->SetRight(-kRight);
  // Facing left is a turn about the vertical axis: x becomes 5 - 2 * 1 while y stays 2 * 1. A turn
  // within the plane would give y = -2.
  EXPECT_THAT(parent->Find("Hand")->Position(), IsNear(Vec3(3, 2, 0)));

  const Handle<Node> loose = Spawn("at: [1, 1, 1]");
  loose->SetParent(parent, Keep::World);
  // Neither the parent's scale of 2 nor its turn may show: one unit to the right of (1, 1, 1) is
  // still (2, 1, 1).
  EXPECT_THAT(loose->TransformPoint(kRight), IsNear(Vec3(2, 1, 1)));
  EXPECT_THAT(ToEuler(FromEuler({10, 200, 30})), IsNear(Vec3(10, 200, 30), 0.01f));
}

}  // namespace
}  // namespace orehold
