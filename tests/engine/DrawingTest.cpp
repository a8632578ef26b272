/*
 * Checks drawing from the scene down to the pixels. A test spawns cameras and renderers, or hands
 * `Shoot` a function that fills the draw list directly, and then reads colours with `At` from the
 * picture taken last, so `Shoot` has to come first. Where the pixels don't matter,
 * `Screenshot::BuildDrawList` gives the batches alone, and renderers that count their calls show
 * what was culled. Other tests fill a `DrawList` by hand and compare two ways of adding the same
 * shapes through `Handed`. Positions in such lists are screen pixels from the bottom left.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/drawing/BoundsGroup.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Guides.h"
#include "engine/drawing/Look.h"
#include "engine/drawing/LookGroup.h"
#include "engine/drawing/Screenshot.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/host/SdlGraphics.h"
#include "engine/widgets/TextMesh.h"
#include "support/EngineTest.h"
#include "support/Folders.h"

namespace orehold {
namespace {

// In the range 0 to 255, as `At` returns them, so that the two compare exactly.
const Vec3 kBlack{0}, kWhite{255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
constexpr Pixel kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255};

/// Draws on the screen whatever a test asks for.
class Sketch : public Renderer {
 public:
  Bounds LocalBounds() const override { return {}; }
  // With an empty box, this is what gets the sketch drawn, and without any camera in the scene.
  bool IsOnScreen() const override { return true; }
  void Draw(DrawList& list) override { draw(list); }

  // Called again for each later picture or draw list, not just the first, so whatever it captures
  // by reference must still be alive then. It must be set before anything is drawn, since calling
  // an empty function throws.
  std::function<void(DrawList&)> draw;
};

/// Two units square; counts how often it is asked for its box and how often it is drawn.
class Counted : public Renderer {
 public:
  Bounds LocalBounds() const override {
    // Counted in a const method, hence the mutable field. A renderer that is passed over early
    // leaves this count alone, which tells it apart from one whose box was tested and found out of
    // view.
    ++asked;
    return {{}, {1, 1, 0}};
  }
  void Draw(DrawList&) override { ++drawn; }

  mutable int asked = 0;
  int drawn = 0;
};

/// A screen of 100 by 200 pixels, on which a camera of size 10 shows ten pixels to a unit.
class Drawing : public EngineTest {
 protected:
  // The size of a camera is half its height: 20 units over 200 pixels make ten pixels to a unit,
  // and 100 pixels show x from -5 to 5. With the camera at the origin of x and y, the world's
  // origin lands on pixel (50, 100).
  Drawing() { host.screenSize = {100, 200}; }

  Handle<Camera> AddCamera(const std::string& fields = "", const std::string& at = "[0, 0, -10]") {
    // The fields come last in the braces. When there are none, the comma left over is valid in a
    // YAML flow mapping.
    return Spawn(fmt::format("{{at: {}, Camera: {{orthographicSize: 10, {}}}}}", at, fields))->GetComponent<Camera>();
  }

  /// Two units wide and high.
  Handle<SpriteRenderer> AddSquare(Vec3 at, Color color, Handle<Node> parent = {}) {
    const auto square = Spawn("SpriteRenderer: {sprite: Kit/white, drawMode: Sliced, size: [2, 2]}", parent);
    square->SetPosition(at);
    square->GetComponent<SpriteRenderer>()->color = color;
    return square->GetComponent<SpriteRenderer>();
  }

  /// Eight pixels square: red on the left and green on the right.
  static Handle<Sprite> TwoTone() {
    const Handle<Sprite> sprite = Resources::Create<Sprite>();
    sprite->texture = Texture::Create({8, 8});
    sprite->texture->Write({0, 0}, {4, 8}, std::vector(32, kRedPixel));
    sprite->texture->Write({4, 0}, {4, 8}, std::vector(32, kGreenPixel));
    sprite->box = sprite->trimmed = {-4, -4, 8, 8};
    return sprite;
  }

  // Takes the picture that `At` reads from then on. The sketch, if there is one, is drawn with its
  // latest function, so a test can change a texture and shoot again without repeating its drawing.
  void Shoot(WithGuides guides = WithGuides::No) { picture = Screenshot::Take(guides); }
  void Shoot(std::function<void(DrawList&)> draw) {
    // One sketch is made at the first call and reused, so a new function replaces the drawing
    // before it instead of adding to it.
    if (!sketch) sketch = Node::Create()->AddComponent<Sketch>();
    sketch->draw = std::move(draw);
    Shoot();
  }

  /// Counted from the bottom left.
  Vec3 At(int x, int y) const {
    // The picture's rows run from the top, so y = 0 reads row 199 of 200.
    const Pixel pixel = picture.At(x, picture.size.y - 1 - y);
    return {pixel.r, pixel.g, pixel.b};
  }

  // Makes the view oblique: before the camera's own matrix applies, each point is raised by its
  // depth in front of the camera, y + (z - camera z). For a camera at [0, 10, -10] the 10 units of
  // depth to the plane z = 0 cancel the camera's height, so a point appears at height y + z. The
  // matrix is fixed at the time of the call, so the camera has to be in its place before.
  static void Shear(Camera& camera) {
    Mat4 shear;
    shear[2][1] = 1;
    shear[3][1] = -camera.GetNode().Position().z;
    camera.SetWorldToCameraMatrix(camera.WorldToCameraMatrix() * shear);
  }

  Picture picture;
  Handle<Sketch> sketch;
};

// The upper camera shows a point at height y + z, so the square 4 units deep moves from row 100 to
// row 140. The lower one has 50 rows for 5 units, still ten pixels to a unit, with its centre at
// row 25. Its green square spans 1.5 to 3.5 units, rows 40 to 60, and is cut at row 50. Its depth
// of 1 has it drawn after the other.
TEST_F(Drawing, AnObliqueCameraLiftsWhatIsDeepAndASecondCameraDrawsBelowIt) {
  const Handle<Camera> below = AddCamera("viewport: [0, 0, 1, 0.25], clearMode: Nothing, depth: 1, layers: [8]");
  below->orthographicSize = 2.5f;
  const Handle<Camera> above = AddCamera("main: true, backgroundColor: '#0000FF', layers: [0]", "[0, 10, -10]");
  Shear(*above);
  AddSquare({-2, 0, 0}, {1, 0, 0});
  AddSquare({2, 0, 4}, {1, 0, 0});
  AddSquare({0, 2.5f, 0}, {0, 1, 0})->GetNode().SetLayer(8);

  Shoot();
  EXPECT_EQ(Camera::Main(), above);
  EXPECT_EQ(At(30, 100), kRed);
  EXPECT_EQ(At(70, 140), kRed);
  EXPECT_EQ(At(70, 100), kBlue);
  EXPECT_EQ(At(50, 49), kGreen);
  EXPECT_EQ(At(50, 50), kBlue) << "cut at the viewport's edge";
  EXPECT_EQ(At(50, 125), kBlue) << "not in the upper camera's layers";
  EXPECT_EQ(At(10, 10), kBlue) << "the lower camera clears nothing";
}

TEST_F(Drawing, ConversionsAndRaysHonourTheViewportAndACustomMatrix) {
  const Handle<Camera> camera = AddCamera("viewport: [0, 0.5, 1, 0.5]");
  EXPECT_FLOAT_EQ(camera->Aspect(), 1);
  Shear(*camera);
  // The viewport is the upper half, 100 by 100 pixels, so 20 units make five pixels to a unit
  // around (50, 150). The shear lifts y from -8 by its depth of 12 to 4: x = 50 + 1 * 5 = 55, y =
  // 150 + 4 * 5 = 170, and z is the depth.
  const Vec3 world(1, -8, 2), screen(55, 170, 12);
  EXPECT_THAT(camera->WorldToScreenPoint(world), IsNear(screen));
  EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(world));
  // Through a sheared view the ray slopes: for 12 units of depth it also falls 12, so the point
  // lies 12 * sqrt(2) along it.
  EXPECT_THAT(camera->ScreenPointToRay(screen).At(12 * std::sqrt(2.0f)), IsNear(world));

  camera->ResetWorldToCameraMatrix();
  // After the reset the node's position counts again. The camera now looks straight at the point,
  // which is the middle of the viewport, 12 units deep.
  camera->GetNode().SetPosition({1, -8, -10});
  EXPECT_THAT(camera->WorldToViewportPoint(world), IsNear(Vec3(0.5f, 0.5f, 12)));
}

TEST_F(Drawing, VisibilityAndTheCullSignalNeedNoPicture) {
  const Handle<Camera> camera = AddCamera();
  // The view ends at y = -10 and the square's top is at -10.1. A height of 3 brings the top to
  // -9.6 and into view; raising the camera by 1 moves the edge to -9 and loses it again.
  const Handle<SpriteRenderer> square = AddSquare({0, -11.1f, 0}, {});
  EXPECT_FALSE(square->IsVisible());
  square->size.y = 3;
  EXPECT_TRUE(square->IsVisible());
  camera->GetNode().SetPosition({0, 1, -10});
  EXPECT_FALSE(square->IsVisible());
  square->GetNode().SetPosition({});
  EXPECT_TRUE(square->IsVisible());
  square->SetEnabled(false);
  EXPECT_FALSE(square->IsVisible());

  int culls = 0;
  Camera::BeforeCull().Add([&culls](Handle<Camera>) { ++culls; });
  AddCamera();
  Step(3);
  // Two cameras over three steps, with no picture taken.
  EXPECT_EQ(culls, 6);
}

TEST_F(Drawing, WhatACameraSawIsAskedAgainWhenTheBoxOrTheViewMoves) {
  const Handle<Camera> camera = AddCamera();
  // Just below the view, and far to the right of it.
  const Handle<SpriteRenderer> low = AddSquare({0, -11.5f, 0}, {1, 0, 0});
  const Handle<SpriteRenderer> aside = AddSquare({30, 0, 0}, {0, 1, 0});
  // Which of the two the list draws, by their colours.
  const auto drawn = [] {
    std::pair<bool, bool> shown;
    for (const DrawList::Batch& batch : Screenshot::BuildDrawList().Batches()) {
      for (const DrawList::Point& point : batch.points) {
        // Both squares are drawn in plain colours without a tint, so a point's colour tells whose
        // it is.
        shown.first |= point.color == kRedPixel;
        shown.second |= point.color == kGreenPixel;
      }
    }
    return shown;
  };
  // Moves the world up by 2 in the view, which has the same effect as a camera 2 units lower.
  Mat4 lowered;
  lowered[3].y = 2;
  // The steps build on each other: each starts from what the one before left, and the two flags
  // say whether the low and the far square show after it. The low one's top is at -10.5, so a view
  // reaching down to -12 takes it in, and so does a height of 4, which puts its top at -9.5. At
  // 600 by 200 pixels the view reaches x = 30, past the far square's left edge at 29.
  const std::tuple<const char*, std::function<void()>, bool, bool> steps[] = {
      {"as it was", [] {}, false, false},
      {"the camera moves down",
       [&] {
         camera->GetNode().SetPosition({0, -2, -10});
       },
       true, false},
      {"the camera moves back",
       [&] {
         camera->GetNode().SetPosition({0, 0, -10});
       },
       false, false},
      {"the view grows", [&] { camera->orthographicSize = 12; }, true, false},
      {"the view shrinks", [&] { camera->orthographicSize = 10; }, false, false},
      {"the view is set by hand", [&] { camera->SetWorldToCameraMatrix(camera->WorldToCameraMatrix() * lowered); },
       true, false},
      {"the view follows the node again", [&] { camera->ResetWorldToCameraMatrix(); }, false, false},
      {"the box grows", [&] { low->size.y = 4; }, true, false},
      {"the other moves in", [&] { aside->GetNode().SetPosition({}); }, true, true},
      {"and out again",
       [&] {
         aside->GetNode().SetPosition({30, 0, 0});
       },
       true, false},
      {"the screen widens",
       [&] {
         host.screenSize = {600, 200};
       },
       true, true},
      {"and narrows again",
       [&] {
         host.screenSize = {100, 200};
       },
       true, false},
      {"the viewport closes",
       [&] {
         camera->viewport = {0, 0, 1, 0};
       },
       false, false},
      {"and opens again",
       [&] {
         camera->viewport = {0, 0, 1, 1};
       },
       true, false},
      {"the mask leaves out their layer", [&] { camera->cullingMask = 0; }, false, false},
      {"and takes it in again", [&] { camera->cullingMask = ~0u; }, true, false},
      {"the camera is switched off", [&] { camera->SetEnabled(false); }, false, false},
      {"and on again", [&] { camera->SetEnabled(true); }, true, false},
  };
  for (const auto& [what, step, lowShown, asideShown] : steps) {
    step();
    EXPECT_EQ(drawn(), std::pair(lowShown, asideShown)) << what;
    // The second draw has nothing new to find out, so an answer kept from the first must agree
    // with it; `IsVisible` must give the same one.
    EXPECT_EQ(drawn(), std::pair(lowShown, asideShown)) << what << ", drawn again";
    EXPECT_EQ(std::pair(low->IsVisible(), aside->IsVisible()), std::pair(lowShown, asideShown)) << what << ", asked";
  }

  // The last renderer takes the place of the one that goes, and what was seen there is not its own.
  Destroy(low);
  Step();
  EXPECT_EQ(drawn(), std::pair(false, false));
}

TEST_F(Drawing, ACameraBeyondThoseWhoseSightsAreKeptDrawsWhatItSees) {
  // The first cameras see the renderer but leave out its layer; only the last one draws it.
  for (int i = 0; i < 64; ++i) AddCamera("clearMode: Nothing, layers: [8]");
  AddCamera("clearMode: Nothing, depth: 1");
  const Handle<Counted> counted = Node::Create("Counted")->AddComponent<Counted>();
  // In view, out of it and back again: an answer that outlived a move would draw it at 100 or miss
  // it on its return. The view is 5 units to either side.
  for (const float x : {0.0f, 100.0f, 0.0f}) {
    counted->GetNode().SetPosition({x, 0, 0});
    Step();
    const int before = counted->drawn;
    Screenshot::BuildDrawList();
    EXPECT_EQ(counted->drawn - before, x == 0 ? 1 : 0) << "at " << x;
  }
}

// Tells two ways of not drawing apart. When the group's box is out of view, the renderer below
// must not even be asked for its own box; when the group's box is in view, the renderer is asked
// and decides for itself.
TEST_F(Drawing, WhatIsBelowABoundsGroupThatNoCameraSeesIsPassedOverWithoutItsBox) {
  const Handle<Camera> camera = AddCamera();
  // The renderer is in view; only the group's box, far below, decides.
  const Vec3 low{0, -30, 0};
  const Handle<Node> top = Node::Create("Group");
  const Handle<BoundsGroup> group = top->AddComponent<BoundsGroup>();
  group->center = low;
  group->size = {4, 4, 0};
  // A node between the group and the renderer, so that the steps can move the renderer in and out
  // of the group by changing a parent that is not its own group's node.
  const Handle<Node> holder = Node::Create("Holder", top);
  const Handle<Counted> counted = Node::Create("Counted", holder)->AddComponent<Counted>();

  const auto place = [&](Handle<Node> node, Handle<Node> parent) { node->SetParent(parent, Keep::World); };
  // Steps that build on each other, with whether the renderer is asked for its box and whether it
  // is drawn. The two differ in one step: the group's box at x = 30 is in view of the camera
  // there, but the renderer at x = 0 is not, so it is asked and left out.
  const std::tuple<const char*, std::function<void()>, bool, bool> steps[] = {
      {"as it was", [] {}, false, false},
      {"the group's box comes into view", [&] { group->center = {}; }, true, true},
      {"and leaves it", [&] { group->center = low; }, false, false},
      {"the camera turns away meanwhile",
       [&] {
         camera->GetNode().SetPosition({30, 0, -10});
       },
       false, false},
      // What the renderer's box showed to the camera before it turned is of no use now.
      {"the group's box follows the camera",
       [&] {
         group->center = {30, 0, 0};
       },
       true, false},
      {"the camera comes back, and the box leaves again",
       [&] {
         camera->GetNode().SetPosition({0, 0, -10});
         group->center = low;
       },
       false, false},
      {"the renderer's parent leaves the group", [&] { place(holder, {}); }, true, true},
      {"and comes back", [&] { place(holder, top); }, false, false},
      {"it leaves while switched off, as a pooled one does",
       [&] {
         holder->SetActive(false);
         place(holder, {});
         holder->SetActive(true);
       },
       true, true},
      {"and comes back in the same way",
       [&] {
         holder->SetActive(false);
         place(holder, top);
         holder->SetActive(true);
       },
       false, false},
      {"the group is disabled", [&] { group->SetEnabled(false); }, true, true},
      {"and enabled", [&] { group->SetEnabled(true); }, false, false},
  };
  for (const auto& [what, step, asked, drawn] : steps) {
    step();
    Step();
    // Drawn twice without a change between, so that neither a fresh answer nor a kept one may skip
    // or ask wrongly.
    for (const char* again : {"", ", drawn again"}) {
      const int askedBefore = counted->asked, drawnBefore = counted->drawn;
      Screenshot::BuildDrawList();
      EXPECT_EQ(counted->asked > askedBefore, asked) << what << again;
      EXPECT_EQ(counted->drawn > drawnBefore, drawn) << what << again;
    }
  }

  // A renderer that is made below the group later is passed over too, and all are drawn once it is gone.
  const Handle<Counted> later = Node::Create("Later", holder)->AddComponent<Counted>();
  Screenshot::BuildDrawList();
  EXPECT_EQ(later->asked + later->drawn, 0);
  // The component goes, but the node and the renderers below it stay, and they must be drawn as if
  // no group had been there.
  Destroy(group);
  Step();
  Screenshot::BuildDrawList();
  EXPECT_EQ(later->drawn, 1);
}

TEST_F(Drawing, ALabelInTheWorldDrawsTheTextThatItsNodeHasNow) {
  AddCamera();
  const Handle<Node> label = Spawn("{TextMesh: {}, Text: {text: 十, font: Body, fontSize: 80}}");
  // Each glyph is one quad, so two triangles.
  const auto letters = [] { return Screenshot::BuildDrawList().TriangleCount() / 2; };
  EXPECT_EQ(letters(), 1);
  // The label must notice that its text component is gone, and pick up the one added below, rather
  // than hold on to the text it drew first.
  Destroy(label->GetComponent<Text>());
  Step();
  EXPECT_EQ(letters(), 0);
  label->AddComponent<Text>()->SetText("十十");
  EXPECT_EQ(letters(), 2);
}

TEST_F(Drawing, OrderIsLayerThenOrderThenDepthThenAge) {
  AddCamera();
  const auto red = AddSquare({}, {1, 0, 0}), green = AddSquare({}, {0, 1, 0});
  // Both squares cover the same pixels, so the colour at the middle is that of the one drawn last.
  // The comma takes a new picture before it is read.
  const auto front = [&] { return Shoot(), At(50, 100); };
  EXPECT_EQ(front(), kGreen);
  // The greater z is farther from the camera, so the older red square now comes out in front,
  // although age alone put green there.
  green->GetNode().SetPosition({0, 0, 1});
  EXPECT_EQ(front(), kRed);
  green->sortingOrder = 1;
  EXPECT_EQ(front(), kGreen);
  red->SetSortingLayerName("Mine");
  EXPECT_EQ(front(), kRed);
  // Below zero too: the layer behind the default one, a negative order, and a place behind the camera.
  red->SetSortingLayerName("Background");
  EXPECT_EQ(front(), kGreen);
  red->SetSortingLayerName("Default");
  green->sortingOrder = -1;
  EXPECT_EQ(front(), kRed);
  green->sortingOrder = 0;
  green->GetNode().SetPosition({0, 0, -20});
  EXPECT_EQ(front(), kGreen);
  Destroy(red);
  Step();
  EXPECT_EQ(front(), kGreen);
}

TEST_F(Drawing, AHalfTurnMirrorsAndSoDoesFlipX) {
  AddCamera();
  const auto renderer = Spawn("{scale: 100, SpriteRenderer: {}}")->GetComponent<SpriteRenderer>();
  renderer->sprite = TwoTone();
  const auto left = [&] { return Shoot(), At(30, 100); };
  EXPECT_EQ(left(), kRed);
  // Turned half round, the sprite shows its right side on the left. Flipping it as well mirrors it
  // twice, which brings the red back.
  renderer->GetNode().SetRight({-1, 0, 0});
  EXPECT_EQ(left(), kGreen);
  renderer->flipX = true;
  EXPECT_EQ(left(), kRed);
}

TEST_F(Drawing, MaterialsBlocksAndGroupsChangeTheLook) {
  AddCamera("backgroundColor: '#000040'");
  const Handle<Node> group = Node::Create();
  const auto leader = AddSquare({0, 8, 0}, {}, group);
  const auto renderer = Spawn("{scale: 100, SpriteRenderer: {}}", group)->GetComponent<SpriteRenderer>();
  renderer->sprite = TwoTone();
  const auto left = [&] { return Shoot(), At(30, 100); };
  const auto material = [](std::string_view yaml) {
    return Resources::Create(TypeOf<Material>(), Data::Parse(yaml, "test")).As<Material>();
  };

  renderer->material = material("additive: true");
  // Additive colour leaves what is beneath it: the red's 255 joins the background's blue of 0x40,
  // which is 64.
  EXPECT_EQ(left(), Vec3(255, 0, 64));
  renderer->material = {};

  PropertyBlock block;
  block.SetColor("_Color", {0.4f, 1, 1});
  block.SetColor("_Emission", {0.5f, 0.5f, 0.5f});
  renderer->SetPropertyBlock(block);
  // The tint takes red to 255 * 0.4 = 102, and an emission of 0.5 adds half of that again: 153.
  // Green and blue stay at 0, as the light scales the colour instead of being added to it.
  EXPECT_THAT(left(), IsNear(Vec3(153, 0, 0), 2));
  renderer->ClearPropertyBlock();

  const Handle<LookGroup> look = group->AddComponent<LookGroup>();
  // The group takes its look from the renderer it follows, so the other renderer below it turns
  // grey with a material that only the leader has. Pure red has a brightness of 0.299 * 255, about
  // 76.
  look->follow = leader;
  leader->material = material("grey: true");
  EXPECT_THAT(left(), IsNear(Vec3(76), 2));
  leader->material = {};
  look->alpha = 0.5f;
  // Half of the red, 128, over half of the background's blue of 64.
  EXPECT_THAT(left(), IsNear(Vec3(128, 0, 32), 2));
}

TEST_F(Drawing, EachLookGroupAboveARendererTintsItForAsLongAsItIsEnabled) {
  const Handle<Node> outer = Node::Create(), middle = Node::Create("middle", outer);
  const auto renderer = AddSquare({}, {}, Node::Create("inner", middle));
  // Tints multiply over the enabled groups from the renderer up to the root: {1, 0.5, 1} and {0.5,
  // 1, 1} give {0.5, 0.5, 1}.
  const auto tintOf = [&] { return renderer->CurrentLook().tint; };
  const auto tinted = [](const Handle<Node>& node, Color tint) {
    const Handle<LookGroup> group = node->AddComponent<LookGroup>();
    group->tint = tint;
    return group;
  };

  // A group on a node beside the renderer's ancestors leaves it as it is, and so does one that was taken away.
  const Handle<LookGroup> beside = tinted(Node::Create(), {0.5f, 0.5f, 0.5f});
  const Handle<LookGroup> above = tinted(outer, {1, 0.5f, 1});
  EXPECT_EQ(tintOf(), (Color{1, 0.5f, 1}));
  const Handle<LookGroup> near = tinted(middle, {0.5f, 1, 1});
  EXPECT_EQ(tintOf(), (Color{0.5f, 0.5f, 1}));
  beside->SetEnabled(false);
  EXPECT_EQ(tintOf(), (Color{0.5f, 0.5f, 1}));
  near->SetEnabled(false);
  EXPECT_EQ(tintOf(), (Color{1, 0.5f, 1}));
  above->SetEnabled(false);
  EXPECT_EQ(tintOf(), Color());
  near->SetEnabled(true);
  EXPECT_EQ(tintOf(), (Color{0.5f, 1, 1}));
  // The renderer leaves the one group still enabled, on `middle`, and the group on `outer` is
  // disabled, so no tint is left. Moving the node afterwards must not bring the old one back.
  renderer->GetNode().SetParent(outer);
  EXPECT_EQ(tintOf(), Color());
  renderer->GetNode().SetPosition({1, 0, 0});
  EXPECT_EQ(tintOf(), Color());
  renderer->GetNode().SetParent(middle);
  EXPECT_EQ(tintOf(), (Color{0.5f, 1, 1}));
}

// Radial fills run clockwise unless the last field is false. A quarter from the top therefore
// shows the top right, while three quarters the other way round show all but that one.
TEST_F(Drawing, FillsShowTheirShareFromTheirOrigin) {
  using enum Fill::Method;
  using enum Fill::Origin;
  // The quarters that show, as top left, top right, bottom left and bottom right.
  const std::pair<Fill, std::string> cases[] = {
      {{Horizontal, Left, 0.5f}, "1010"},   {{Horizontal, Right, 0.5f}, "0101"}, {{Vertical, Bottom, 0.5f}, "0011"},
      {{Vertical, Top, 0.5f}, "1100"},      {{Radial, Top, 0.25f}, "0100"},      {{Radial, Top, 0.75f, false}, "1011"},
      {{Radial, Left, 0.5f, true}, "1100"}, {{Radial, Bottom, 1}, "1111"},       {{Radial, Top, 0}, "0000"}};
  const Handle<Sprite> sprite = TwoTone();
  for (const auto& [fill, expected] : cases) {
    Shoot([&](DrawList& list) { list.AddFilled(*sprite, {0, 0, 100, 100}, {}, fill); });
    std::string shown;
    // Read close to the corners, clear of the edges of the fills. Both of the sprite's colours
    // differ from the black behind it, so black means that nothing was drawn there.
    for (const IVec2& at : {IVec2(3, 95), IVec2(97, 95), IVec2(3, 5), IVec2(97, 5)}) {
      shown += At(at.x, at.y) == kBlack ? '0' : '1';
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(Drawing, SlicesKeepOrShrinkTheirBordersAndTilesAndClipsEndAtTheirRectangles) {
  const Handle<Sprite> tile = TwoTone(), framed = TwoTone();
  // The red half is all left border, four texels; the right border is two texels of the green
  // half.
  framed->border.left = 4;
  framed->border.right = 2;
  Shoot([&](DrawList& list) {
    // Borders are four times their texels here, 16 and 8 pixels, so the red ends at 16, and column
    // 45 is green where a plain stretch would still be red. In the next one, 12 pixels wide, 24
    // pixels of border don't fit and shrink by half, to 8 and 4.
    list.AddSliced(*framed, {0, 0, 100, 20}, {}, 4);
    list.AddSliced(*framed, {0, 30, 12, 20}, {}, 4);
    // At five pixels to a texel a tile is 40 wide, 20 red and then 20 green. The third is cut at
    // 90, in its red half.
    list.AddTiled(*tile, {0, 60, 90, 20}, {}, 5);
    list.PushClip({0, 100, 60, 50});
    // A clip pushed within another leaves what both share, here columns 20 to 59 and rows 100 to
    // 149.
    list.PushClip({20, 100, 80, 50});
    list.AddSprite(*tile, Rect{0, 100, 100, 100}, {});
  });
  const std::pair<IVec2, Vec3> cases[] = {
      {{10, 10}, kRed},    {{45, 10}, kGreen}, {{5, 40}, kRed},     {{10, 40}, kGreen},  {{12, 40}, kBlack},
      {{50, 70}, kRed},    {{70, 70}, kGreen}, {{89, 70}, kRed},    {{90, 70}, kBlack},  {{50, 59}, kBlack},
      {{19, 120}, kBlack}, {{40, 120}, kRed},  {{59, 120}, kGreen}, {{60, 120}, kBlack}, {{40, 150}, kBlack}};
  for (const auto& [at, expected] : cases) EXPECT_EQ(At(at.x, at.y), expected) << at.x << ", " << at.y;
}

TEST_F(Drawing, BatchesMergeAcrossTexturesOnlyWhereNothingOverlaps) {
  const Handle<Sprite> page = Resources::Load<Sprite>("Kit/white"), label = TwoTone();
  const auto rows = [&](DrawList& list) {
    // Ten rows that don't overlap each other. In each, the plain colour shares the batch of the
    // white page, and the label goes to a second; the next row's page may join the first batch
    // again, since no label lies beneath it. That makes two draw calls for thirty shapes.
    for (float y = 0; y < 200; y += 20) {
      list.PushClip({0, y, 90, 15});
      list.AddSprite(*page, Rect{0, y, 100, 15}, {});
      list.AddSolid({0, y, 10, 10}, {0, 0, 1});
      list.AddSprite(*label, Rect{20, y, 40, 10}, {});
      list.PopClip();
    }
  };
  Shoot(rows);
  EXPECT_EQ(Screenshot::BuildDrawList().DrawCalls(), 2);
  EXPECT_EQ(At(5, 185), kBlue);
  EXPECT_EQ(At(25, 185), kRed);

  // This page covers the label of the lowest row. Joining the first batch would draw it beneath
  // that label, so it has to start a third.
  Shoot([&](DrawList& list) { rows(list), list.AddSprite(*page, Rect{20, 0, 10, 10}, {}); });
  EXPECT_EQ(Screenshot::BuildDrawList().DrawCalls(), 3);
  EXPECT_EQ(At(25, 5), kWhite);
}

/// What the list hands the graphics once it is finished: each batch's texture, points and indices.
auto Handed(DrawList& list) {
  list.Finish();
  // Copied out of the list, so that the result still holds when the list is cleared and filled
  // again, and compares by value. A point that is not a number would equal nothing, not even its
  // like.
  std::vector<std::tuple<std::uint32_t, std::vector<std::array<float, 4>>, std::vector<Pixel>, std::vector<int>>>
      batches;
  for (const DrawList::Batch& batch : list.Batches()) {
    auto& [texture, places, colors, corners] = batches.emplace_back();
    texture = batch.texture.Id();
    for (const DrawList::Point& point : batch.points) {
      places.push_back({point.position.x, point.position.y, point.uv.x, point.uv.y});
      colors.push_back(point.color);
    }
    corners.assign(batch.indices.begin(), batch.indices.end());
  }
  return batches;
}

// A rectangle and a sprite are added by a path of their own, which must hand the graphics just what their four corners
// would as any quad: placed, cut, shaded, lit and batched alike. Kept quads must too.
TEST_F(Drawing, RectanglesAndSpritesLandAsTheQuadOfTheirCorners) {
  // For each case, one list takes the fast path and another the same shape as four corners, both
  // begun alike. Three pairs are compared: a rectangle with its corners, kept quads with the
  // rectangle, and a sprite with its corners.
  const Handle<Sprite> label = TwoTone(), page = Resources::Load<Sprite>("Kit/white");
  const auto handed = [](DrawList& list) { return Handed(list); };
  struct Case {
    const char* what;
    Rect rect, uv;
    Color color;
    Vec3 emission;
    Quat turn;
    std::optional<Rect> clip;
    bool plain = false;
  };
  const Quat upright, turned = glm::angleAxis(0.3f, Vec3(0, 0, 1));
  // Covers what a shortcut might treat differently: turned and cut shapes, texture coordinates
  // outside the page or barely so, negative zero, light, full transparency, and shapes that are
  // out of sight or not a number.
  const Case cases[] = {
      {"inside", {10, 20, 30, 40}, {0, 0, 1, 1}, {1, 0.5f, 1, 0.8f}, {}, upright},
      {"turned", {10, 20, 30, 40}, {0.25f, 0, 0.5f, 1}, {}, {}, turned},
      {"cut", {-10, 150, 60, 80}, {0, 0, 1, 1}, {}, {}, turned, Rect{0, 0, 40, 170}},
      {"off the page", {10, 20, 30, 40}, {-0.1f, 0.2f, 1.3f, 0.5f}, {}, {}, upright},
      {"cut off the page", {10, 20, 30, 40}, {-0.5f, 0, 2, 1}, {}, {}, upright, Rect{20, 0, 100, 200}},
      {"at the edges of the page", {10, 20, 30, 40}, {-0.0f, 0, 1, 1}, {}, {}, upright},
      {"just off the page", {10, 20, 30, 40}, {0, 0, 1, std::nextafter(1.0f, 2.0f)}, {}, {}, turned},
      {"lit", {10, 20, 30, 40}, {0, 0, 1, 1}, {0.5f, 0.2f, 0.1f, 1}, {1.5f, 0, 2}, upright},
      {"plain after a page", {10, 20, 30, 40}, {}, {0, 0, 1, 1}, {}, upright, {}, true},
      {"clear", {10, 20, 30, 40}, {0, 0, 1, 1}, {1, 1, 1, 0}, {}, upright},
      {"out of sight", {200, 20, 30, 40}, {0, 0, 1, 1}, {}, {}, upright},
      {"not a number", {std::numeric_limits<float>::quiet_NaN(), 20, 30, 40}, {0, 0, 1, 1}, {}, {}, upright},
  };
  for (const Case& c : cases) {
    const Handle<Texture> texture = c.plain ? Handle<Texture>() : label->texture;
    // Clears the list and sets it up anew, so it can be filled several times. The light is set
    // last, which keeps it off the page drawn first.
    const auto begin = [&](DrawList& list) {
      list.Clear();
      list.BeginView({}, {100, 200}, {0, 0, 100, 200}, Mat4());
      // A page first, whose white plain colour takes.
      list.AddSprite(*page, Rect{60, 60, 10, 10}, {});
      list.SetTransform(Compose({5, 3, 0}, c.turn, Vec3(1)));
      if (c.clip) list.PushClip(*c.clip);
      list.look.emission = c.emission;
    };
    DrawList byRect, byCorners;
    begin(byRect);
    byRect.AddRect(texture, c.rect, c.uv, c.color);
    begin(byCorners);
    const Vec2 low = c.rect.Min(), high = c.rect.Max(), uvLow = c.uv.Min(), uvHigh = c.uv.Max();
    // Texture coordinates count from the top of the page and positions from the bottom, so the
    // lower corners take the higher v.
    byCorners.AddQuad(texture, {{{Vec3(low, 0), {uvLow.x, uvHigh.y}, c.color},
                                 {Vec3(high.x, low.y, 0), uvHigh, c.color},
                                 {Vec3(high, 0), {uvHigh.x, uvLow.y}, c.color},
                                 {Vec3(low.x, high.y, 0), uvLow, c.color}}});
    EXPECT_EQ(handed(byRect), handed(byCorners)) << c.what;
    DrawList byKept;
    begin(byKept);
    DrawList::Quads kept;
    kept.Begin(byKept, 1);
    kept.Add(byKept, texture, c.rect, c.uv, byKept.Shade(c.color));
    byKept.AddQuads(kept);
    begin(byRect);
    byRect.AddRect(texture, c.rect, c.uv, c.color);
    EXPECT_EQ(handed(byKept), handed(byRect)) << c.what;

    // The sprite's box turned, stretched and moved by its placement, showing the same part of its page.
    label->uvBottomLeft = {c.uv.x, c.uv.Max().y};
    label->uvTopRight = {c.uv.Max().x, c.uv.y};
    // Two axes and an offset. For the first case, centred on (25, 40), the corner (-4, -4) goes to
    // x = -3.2 + 0.8 + 25 = 22.6 and y = -1.2 - 6 + 40 = 32.8.
    const Affine place(Vec2(0.8f, 0.3f), Vec2(-0.2f, 1.5f), c.rect.Center());
    const Sprite& sprite = c.plain ? *page : *label;
    DrawList bySprite;
    begin(bySprite);
    bySprite.AddSprite(sprite, place, c.color);
    begin(byCorners);
    const auto corner = [&](float x, float y, Vec2 uv) {
      return Vertex{Vec3(place[0] * x + place[1] * y + place[2], 0), uv, c.color};
    };
    const Rect& box = sprite.trimmed;
    const Vec2 from = sprite.uvBottomLeft, to = sprite.uvTopRight;
    byCorners.AddQuad(sprite.texture,
                      {corner(box.x, box.y, from), corner(box.Max().x, box.y, {to.x, from.y}),
                       corner(box.Max().x, box.Max().y, to), corner(box.x, box.Max().y, {from.x, to.y})});
    EXPECT_EQ(handed(bySprite), handed(byCorners)) << c.what;
  }
}

// Kept quads go to the batches that each would go to alone, and claim the cells that each would: no more, as what
// follows may then join an earlier batch between them.
TEST_F(Drawing, KeptQuadsAreBatchedAsEachWouldBeAlone) {
  const Handle<Texture> label = TwoTone()->texture, page = Resources::Load<Sprite>("Kit/white")->texture;
  using Rects = std::vector<std::pair<Handle<Texture>, Rect>>;
  // Shapes added singly before and after those that are kept, and the number of batches that
  // should come out.
  struct Case {
    const char* what;
    Rects before, kept, after;
    int drawCalls;
  };
  // In the case about cells, the labels reach from x = 0 to 90 and from y = 20 to 70. The pages
  // after them lie in the gaps: they join the first batch for a total of two, but a claim on the
  // whole box around the labels would force a third.
  const Case cases[] = {
      {"joining the latest", {{label, {0, 0, 10, 10}}}, {{label, {20, 0, 10, 10}}, {label, {40, 0, 10, 10}}}, {}, 1},
      {"joining an earlier batch that nothing since lies over",
       {{label, {0, 0, 10, 10}}, {page, {0, 50, 10, 10}}},
       {{label, {20, 0, 10, 10}}, {label, {40, 0, 10, 10}}},
       {},
       2},
      {"over what came since",
       {{label, {0, 0, 10, 10}}, {page, {40, 0, 10, 10}}},
       {{label, {20, 0, 10, 10}}, {label, {40, 0, 10, 10}}},
       {},
       3},
      {"with nothing to join", {{page, {0, 0, 10, 10}}}, {{label, {20, 0, 10, 10}}, {label, {40, 0, 10, 10}}}, {}, 2},
      {"claiming only their own cells",
       {{page, {0, 0, 10, 10}}},
       {{label, {0, 20, 10, 10}}, {label, {80, 20, 10, 10}}, {label, {0, 60, 10, 10}}},
       {{page, {40, 20, 10, 10}}, {page, {40, 40, 10, 10}}},
       2},
      {"of two textures", {}, {{label, {0, 0, 10, 10}}, {page, {20, 0, 10, 10}}, {label, {40, 0, 10, 10}}}, {}, 2},
      {"cut by the clip", {}, {{label, {0, 0, 10, 10}}, {label, {95, 0, 10, 10}}}, {}, 1},
  };
  for (const Case& c : cases) {
    // Draws a case into the list, with the middle shapes added either as kept quads or one at a
    // time; all else is the same, so any difference comes from keeping them.
    const auto draw = [&](DrawList& list, bool keep) {
      list.Clear();
      list.BeginView({}, {100, 200}, {0, 0, 100, 200}, Mat4());
      const Pixel shade = list.Shade({1, 0.5f, 1, 0.8f});
      for (const auto& [texture, rect] : c.before) list.AddShadedRect(texture, rect, {0, 0, 1, 1}, shade);
      if (keep) {
        DrawList::Quads kept;
        kept.Begin(list, c.kept.size());
        for (const auto& [texture, rect] : c.kept) kept.Add(list, texture, rect, {0, 0, 1, 1}, shade);
        list.AddQuads(kept);
      } else {
        for (const auto& [texture, rect] : c.kept) list.AddShadedRect(texture, rect, {0, 0, 1, 1}, shade);
      }
      for (const auto& [texture, rect] : c.after) list.AddShadedRect(texture, rect, {0, 0, 1, 1}, shade);
    };
    DrawList alone, kept;
    draw(alone, false);
    draw(kept, true);
    EXPECT_EQ(Handed(kept), Handed(alone)) << c.what;
    EXPECT_EQ(kept.DrawCalls(), c.drawCalls) << c.what;
  }
}

// Kept quads hold positions and colours already worked out, so they are good only under the state
// they were made in. `MadeUnder` is the check before they are used again; each change here must
// turn it false.
TEST_F(Drawing, KeptQuadsAreMadeAgainForEachChangeOfWhatPlacedOrShadedThem) {
  const std::pair<const char*, std::function<void(DrawList&)>> changes[] = {
      {"the transform",
       [](DrawList& list) {
         list.SetTransform(Compose({5, 3, 0}, Quat(), Vec3(1)));
       }},
      {"the tint", [](DrawList& list) { list.look.tint.a = 0.5f; }},
      {"grey", [](DrawList& list) { list.look.grey = true; }},
      {"additive", [](DrawList& list) { list.look.additive = true; }},
      {"the size of the target",
       [](DrawList& list) {
         list.BeginView({}, {200, 200}, {0, 0, 100, 200}, Mat4());
       }},
  };
  for (const auto& [what, change] : changes) {
    DrawList list;
    list.BeginView({}, {100, 200}, {0, 0, 100, 200}, Mat4());
    DrawList::Quads kept;
    // Nothing has been made yet, so there is nothing that could be used again.
    EXPECT_FALSE(kept.MadeUnder(list)) << what;
    // Beginning is what records the state, even with room for no quads at all.
    kept.Begin(list, 0);
    // Light, the clip and the batches are taken afresh each time they are added.
    list.look.emission = {1, 0, 0};
    list.PushClip({0, 0, 50, 50});
    list.AddSolid({0, 0, 10, 10}, {});
    EXPECT_TRUE(kept.MadeUnder(list)) << what;
    change(list);
    EXPECT_FALSE(kept.MadeUnder(list)) << what;
  }
}

TEST_F(Drawing, OneColourIsShadedAnewForEachChangeOfTheLook) {
  DrawList list;
  list.BeginView({}, {100, 200}, {0, 0, 100, 200}, Mat4());
  Look tinted, additive;
  tinted.tint = {1, 1, 1, 0.5f};
  additive.additive = true;
  const std::pair<Look, Pixel> looks[] = {
      {{}, {128, 64, 0, 128}}, {tinted, {64, 32, 0, 64}}, {additive, {128, 64, 0, 0}}, {{}, {128, 64, 0, 128}}};
  for (const auto& [look, shade] : looks) {
    list.look = look;
    list.AddSolid({10, 10, 10, 10}, {1, 0.5f, 0, 0.5f});
  }
  list.Finish();
  // The looks differ in their points' colours alone, so they share a batch. Each square has four
  // points, and the first one's colour stands for the rest.
  ASSERT_EQ(list.Batches().size(), 1);
  for (std::size_t i = 0; i < std::size(looks); ++i)
    EXPECT_EQ(list.Batches()[0].points[4 * i].color, looks[i].second) << i;
}

// Quads alone take their indices from one pattern, which grows with the frame; a batch that holds another polygon as
// well has its own, its quads included, however many runs it came in. Each frame starts its batches afresh.
TEST_F(Drawing, EachBatchHandsTheIndicesOfItsQuadsAndFans) {
  const Handle<Sprite> label = TwoTone();
  // A quad is two triangles that share its first and third corner; each further quad adds four to
  // the indices.
  const std::vector<int> first = {0, 1, 2, 0, 2, 3}, second = {4, 5, 6, 4, 6, 7}, third = {8, 9, 10, 8, 10, 11};
  const auto join = [](std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const std::vector<int>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const std::array<Vertex, 3> triangle{
      {{{40, 40, 0}, {}, {1, 1, 1}}, {{60, 40, 0}, {}, {1, 1, 1}}, {{50, 60, 0}, {}, {1, 1, 1}}}};
  // Quads, triangles, and labels away from them, which the plain colour after them passes over to its earlier batch.
  const struct {
    const char* what;
    std::string shapes;
    std::vector<int> corners;
  } frames[] = {
      {"two quads", "qq", join({first, second})},
      {"a triangle between quads", "qtq", {0, 1, 2, 0, 2, 3, 4, 5, 6, 7, 8, 9, 7, 9, 10}},
      {"a triangle first", "tq", {0, 1, 2, 3, 4, 5, 3, 5, 6}},
      {"three quads", "qqq", join({first, second, third})},
      {"quads in two runs", "qlqlq", join({first, second, third})},
      {"a triangle in a later run", "qltq", {0, 1, 2, 0, 2, 3, 4, 5, 6, 7, 8, 9, 7, 9, 10}},
      {"one quad", "q", first},
  };
  // One list serves all the frames, so indices left over from a longer frame, or from one with its
  // own indices, would show in the next.
  DrawList list;
  for (const auto& frame : frames) {
    list.Clear();
    list.BeginView({}, {100, 200}, {0, 0, 100, 200}, Mat4());
    int triangles = 0;
    for (const char shape : frame.shapes) {
      if (shape == 'q') list.AddSolid({10, 10, 20, 20}, {1, 1, 1});
      if (shape == 't') list.AddTriangles({}, triangle, std::array{0, 1, 2});
      if (shape == 'l') list.AddSprite(*label, Rect{70, 150, 10, 10}, {});
      triangles += shape == 't' ? 1 : 2;
    }
    list.Finish();
    // Labels have a texture of their own and make a second batch; the first is the plain colour's,
    // whose indices are checked.
    ASSERT_EQ(list.Batches().size(), frame.shapes.find('l') == std::string::npos ? 1 : 2) << frame.what;
    const std::span indices = list.Batches()[0].indices;
    EXPECT_EQ(std::vector(indices.begin(), indices.end()), frame.corners) << frame.what;
    EXPECT_EQ(list.TriangleCount(), triangles) << frame.what;
  }
}

TEST_F(Drawing, ABatchIsJoinedPastALabelThatComesNearButDoesNotOverlap) {
  const Handle<Sprite> page = Resources::Load<Sprite>("Kit/white"), label = TwoTone();
  // A panel, a label above it, and a second panel `gap` pixels above the label.
  for (const auto& [gap, calls] : {std::pair{1.0f, 2}, {-0.5f, 3}}) {
    Shoot([&](DrawList& list) {
      list.AddSprite(*page, Rect{10, 0, 80, 10}, {});
      list.AddSprite(*label, Rect{20, 10.7f, 40, 10}, {});
      list.AddSprite(*page, Rect{10, 20.7f + gap, 80, 10}, {});
    });
    EXPECT_EQ(Screenshot::BuildDrawList().DrawCalls(), calls) << gap;
  }
}

TEST_F(Drawing, WhatJoinsABatchLaterIsDrawnOverWhatItJoinedEarlier) {
  const Handle<Sprite> label = TwoTone();
  // The two squares share a batch, on either side of the label's.
  Shoot([&](DrawList& list) {
    list.AddSolid({10, 10, 20, 20}, {0, 0, 1});
    list.AddSprite(*label, Rect{50, 50, 20, 20}, {});
    list.AddSolid({10, 10, 10, 10}, {1, 1, 1});
  });
  EXPECT_EQ(Screenshot::BuildDrawList().DrawCalls(), 2);
  // The white square has joined the blue one's batch and still has to cover it, so the order
  // within a batch must be the order of adding.
  EXPECT_EQ(At(15, 15), kWhite);
  EXPECT_EQ(At(25, 25), kBlue);
  EXPECT_EQ(At(55, 60), kRed);
  EXPECT_EQ(Screenshot::BuildDrawList().TriangleCount(), 6);
}

// The pages of a new screen are read as it is first drawn, each once though it shows in two looks, whether it is an
// atlas page or a PNG.
TEST_F(Drawing, PagesFromFilesShowInEachLookFromTheirFirstFrameAndABrokenOneIsReported) {
  const TemporaryFolder folder;
  const auto sprite = [&](const std::string& name) {
    const Handle<Sprite> sprite = Resources::Create<Sprite>();
    sprite->texture = Texture::FromFile(folder.Path() + "/" + name);
    sprite->box = sprite->trimmed = {-4, -4, 8, 8};
    return sprite;
  };
  const auto png = [&](const std::string& name, Pixel pixel) {
    Picture picture({8, 8});
    std::ranges::fill(picture.pixels, pixel);
    picture.SavePng(folder.Path() + "/" + name);
    return sprite(name);
  };
  // Eight by eight, then one run of 64 pixels of one green.
  using namespace std::string_literals;
  folder.Write("green.page", "OHPG\x08\0\0\0\x08\0\0\0\x40\0\0\x40\0\xFF\0\xFF"s);
  const Handle<Sprite> red = png("red.png", kRedPixel), green = sprite("green.page"),
                       broken = png("broken.png", kGreenPixel);
  // Replaced after its texture was made but before anything is drawn: the file is read at the
  // first drawing, so the fault turns up there.
  folder.Write("broken.png", "not a picture");
  Shoot([&](DrawList& list) {
    list.AddSprite(*red, Rect{0, 0, 50, 50}, {});
    list.AddSprite(*green, Rect{50, 0, 50, 50}, {});
    list.AddSprite(*broken, Rect{0, 50, 50, 50}, {});
    list.look.grey = true;
    list.AddSprite(*green, Rect{50, 50, 50, 50}, {});
    list.look.grey = false;
  });
  EXPECT_EQ(At(25, 25), kRed);
  EXPECT_EQ(At(75, 25), kGreen);
  EXPECT_EQ(At(25, 75), kBlack);
  // Pure green in grey is 0.587 * 255, about 150, while the same page keeps its colour in the
  // other look.
  EXPECT_EQ(At(75, 75), Vec3(150));
  // Exactly one error, and the other sprites are drawn regardless; the broken one leaves its place
  // black.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.png")));
}

// A page that the screen no longer draws is let go of once the screen sends another, and is read again when it comes
// back; one that is still drawn, even in another frame's look, is kept.
TEST_F(Drawing, APageNoLongerDrawnIsLetGoOfWhenOthersAreSentAndReadAgainOnItsReturn) {
  const TemporaryFolder folder;
  using namespace std::string_literals;
  // Eight by eight, each one run of 64 pixels of one colour.
  const std::string green = "OHPG\x08\0\0\0\x08\0\0\0\x40\0\0\x40\0\xFF\0\xFF"s;
  const std::string red = "OHPG\x08\0\0\0\x08\0\0\0\x40\0\0\x40\xFF\0\0\xFF"s;
  folder.Write("title.page", green);
  folder.Write("kept.page", green);
  folder.Write("new.page", green);
  const auto sprite = [&](const std::string& name) {
    const Handle<Sprite> sprite = Resources::Create<Sprite>();
    sprite->texture = Texture::FromFile(folder.Path() + "/" + name);
    sprite->box = sprite->trimmed = {-4, -4, 8, 8};
    return sprite;
  };
  const Handle<Sprite> title = sprite("title.page"), kept = sprite("kept.page"), fresh = sprite("new.page");
  Shoot([&](DrawList& list) {
    list.AddSprite(*title, Rect{0, 0, 50, 50}, {});
    list.AddSprite(*kept, Rect{50, 0, 50, 50}, {});
  });
  // Each now reads red from its file, which shows only where it is read again.
  folder.Write("title.page", red);
  folder.Write("kept.page", red);
  // The fresh page has to be sent, and that is when the title's, which this frame doesn't draw, is
  // let go of. The kept one stays green because it is not read again.
  Shoot([&](DrawList& list) {
    list.AddSprite(*kept, Rect{50, 0, 50, 50}, {});
    list.AddSprite(*fresh, Rect{0, 50, 50, 50}, {});
  });
  EXPECT_EQ(At(75, 25), kGreen);
  Shoot([&](DrawList& list) {
    list.AddSprite(*title, Rect{0, 0, 50, 50}, {});
    list.AddSprite(*kept, Rect{50, 0, 50, 50}, {});
  });
  // The title comes back in the red that its file holds now, so it was read a second time.
  EXPECT_EQ(At(25, 25), kRed);
  EXPECT_EQ(At(75, 25), kGreen);
}

// A full-screen panel on a plain ground opens with only its own pages: one that is drawn only beneath it is read in a
// later frame that reads no page of its own, still before anything uncovers it.
TEST_F(Drawing, APageHiddenUnderOpaqueColourIsReadInAFrameWithoutPagesOfItsOwn) {
  const TemporaryFolder folder;
  const auto write = [&](const std::string& name, Pixel pixel) {
    // Eight by eight, one run of 64 pixels of one colour.
    using namespace std::string_literals;
    folder.Write(name, "OHPG\x08\0\0\0\x08\0\0\0\x40\0\0\x40"s +
                           std::string{static_cast<char>(pixel.r), static_cast<char>(pixel.g), 0, '\xFF'});
    const Handle<Sprite> sprite = Resources::Create<Sprite>();
    sprite->texture = Texture::FromFile(folder.Path() + "/" + name);
    sprite->box = sprite->trimmed = {-4, -4, 8, 8};
    return sprite;
  };
  const Handle<Sprite> under = write("under.page", kGreenPixel), over = write("over.page", kGreenPixel);
  const auto draw = [&](bool covered) {
    // Captures the flag by value, since the sketch keeps the function after this call has returned
    // and the flag is gone.
    Shoot([&, covered](DrawList& list) {
      list.AddSprite(*under, Rect{0, 0, 100, 200}, {});
      if (covered) list.AddSolid({0, 0, 100, 200}, {0, 0, 1});
      list.AddSprite(*over, Rect{0, 0, 20, 20}, {});
    });
  };
  draw(true);
  EXPECT_EQ(At(50, 100), kBlue);
  EXPECT_EQ(At(10, 10), kGreen);

  // Rewrites the file only; the sprite that is drawn still refers to the same path. With the
  // colour changed before each frame, what shows at the end tells when it was read: green for the
  // first or the third frame, red for the second.
  write("under.page", kRedPixel);
  draw(true);
  write("under.page", kGreenPixel);
  draw(false);
  EXPECT_EQ(At(50, 100), kRed) << "read in the second frame";
}

// Whatever lets the least of the screen show through hides nothing.
TEST_F(Drawing, ColourThatMissesARowOrIsNotQuiteOpaqueHidesNothing) {
  const Handle<Sprite> sprite = TwoTone();
  const struct {
    Rect rect;
    Color color;
    // The first colour leaves the top row, 199, uncovered. The second covers everything but lets
    // half of the red through, about 128. Both must still have the sprite read in the first frame,
    // or black or blue would show.
    Vec2 seen;
  } cases[] = {{{0, 0, 100, 199}, {0, 0, 1}, {10, 199}}, {{0, 0, 100, 200}, {0, 0, 1, 0.5f}, {10, 100}}};
  for (const auto& [rect, color, seen] : cases) {
    Shoot([&](DrawList& list) {
      list.AddSprite(*sprite, Rect{0, 0, 100, 200}, {});
      list.AddSolid(rect, color);
    });
    EXPECT_GT(At(static_cast<int>(seen.x), static_cast<int>(seen.y)).r, 100) << seen.x << ", " << seen.y;
  }
}

TEST_F(Drawing, TexturesShowWhatWasWrittenOrDrawnIntoThem) {
  const Handle<RenderTexture> target = RenderTexture::GetTemporary(40, 40);
  // The target's 40 pixels hold 20 units, and it is drawn 100 pixels wide, so a unit is five
  // pixels on the screen. The square at y = 5 therefore lands at 50 + 25 = 75, which also shows
  // that the target is not upside down.
  AddCamera("backgroundColor: '#0000FF'")->targetTexture = target;
  AddSquare({0, 5, 0}, {1, 0, 0});
  const Handle<Sprite> sprite = TwoTone();
  Shoot([&](DrawList& list) {
    list.AddRect(target, {0, 0, 100, 100}, {0, 0, 1, 1}, {});
    list.AddSprite(*sprite, Rect{0, 100, 100, 100}, {});
  });
  EXPECT_EQ(At(50, 75), kRed);
  EXPECT_EQ(At(50, 25), kBlue);

  // Rows count from the top of the texture, so this turns the lower left quarter green and leaves
  // the upper one red. The texture has been drawn before, so the change has to be sent again.
  sprite->texture->Write({0, 4}, {4, 4}, std::vector(16, kGreenPixel));
  Shoot();
  EXPECT_EQ(At(10, 190), kRed);
  EXPECT_EQ(At(10, 110), kGreen);
  // Columns 6 to 9 run past the width of 8.
  EXPECT_THROW(sprite->texture->Write({6, 0}, {4, 4}, std::vector(16, kGreenPixel)), std::out_of_range);

  // A target of the same size that is still in use must not be handed out twice; once released, it
  // is the one that comes back.
  EXPECT_NE(RenderTexture::GetTemporary(40, 40), target);
  RenderTexture::ReleaseTemporary(target);
  EXPECT_EQ(RenderTexture::GetTemporary(40, 40), target);
}

TEST_F(Drawing, AGreyTextureWithoutMemorySendsEachWriteAsItsOwnAreaAndIsLostWithTheDriver) {
  // The switch is shared by all textures and counts when one is created, so it is turned back at
  // once for those that follow.
  Texture::KeepGreyPixels(false);
  const Handle<Texture> texture = Texture::CreateGrey({8, 8});
  Texture::KeepGreyPixels(true);
  EXPECT_THROW(texture->ReadPixels(), std::logic_error);
  // Red has differing parts, which a grey texture cannot hold.
  EXPECT_THROW(texture->Write({0, 0}, {1, 1}, std::vector{kRedPixel}), std::invalid_argument);

  // Eight texels across the upper half of the screen, the first row at the top. The filtering blurs each into its
  // neighbours, so the ones looked at are in the middle of blocks of one value.
  const auto texel = [&](int x, int y) { return At(6 + x * 25 / 2, 193 - y * 25 / 2); };
  const auto draw = [&](DrawList& list) { list.AddRect(texture, {0, 100, 100, 100}, {0, 0, 1, 1}, {}); };
  texture->Write({1, 1}, {3, 3}, std::vector(9, Pixel{255, 255, 255, 255}));
  Shoot(draw);
  EXPECT_EQ(texel(2, 2), kWhite);
  EXPECT_EQ(texel(5, 5), kBlack) << "a new texture starts clear";

  // Nothing in memory knows the first write, so were the second sent as whole rows it would wipe the first.
  texture->Write({5, 1}, {3, 3}, std::vector(9, Pixel{150, 150, 150, 255}));
  Shoot(draw);
  EXPECT_EQ(texel(2, 2), kWhite);
  EXPECT_EQ(texel(6, 2), Vec3(150));
  EXPECT_EQ(texel(6, 5), kBlack);

  EXPECT_FALSE(texture->IsLost());
  // The cast throws if the host draws with anything else. Forgetting the textures stands for a
  // driver that loses them.
  dynamic_cast<SdlGraphics&>(host.GetGraphics()).ForgetTextures();
  EXPECT_TRUE(texture->IsLost());
  Shoot(draw);
  // With no copy in memory there is nothing to send again, so the texture draws black; `IsLost` is
  // how its owner can tell that it has to write it anew.
  EXPECT_EQ(texel(2, 2), kBlack);
}

// The driver may keep a grey picture as brightness and alpha alone; filtered and tinted, it must still draw to the byte
// as its grey pixels do in full colour.
TEST_F(Drawing, GreyLooksAndGreyTexturesDrawExactlyAsTheirGreyPixelsInColour) {
  // Seven by five over the whole screen, so that nearly every pixel is filtered between texels.
  constexpr IVec2 kSize{7, 5};
  std::vector<Pixel> colour, grey;
  for (int i = 0; i < kSize.x * kSize.y; ++i) {
    // Every third texel is opaque, and the others have alphas of 40, 80, 160 or 200, so that
    // blending counts as well as colour.
    const auto alpha = static_cast<std::uint8_t>(i % 3 == 0 ? 255 : 40 * (i % 6));
    // Premultiplied, so no part is above the alpha.
    const auto part = [&](int step) { return static_cast<std::uint8_t>((i * step + 31) % (alpha + 1)); };
    const Pixel pixel{part(37), part(91), part(53), alpha};
    colour.push_back(pixel);
    const auto brightness = static_cast<std::uint8_t>(std::lround(Brightness(pixel.r, pixel.g, pixel.b)));
    grey.push_back({brightness, brightness, brightness, alpha});
  }
  const auto filled = [&](Handle<Texture> texture, const std::vector<Pixel>& pixels) {
    texture->Write({0, 0}, kSize, pixels);
    return texture;
  };
  const Handle<Texture> greyInColour = filled(Texture::Create(kSize), grey);
  const Handle<Texture> greyOnly = filled(Texture::CreateGrey(kSize), grey);
  const Handle<Texture> inColour = filled(Texture::Create(kSize), colour);
  // The grey look greys the tint as well.
  const Color tint{1, 0.8f, 0.6f, 0.9f};
  const float brightness = Brightness(tint.r, tint.g, tint.b);
  const Color greyTint{brightness, brightness, brightness, tint.a};
  const auto shot = [&](Handle<Texture> texture, bool greyLook, Color color) {
    Shoot([&](DrawList& list) {
      list.look.grey = greyLook;
      list.AddRect(texture, {0, 0, 100, 200}, {0, 0, 1, 1}, color);
      list.look.grey = false;
    });
    return picture.pixels;
  };
  // The reference: grey pixels in full colour under a tint that is already grey. The grey texture
  // must match it with the same tint, and the coloured one with the original tint and the grey
  // look.
  const std::vector<Pixel> expected = shot(greyInColour, false, greyTint);
  // Were the picture one flat colour, the comparisons below could hold without proving anything.
  EXPECT_NE(expected.front(), expected.back());
  EXPECT_TRUE(shot(greyOnly, false, greyTint) == expected);
  EXPECT_TRUE(shot(inColour, true, tint) == expected);
}

TEST_F(Drawing, LinesMeshesAndGuidesLandWhereTheyAreInTheWorld) {
  class Marker : public Component {
    void OnDrawGuides(Guides& guides) override { guides.DrawWireBox({0, -3, 0}, {4.1f, 2, 0}); }
  };
  // The camera is at height 10, so points appear at height y + z: depth becomes height on the
  // screen.
  Shear(*AddCamera("", "[0, 10, -10]"));
  // The positions are in the world, so the node at x = 50 does not move the line out of view. It
  // runs at x = -3 from row 100 to row 180, and a width of 1 unit covers columns 15 to 24.
  Spawn("{at: [50, 0], LineRenderer: {positions: [[-3, 0, 0], [-3, 0, 8]], startWidth: 1, endWidth: 1}}");
  // These corners are relative to the node. The triangle covers columns 60 to 90 and rows 100 to
  // 130 below its slanted side, so (65, 105) is inside and (85, 125) beyond it.
  Spawn("{at: [1, 0], MeshRenderer: {vertices: [[0, 0], [3, 0], [0, 3]], triangles: [0, 1, 2], color: '#FF0000'}}");
  Node::Create()->AddComponent<Marker>();
  Shoot();
  EXPECT_EQ(At(23, 170), kWhite) << "a line that runs into the depth has its width too";
  EXPECT_EQ(At(65, 105), kRed);
  EXPECT_EQ(At(85, 125), kBlack);
  EXPECT_EQ(At(70, 70), kBlack);
  Shoot(WithGuides::Yes);
  // The guide box's right side is at x = 2.05, pixel 70.5, and spans rows 60 to 80. It shows only
  // when guides are asked for.
  EXPECT_EQ(At(70, 70), kWhite);
}

TEST_F(Drawing, AFaultInTheAtlasIndexNamesItsLine) {
  Resources::Provide("Atlas/index.txt", "a 0 0 0 1 1 0 0 1 1 0 0 1 1 0 0 0 0\nb 0 zero\n");
  // The faulty second line does no harm to a name that isn't in the index: the load comes back
  // empty, and the fault is raised when the sprite of that line is asked for.
  EXPECT_FALSE(Resources::Load<Sprite>("c"));
  EXPECT_THAT([] { Resources::Load<Sprite>("b"); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(":2:")));
}

}  // namespace
}  // namespace orehold
