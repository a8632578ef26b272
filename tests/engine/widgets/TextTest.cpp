/*
 * Checks how a label reads its markup, breaks into lines, shrinks to its rectangle and comes out
 * in pixels and draw calls. Several tests compare a label that was drawn before with the same
 * label after OnValidate has it laid out anew: the points must agree after each change, move or
 * fade. In those tests one label is kept throughout, and its changes add up from step to step.
 */
#include "WidgetTest.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Screenshot.h"
#include "engine/host/SdlGraphics.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetState.h"
#include "support/DrawnPoints.h"

namespace orehold {
namespace {

using TextTest = WidgetTest;

TEST_F(TextTest, OnlyWellFormedTagsAreHidden) {
  // In the first case a tag pair sits within another and both vanish. A closing tag with nothing
  // open, a colour of two digits and a tag with no closing bracket stay as text.
  const std::pair<const char*, const char*> cases[] = {
      {"金币<color=#FF0000>+<color=lime>20</color>%</color>", "金币+20%"},
      {"1<2</color>", "1<2</color>"},
      {"<color=#12>a", "<color=#12>a"},
      {"<color=red", "<color=red"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(TextLayout::Plain(markup), plain);
}

TEST_F(TextTest, LinesBreakAsChineseIsSet) {
  // Counts of letters per line at a width that holds four full-width ones. The comma may not begin
  // a line and the opening bracket may not end one, so both texts break after three. Digits stay
  // together, and a line end or the space at a break is in no line's count.
  const std::pair<const char*, std::vector<std::size_t>> cases[] = {
      {"一二三四五六", {4, 2}}, {"一二三四，五", {3, 3}}, {"一二三（四）", {3, 3}},
      {"一二三12345", {3, 5}},  {"一\n\n二", {1, 0, 1}},  {"gold mining", {4, 6}},
  };
  for (const auto& [text, expected] : cases) {
    TextLayout layout;
    layout.Read(text, Font::Body);
    layout.Break(4.1f);
    std::vector<std::size_t> lengths;
    for (const TextLayout::Line& line : layout.lines) lengths.push_back(line.end - line.begin);
    EXPECT_EQ(lengths, expected) << text;
  }
}

TEST_F(TextTest, ShrinksUntilItFits) {
  Show(" {Label: {size: [200, 80], Text: {fontSize: 40, outline: 5, text: 集齐碎片即可解锁或升星，英雄会变得更强}}}");
  Text& label = Get<Text>("Label");
  EXPECT_NEAR(label.DrawnRect().width, 200, 0.1f);
  const float onOneLine = label.DrawnFontSize();

  // No step comes between this and the checks, so the size must follow the field at once. On one
  // line the nineteen characters would need about 760 of width at size 40, hence the far smaller
  // size before.
  label.wrap = true;
  EXPECT_GT(label.DrawnFontSize(), onOneLine * 1.5f);
  EXPECT_LE(label.DrawnRect().width, 200.1f);
  EXPECT_LE(label.DrawnRect().height, 80.1f);
}

TEST_F(TextTest, TheFontsKnowWhatTheyLack) {
  Fonts::Check();
  EXPECT_TRUE(Fonts::Has(U'羁'));
  EXPECT_FALSE(Fonts::Has(U'😀'));
}

TEST_F(TextTest, IsDrawnOutlinedInsideItsRectangle) {
  Show(R"(
  Label: {size: [400, 400], Text: {text: "<color=#FF0000>十</color>", font: Body, fontSize: 200, outline: 12,
                                   outlineColor: "#0000FF"}})");
  const Picture picture = Screenshot::Take();
  const Rect drawn = Get<Text>("Label").DrawnRect();
  int red = 0;
  int blue = 0;
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      const Pixel pixel = picture.At(x, y);
      // Skips the background and blended edges, so that just strong red or blue counts. Each such
      // pixel must lie within the drawn rectangle widened by the outline's 12. Picture rows rise
      // from the bottom like OnScreen's y, so no flip is needed.
      if (pixel.r < 250 && pixel.b < 250) continue;
      ++(pixel.r > pixel.b ? red : blue);
      ASSERT_TRUE(Rect::FromCorners(OnScreen(drawn.Min() - 12.0f), OnScreen(drawn.Max() + 12.0f)).Contains(Vec2(x, y)));
    }
  }
  EXPECT_GT(red, 800);
  EXPECT_GT(blue, 1500);
}

TEST_F(TextTest, ManyLabelledButtonsShareTheirDrawCalls) {
  std::string buttons;
  for (int i = 0; i < 8; ++i) {
    // The buttons stand 150 apart and are 110 tall, from -600 to 450, so none overlaps another.
    buttons += "\n  B" + std::to_string(i) + ": {at: [0, " + std::to_string(150 * i - 600) +
               "], size: [300, 110], Image: {sprite: Kit/button-green}, Text: {text: 升级, outline: 5}}";
  }
  Show(buttons);
  EXPECT_EQ(Screenshot::BuildDrawList().DrawCalls(), 2);
}

TEST_F(TextTest, ALabelDrawnAgainAfterAChangeLooksAsIfItWereNew) {
  Show(
      " {Box: {size: [1000, 1000], RectMask: {}, CanvasGroup: {}, children: {Label: {size: [400, 200], Text: "
      "{text: '<color=red>金</color>币', fontSize: 60, outline: 4}}}}}");
  Text& label = Get<Text>("Box/Label");
  CanvasGroup& group = Get<CanvasGroup>("Box");
  // Order matters, as each change stays for those after it: the outline's colour is changed while
  // there still is an outline, since the later outline of 0 would leave it without effect.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"alignment", [&] { label.align = Align::Left; }},
      {"vertical alignment", [&] { label.verticalAlign = VerticalAlign::Top; }},
      {"rectangle",
       [&] {
         label.GetNode().GetRect()->SetSize({300, 100});
       }},
      {"colour",
       [&] {
         label.color = {0, 1, 0, 0.5f};
       }},
      {"outline colour",
       [&] {
         label.outlineColor = {0, 0, 1, 1};
       }},
      {"font", [&] { label.font = Font::Body; }},
      {"font size", [&] { label.fontSize = 40; }},
      {"scale", [&] { label.GetNode().SetLocalScale(Vec3(2.5f)); }},
      {"shadow", [&] { label.shadow = 6; }},
      {"outline", [&] { label.outline = 0; }},
      {"text", [&] { label.SetText("金币一二三"); }},
      {"position",
       [&] {
         label.GetNode().SetLocalPosition({30, -20, 0});
       }},
      {"alpha", [&] { group.alpha = 0.5f; }},
      {"grey", [&] { group.grey = true; }},
      {"clip",
       [&] {
         shown->Find("Box")->GetRect()->SetSize({200, 100});
       }},
  };
  for (const auto& [what, change] : changes) {
    const auto before = DrawnPoints();
    change();
    const auto kept = DrawnPoints();
    EXPECT_NE(kept, before) << what;
    label.OnValidate();
    EXPECT_EQ(kept, DrawnPoints()) << what;
  }
}

TEST_F(TextTest, ALabelThatMovesOrFadesDrawsWhatItWouldIfItStoodStill) {
  Show(
      " {Box: {size: [500, 300], RectMask: {}, children: {Label: {size: [400, 200], Text: "
      "{text: '<color=red>金</color>币 12', fontSize: 60, outline: 4}}}}}");
  Text& label = Get<Text>("Box/Label");
  // Moving, then fading where it stands, then still; partly out of the mask at times.
  const std::function<void(int)> steps[] = {
      [&](int frame) {
        // Set from the frame number, not added: 37, 74, then 111 across. At 111 the label's
        // rectangle reaches 311, past the mask's edge at 250.
        label.GetNode().SetLocalPosition({37.0f * static_cast<float>(frame), 11.0f * static_cast<float>(frame), 0});
      },
      [&](int frame) { label.color = label.color.WithAlpha(1 - 0.2f * static_cast<float>(frame)); },
      [](int) {},
  };
  for (std::size_t step = 0; step < std::size(steps); ++step) {
    for (int frame = 1; frame <= 3; ++frame) {
      steps[step](frame);
      const auto drawn = DrawnPoints();
      ASSERT_FALSE(drawn.empty());
      // Laid out anew, its letters are made again where they stand.
      label.OnValidate();
      EXPECT_EQ(drawn, DrawnPoints()) << "step " << step << ", frame " << frame;
    }
  }
}

TEST_F(TextTest, TextWhosePagesKeepNoPixelsIsDrawnAgainWhenTheDriverLosesThem) {
  // The setting belongs to the class and not to one texture, so the destructor puts it back even
  // when the test is left early, as when the cast below throws for another kind of graphics.
  struct KeptAgainAfter {
    ~KeptAgainAfter() { Texture::KeepGreyPixels(true); }
  } keptAgain;
  Texture::KeepGreyPixels(false);
  Show(" {Label: {size: [400, 400], Text: {text: 十, font: Body, fontSize: 200}}}");
  const auto lit = [] {
    const Picture picture = Screenshot::Take();
    return std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r > 200; });
  };
  const auto before = lit();
  EXPECT_GT(before, 800);

  dynamic_cast<SdlGraphics&>(host.GetGraphics()).ForgetTextures();
  Step();
  EXPECT_EQ(lit(), before);
}

}  // namespace
}  // namespace orehold
