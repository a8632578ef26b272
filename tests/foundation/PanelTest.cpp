/*
 * Shows, hides and destroys panels through the UI manager and checks hook order, layers, the
 * dimming mask and input. The panel classes share one base that records its hooks as words in a
 * string, so the sequence of a panel's life can be compared at once. Some tests look at the
 * manager's state, while others take a screenshot and send pointer events to see what a player
 * would get. The last test covers text that pops up in the world.
 */
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Screenshot.h"
#include "foundation/helpers/PopupTextScript.h"
#include "foundation/panels/EventListen.h"
#include "foundation/panels/UIManager.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Sheet : BaseUI {
  void OnEnable() override { hooks += "enable "; }
  void OnCreate(const Args&) override { hooks += "create "; }
  void OnShow(const Args& arg) override { hooks += "show" + arg.GetOr<std::string>(0, "") + " "; }
  void OnHide() override {
    hooks += "hide ";
    // Lets a test act from inside the hide hook, for instance show another panel or throw.
    whenHidden();
  }
  void OnDestroySelf() override { hooks += "destroy "; }
  void OnDisable() override { hooks += "disable "; }

  std::string TakeHooks() { return std::exchange(hooks, {}); }
  // A covered panel may stay active and be scaled to zero instead, so both have to be checked.
  bool IsSeen() const { return IsActiveAndEnabled() && GetNode().WorldScale().x != 0; }

  std::string hooks;
  Callback<> whenHidden;
};
struct Ledger : Sheet {};
struct Notice : Sheet {};
struct Backdrop : Sheet {};
OREHOLD_TYPE(Ledger, BaseUI);
OREHOLD_TYPE(Notice, BaseUI);
OREHOLD_TYPE(Backdrop, BaseUI);

class Panels : public EngineTest {
 protected:
  Panels() {
    Provide("UI/Backdrop", "{anchor: fill, Backdrop: {}, Image: {color: '#FFFFFF'}, EventListen: {}}");
    Provide("UI/Ledger", "{anchor: fill, Ledger: {}, children: {Page: {size: [400, 400], Image: {color: '#FF0000'}}}}");
    Provide("UI/Notice", "{anchor: fill, Notice: {}}");
  }

  Handle<Backdrop> ShowBackdrop() { return ui.Show<Backdrop>(3, false, true, false); }
  // The mask is parented to what it belongs to, so its parent's name tells which panel dims the
  // rest. An inactive mask gives an empty name.
  std::string Dimmer() { return ui.MaskLayer()->IsActiveInHierarchy() ? ui.MaskLayer()->Parent()->Name() : ""; }
  std::vector<std::string> Showing() {
    std::vector<std::string> names;
    ui.GetCurrentShowPanel(names);
    return names;
  }

  UIManager& ui = UIManager::Instance();
};

TEST_F(Panels, AreCreatedOnceAndReusedUntilDestroyed) {
  const Handle<Ledger> ledger = ui.ShowWith<Ledger>({"1"});
  // Showing a panel that is already up returns it without running its hooks again. The 8 has no
  // effect either, and it stays on layer 4.
  EXPECT_EQ(ui.ShowWith<Ledger>({"2"}, 8), ledger);
  EXPECT_EQ(ledger->TakeHooks(), "enable create show1 ");
  EXPECT_EQ(ledger->GetNode().Parent()->Parent()->Name(), "Layer_4");

  ledger->Hide();
  // The layer node goes away with its last panel, and a panel that is not showing reports -999 as
  // its layer.
  EXPECT_FALSE(ui.GetNode().Find("Layer_4"));
  EXPECT_EQ(ui.FindUILayerInfo(ledger), -999);
  EXPECT_EQ(ui.ShowWith<Ledger>({"3"}), ledger);
  ledger->DestroySelf();
  // Hiding keeps the instance, so showing it again enables it without another create. Destroying
  // runs the hide hook first, then the destroy hook, and disables last.
  EXPECT_EQ(ledger->TakeHooks(), "hide disable enable show3 hide destroy disable ");
  // The destroyed panel is not handed out again, even though its handle stays valid until the next
  // step.
  EXPECT_NE(ui.Show<Ledger>(), ledger);
  Step();
  EXPECT_FALSE(ledger);
}

