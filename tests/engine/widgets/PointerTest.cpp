/*
 * Sends pointer events through the host and checks which widget they reach, in what order handlers
 * hear them and when a button counts a click. Points are layout pixels from the middle of the
 * screen, which OnScreen turns into screen pixels. Some tests ask the raycast directly through
 * Reached, with no event sent; others press, slide and lift, each of which steps a frame, and then
 * read the diary or the click count.
 */
#include "WidgetTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/ScreenSpace.h"

namespace orehold {
namespace {

/// Writes down all that it hears.
class PointerDiary : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
  void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
  void OnEndDrag(const PointerEvent&) override { heard += "end "; }
  void OnDrag(const PointerEvent& event) override {
    heard += "drag ";
    dragged += event.delta;
  }

  std::string Take() { return std::exchange(heard, {}); }

  std::string heard;
  Vec2 dragged;
};

OREHOLD_TYPE(PointerDiary, Component);

class PointerTest : public WidgetTest {
 protected:
  static std::string Reached(Vec2 point) {
    const Handle<Graphic> graphic = Pointer::Raycast(OnScreen(point)).graphic;
    return graphic ? graphic->GetNode().Name() : "nothing";
  }

  // Adds to the one count that the buttons of a test share, so two buttons are told apart by when
  // it rises.
  void CountClicks(std::string_view button) {
    Get<Button>(button).onClick.Add([this] { ++clicks; });
  }

  int clicks = 0;
};

TEST_F(PointerTest, AScreenCanvasFollowsTheScreenAndItsCamera) {
  Show(" {Corner: {anchor: top-right, size: [10, 10]}}");
  Camera& camera = *screen->GetComponent<Canvas>()->camera;
  const auto cornerOnScreen = [&] { return Vec2(camera.WorldToScreenPoint(shown->Find("Corner")->Position())); };
  for (const IVec2& size : {IVec2(540, 960), IVec2(900, 2100)}) {
    host.screenSize = size;
    Step();
    // The canvas stays 1080 wide and its height follows the screen: 540 by 960 gives 1080 by 1920,
    // and 900 by 2100 gives 1080 by 2520.
    EXPECT_THAT(screen->GetRect()->Size(), IsNear(Vec2(size) * 1080.0f / static_cast<float>(size.x), 0.01f));
    EXPECT_THAT(cornerOnScreen(), IsNear(Vec2(size), 0.01f));
  }

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the camera moves", [&] { camera.GetNode().SetPosition(camera.GetNode().Position() + Vec3(3, -2, 0)); }},
      {"the camera turns", [&] { camera.GetNode().SetRotation(AngleAxis(30, kForward)); }},
      {"the view grows", [&] { camera.orthographicSize *= 2; }},
      {"the canvas is pushed aside", [&] { screen->SetPosition(screen->Position() + Vec3(5, 0, 0)); }},
      {"the canvas is scaled", [&] { screen->SetLocalScale(Vec3(2)); }},
  };
  // The changes pile up, none being undone, while the screen stays at 900 by 2100. After each, a
  // single step must bring the corner back.
  for (const auto& [what, change] : changes) {
    change();
    Step();
    EXPECT_THAT(cornerOnScreen(), IsNear(Vec2(900, 2100), 0.01f)) << what;
  }
}

TEST_F(PointerTest, ATouchReachesTheTopMostTarget) {
  // Both squares cover the middle, which is the point tested, and Upper comes later. In the mask
  // cases Upper spans 30 to 130 across when at 80, so the middle is clipped away, and -10 to 90
  // when at 40, so the child is reached.
  const std::pair<const char*, const char*> cases[] = {
      {"TouchArea: {}", "Upper"},
      {"Image: {}", "Lower"},
      {"Image: {}, Button: {interactable: false}", "Upper"},
      {"Image: {}, Slider: {}", "Lower"},
      {"TouchArea: {}, scale: [0, 1]", "Lower"},
      {"TouchArea: {}, CanvasGroup: {blocksRaycasts: false}", "Lower"},
      {"TouchArea: {}, Canvas: {overrideSorting: true, sortingOrder: -1}", "Lower"},
      {"RectMask: {}, at: [80, 0], children: {Clipped: {size: [400, 400], TouchArea: {}}}", "Lower"},
      {"RectMask: {}, at: [40, 0], children: {Clipped: {size: [400, 400], TouchArea: {}}}", "Clipped"},
  };
  for (const auto& [upper, expected] : cases) {
    Show(std::string(" {Lower: {size: [100, 100], TouchArea: {}}, Upper: {size: [100, 100], ") + upper + "}}");
    EXPECT_EQ(Reached({}), expected) << upper;
    // Show replaces the handle but not the widgets, so the old pair is hidden, or it would still
    // catch touches in the next case.
    shown->SetActive(false);
  }
}

