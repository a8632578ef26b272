/*
 * Checks toggles, sliders, input fields, scroll views and layouts by showing small YAML trees and
 * acting on them as a finger or keyboard would. Touch positions are measured from the middle of
 * the screen, where most of the controls sit, so Tap({}) hits the centre. Results are read from
 * the controls, from their callbacks or from the rectangles that the layouts have set.
 */
#include "WidgetTest.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace orehold {
namespace {

class ControlsTest : public WidgetTest {
 protected:
  // Gives the rectangle in the space of the parent, with y upwards, so things below the parent's
  // pivot have a negative y.
  Rect PlaceOf(std::string_view path) {
    const Node& node = *shown->Find(path);
    const RectTransform& rect = *node.GetRect();
    const Vec2 min = Vec2(node.LocalPosition()) + rect.LocalRect().Min();
    return Rect::FromCorners(min, min + rect.Size());
  }

  // The content is 1400 high in a view of 400, which leaves 1000 to scroll. The button fills the
  // content, so a drag always starts on it.
  ScrollView& ShowList() {
    Show(R"(
  List:
    size: [400, 400]
    ScrollView: {content: Content}
    children:
      Content: {anchor: fill-top, pivot: top, size: [0, 1400], children: {Buy: {anchor: fill, Button: {}}}})");
    return Get<ScrollView>("List");
  }
};

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  Show(R"(
  Tabs:
    ToggleGroup: {}
    children:
      A: {size: [100, 100], Toggle: {isOn: true, on: Tick}, children: {Tick: {}}}
      B: {at: [200, 0], size: [100, 100], Toggle: {}})");
  std::vector<bool> heard;
  Get<Toggle>("Tabs/A").onValueChanged.Add([&heard](bool on) { heard.push_back(on); });
  Tap({200, 0});
  // The second tap would switch B off, but the group keeps it on. A therefore hears a single
  // change, its own switching off.
  Tap({200, 0});
  EXPECT_TRUE(Get<Toggle>("Tabs/B").IsOn());
  EXPECT_FALSE(shown->Find("Tabs/A/Tick")->IsActive());
  EXPECT_EQ(heard, std::vector{false});
}

TEST_F(ControlsTest, ASliderHoldsItsValueInRangeAndFollowsAFinger) {
  Show(R"(
  Bar: {size: [400, 40], Slider: {maxValue: 10, fill: Fill}, children: {Fill: {anchor: fill, Image: {}}}})");
  Slider& slider = Get<Slider>("Bar");
  // A value of 99 is held at the maximum, and one that is not a number becomes 0.
  for (const auto& [value, fill] : {std::pair{2.5f, 0.25f}, {99.0f, 1.0f}, {std::nanf(""), 0.0f}}) {
    slider.SetValue(value);
    EXPECT_EQ(slider.fill->fillAmount, fill);
  }
  Tap({100, 0});
  // Not interactable yet, so the tap is ignored.
  EXPECT_EQ(slider.Value(), 0);
  slider.SetInteractable(true);
  Tap({100, 0});
  // The bar reaches from -200 to 200, so a tap at 100 is 300 / 400 of the way along, or 7.5 of 10.
  EXPECT_NEAR(slider.Value(), 7.5f, 0.01f);
}

TEST_F(ControlsTest, AnInputFieldTakesKeysWhileFocused) {
  Show(R"(
  Name:
    size: [400, 80]
    InputField: {label: Label, placeholder: Hint, characterLimit: 3}
    children: {Label: {Text: {}}, Hint: {}})");
  std::string entered;
  Get<InputField>("Name").onEndEdit.Add([&entered](std::string text) { entered = std::move(text); });
  // Sent before the field has focus, so it is dropped.
  host.Send({.kind = InputEvent::Kind::Text, .text = "x"});
  Tap({});
  // The limit of 3 counts characters, not bytes: three are kept, and backspace then removes one
  // whole character.
  host.Send({.kind = InputEvent::Kind::Text, .text = "a矿堡守卫"});
  host.Send({InputEvent::Kind::Backspace});
  Tap({0, 500});
  EXPECT_EQ(entered, "a矿");
  EXPECT_EQ(Get<Text>("Name/Label").GetText(), "a矿");
  EXPECT_FALSE(shown->Find("Name/Hint")->IsActive());
}