TEST_F(Panels, OnAHigherLayerCoverOnlyTheExclusiveOnesAndTakeTheMask) {
  const Handle<Backdrop> backdrop = ShowBackdrop();
  const Handle<Ledger> ledger = ui.Show<Ledger>();
  const Handle<Notice> notice = ui.Show<Notice>();
  EXPECT_TRUE(ledger->IsSeen());
  EXPECT_EQ(Dimmer(), "Notice");

  ui.ChangeLayer(ledger, 8);
  EXPECT_TRUE(backdrop->IsSeen());
  // Ledger on layer 8 now covers Notice but not the backdrop, which was shown as non-exclusive.
  // Hiding Ledger gives the view and the mask back to Notice.
  EXPECT_FALSE(notice->IsSeen());
  EXPECT_EQ(Dimmer(), "Ledger");

  ui.Hide("Ledger");
  EXPECT_TRUE(notice->IsSeen());
  EXPECT_EQ(Dimmer(), "Notice");
  // The node is destroyed without going through Hide, so the manager has to notice the loss and
  // put the mask away itself.
  Destroy(notice->GetNode());
  Step(2);
  EXPECT_EQ(Dimmer(), "");
}

TEST_F(Panels, CloseTogetherEvenWhenTheirHooksShowOthersOrFail) {
  const Handle<Backdrop> backdrop = ShowBackdrop();
  ui.Show<Ledger>()->whenHidden = [&] { ui.Show<Notice>(); };
  // This call makes a second Ledger, so both hooks run. Notice, shown by the first hook while the
  // panels are closing, stays up, and the exception from the second is logged without stopping the
  // rest.
  ui.Show<Ledger>(4, true, false)->whenHidden = [] { throw std::logic_error("cave-in"); };
  ui.HideAllExcept({"Backdrop"});
  EXPECT_THAT(Showing(), ElementsAre("Backdrop", "Notice"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cave-in")));

  ui.SetDontDestoryUI(backdrop, true);
  ui.DestoryAllUI();
  EXPECT_THAT(Showing(), ElementsAre("Backdrop"));
}

TEST_F(Panels, WithoutATemplateAreReportedAndLeaveNothingBehind) {
  EXPECT_FALSE(ui.Show("Nothing"));
  EXPECT_FALSE(ui.GetNode().Find("Layer_4"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UI/Nothing")));
}

TEST_F(Panels, DimAndShieldWhatLiesBelowOnlyWhileTheyShow) {
  int taps = 0;
  ShowBackdrop()->GetNode().GetComponent<EventListen>()->SetButtonClick([&] { ++taps; });
  const auto expect = [&](int greenInCorner, int greenInMiddle, int tapsThatArrive) {
    taps = 0;
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
      // A step before each event puts press and release into separate frames.
      Step();
      host.Send({kind, {10, 10}});
    }
    Step();
    const Picture picture = Screenshot::Take();
    // The backdrop is white, so its green falls from 255 to about 178 under the mask. The red page
    // covers the middle, where green is 0. The corner lies outside the page, so the tap there
    // shows whether the mask blocks input.
    EXPECT_NEAR(picture.At(10, 10).g, greenInCorner, 2);
    EXPECT_NEAR(picture.At(270, 480).g, greenInMiddle, 2);
    EXPECT_EQ(taps, tapsThatArrive);
  };
  // The second round uses the kept panel again, so the mask must work for a reused panel as well
  // as for a new one.
  for (int showing = 0; showing < 2; ++showing) {
    ui.Show<Ledger>();
    expect(178, 0, 0);
    ui.Hide("Ledger");
    expect(255, 255, 1);
  }
}

using Popups = EngineTest;

TEST_F(Popups, RiseAfterTheirDelayAndLiveOnWhenPlayedAgain) {
  Spawn("Camera: {main: true}");
  const Handle<Node> node = Spawn(R"(
PopupTextScript: {LabelText: Label, delay: 0.5, high: 2}
children:
  Label: {TextMesh: {}, Text: {text: "88"}}
)");
  const Handle<Node> label = node->Child(0);
  // The delay is 0.5 s, so the label is still hidden at 0.4 s. By 1 s it has risen to its full
  // height of 2.
  RunFor(0.4);
  EXPECT_FALSE(label->IsActive());
  RunFor(0.6);
  EXPECT_EQ(label->LocalPosition().y, 2);
  EXPECT_GT(Screenshot::BuildDrawList().TriangleCount(), 0);

  node->GetComponent<PopupTextScript>()->Popup("99", true);
  // Playing again starts a new lifetime: 1.2 s later the node is still active, and 0.2 s after
  // that it is gone.
  RunFor(1.2);
  EXPECT_TRUE(node->IsActive());
  EXPECT_EQ(label->GetComponent<Text>()->color, (Color{1, 1, 0.25f, 1}));
  RunFor(0.2);
  EXPECT_FALSE(node->IsActive());
}

}  // namespace
}  // namespace orehold