TEST_F(PointerTest, AWorldCanvasIsTouchedOnlyWithinItsViewportAndPassesDragsOn) {
  const Handle<Node> world = Spawn(R"(
children:
  Camera: {at: [0, 0, -10], Camera: {main: true, orthographicSize: 4.8, viewport: [0, 0, 1, 0.5]}}
  Card: {scale: 0.01, size: [300, 5000], Canvas: {renderMode: World, sortingOrder: 9}, GraphicRaycaster: {}, Button: {}}
  Ground: {scale: 0.01, size: [2000, 2000], Canvas: {renderMode: World}, GraphicRaycaster: {}, TouchArea: {},
           PointerDiary: {}})");
  Show(" {Cover: {at: [0, -800], size: [100, 100], TouchArea: {}}}");
  EXPECT_EQ(Reached({0, -300}), "Card");
  // The camera's view ends at the middle of the screen. The card is 50 units tall against a view
  // of 9.6, so the viewport and not the card's edge stops this touch.
  EXPECT_EQ(Reached({0, 300}), "nothing");
  EXPECT_EQ(Reached({0, -800}), "Cover");

  // The press lands on the card, and the drag goes to the ground beneath it, a sibling and not a
  // parent, which hears no down or enter.
  Press({0, -300});
  Slide({0, -200});
  EXPECT_EQ(world->GetComponentInChildren<PointerDiary>()->Take(), "begin drag ");
}

TEST_F(PointerTest, EventsBubbleAndComeInOrder) {
  Show(" {Pad: {size: [400, 400], PointerDiary: {}, children: {Face: {anchor: fill, TouchArea: {}}}}}");
  PointerDiary& diary = Get<PointerDiary>("Pad");
  Slide({});
  EXPECT_EQ(diary.Take(), "");

  Press({});
  EXPECT_TRUE(Pointer::WentDown() && Pointer::IsPressed());
  Slide({5, 0});
  Lift({5, 0});
  EXPECT_TRUE(Pointer::WentUp() && !Pointer::IsPressed());
  EXPECT_EQ(diary.Take(), "enter down up click exit ");

  Press({});
  // Sent without a step, so this move and the next arrive in one frame and are heard as one drag.
  // At 300 the pointer is past the pad's edge at 200: exit comes before the drag, and the lift
  // gives no click.
  host.Send({InputEvent::Kind::PointerMove, OnScreen({50, 0})});
  Slide({100, 0});
  Slide({300, 0});
  Lift({300, 0});
  EXPECT_EQ(diary.Take(), "enter down begin drag exit drag up end ");
  EXPECT_THAT(diary.dragged, IsNear(Vec2(150, 0)));
}

TEST_F(PointerTest, AButtonClicksOnlyForAWholePressWhileInteractable) {
  Show(" {Buy: {size: [200, 100], CanvasGroup: {}, Button: {}}}");
  CountClicks("Buy");
  Tap({});
  EXPECT_EQ(clicks, 1);

  Press({});
  Lift({300, 0});
  Get<Button>("Buy").SetInteractable(false);
  Tap({});
  Get<Button>("Buy").SetInteractable(true);
  // The button itself is interactable again, so the group alone must stop this tap.
  Get<CanvasGroup>("Buy").interactable = false;
  Tap({});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, APressSurvivesTheDestructionOfItsTarget) {
  Show(" {Pad: {size: [400, 400], TouchArea: {}, PointerDiary: {}}}");
  Press({});
  Destroy(shown);
  Step();
  Slide({100, 0});
  Lift({100, 0});
  EXPECT_FALSE(Pointer::IsPressed());
}

TEST_F(PointerTest, OnlyMarkedCanvasesAreTouchedWhilePaused) {
  Show(R"(
  Game: {size: [100, 100], Button: {}}
  Notice: {at: [200, 0], size: [100, 100], Canvas: {overrideSorting: true, whilePaused: true}, Button: {}})");
  CountClicks("Game");
  CountClicks("Notice");
  runtime->Pause();
  Tap({});
  EXPECT_EQ(clicks, 0);
  Tap({200, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ASecondFingerCountsOnlyWithMultiTouch) {
  Show(" {Buy: {size: [100, 100], Button: {}}}");
  CountClicks("Buy");
  // A first finger stays down away from the button for both rounds. The second finger's tap brings
  // the count to 1 with multi-touch on, and the count must stay 1 with it off.
  Press({300, 300});
  for (const bool multiTouch : {true, false}) {
    Pointer::SetMultiTouch(multiTouch);
    Press({}, 1);
    Lift({}, 1);
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(PointerTest, TheVisibleRectangleIsWhatMasksLeave) {
  Show(" {Mask: {size: [200, 200], RectMask: {}, children: {Row: {at: [100, 0], size: [200, 100]}}}}");
  const Node& row = *shown->Find("Mask/Row");
  // The mask spans -100 to 100 and the row 0 to 200 across, so 0 to 100 is left. The row's height,
  // -50 to 50, lies wholly within.
  const Rect visible = ScreenSpace::VisibleRectOf(row, row.GetRect()->LocalRect());
  EXPECT_THAT(visible.Min(), IsNear(OnScreen({0, -50}), 0.01f));
  EXPECT_THAT(visible.Max(), IsNear(OnScreen({100, 50}), 0.01f));
}

}  // namespace
}  // namespace orehold