TEST_F(ControlsTest, DraggingAListCancelsTheClickAndFlicksIt) {
  ScrollView& list = ShowList();
  int clicks = 0;
  Get<Button>("List/Content/Buy").onClick.Add([&clicks] { ++clicks; });
  Tap({});
  Press({});
  Slide({0, 50});
  Slide({0, 100});
  // 100 of the 1000 that can be scrolled.
  EXPECT_NEAR(list.NormalizedPosition().y, 0.1f, 0.001f);
  Lift({0, 100});
  RunFor(3);
  // The list has gone on moving by itself after the finger left it.
  EXPECT_GT(list.NormalizedPosition().y, 0.4f);
  // The one click comes from the tap; the drag, though pressed and lifted on the button, adds
  // none.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AListSpringsBackFromPastItsEnd) {
  ScrollView& list = ShowList();
  list.SetVerticalPosition(1);
  Press({});
  Slide({0, 200});
  // The end is at 1000. Past it the list follows the finger at less than its full 200.
  EXPECT_THAT(list.content->AnchoredPosition().y, testing::AllOf(testing::Gt(1020), testing::Lt(1150)));
  Lift({0, 200});
  RunFor(1);
  EXPECT_THAT(list.content->AnchoredPosition(), IsNear(Vec2(0, 1000)));
}

TEST_F(ControlsTest, NestedLayoutsSettleInOneFrameAndFollowTheirChildren) {
  Show(R"(
  Column:
    size: [300, 0]
    pivot: top-left
    RowLayout: {vertical: true, spacing: 10, padding: 5, align: Left, fit: true}
    children:
      Head: {size: [100, 40]}
      Grid:
        size: [210, 0]
        GridLayout: {cellSize: [100, 50], spacing: [10, 10], fit: true}
        children: {A: {size: [1, 1]}, B: {size: [1, 1]}, C: {size: [1, 1]}})");
  Step();
  // Padding 5, Head 40 and spacing 10 put the top of the grid at -55. Two rows of 50 with a gap of
  // 10 make it 110 high, so its bottom is at -165.
  EXPECT_EQ(PlaceOf("Column/Grid"), (Rect{5, -165, 210, 110}));
  EXPECT_EQ(PlaceOf("Column/Grid/C"), (Rect{-105, -55, 100, 50}));

  shown->Find("Column/Grid/A")->SetActive(false);
  Layout::ForceNow(*shown);
  // With A hidden, B and C share one row: 5 + 40 + 10 + 50 + 5 = 110.
  EXPECT_EQ(PlaceOf("Column").height, 110);
  EXPECT_EQ(PlaceOf("Column/Grid/C"), (Rect{5, -25, 100, 50}));
}

TEST_F(ControlsTest, ATextInARowTakesItsWidthButNeverOverfillsIt) {
  Show(R"(
  Row: {size: [300, 60], RowLayout: {}, children: {Icon: {size: [60, 60]}, Price: {size: [0, 60], Text: {fitWidth: true}}}})");
  Text& price = Get<Text>("Row/Price");
  price.SetText("120");
  Step();
  EXPECT_FLOAT_EQ(PlaceOf("Row/Price").width, price.PreferredSize().x);
  // The row is centred, so its left edge mirrors its right.
  EXPECT_NEAR(PlaceOf("Row/Icon").x, -PlaceOf("Row/Price").Max().x, 0.01f);

  price.SetText("一二三四五六七八九十一二三");
  Step();
  // The text would be wider than this, but the icon leaves it 300 - 60 = 240.
  EXPECT_NEAR(PlaceOf("Row/Price").width, 240, 0.01f);
}

}  // namespace
}  // namespace orehold
