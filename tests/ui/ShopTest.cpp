/*
 * Tests the shop's rows, the cash balance, the sound settings and two small widgets. A shop row is
 * bought with videos, and its progress is kept as one packed number per row in the player's save,
 * which the first test follows through a purchase. The other tests set a state, open a panel or
 * spawn a node from a text description, and read back the texts, the bar, the switches and the
 * colours. A spawned widget needs a step before its looks can be checked.
 */
#include "PanelTest.h"
#include "engine/types/TypeInfo.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "foundation/audio/AudioManager.h"
#include "ui/cash/CashOutPanel.h"
#include "ui/settings/SettingPanel.h"
#include "ui/shop/ShopButton.h"
#include "ui/shop/ShopPanel.h"
#include "ui/widgets/TogglePro.h"

namespace orehold {
namespace {

class Shop : public PanelTest {
 protected:
  static Handle<Node> Row(Handle<ShopPanel> panel, std::string_view row) { return panel->GetNode().Find(row); }
  static std::string TimesOf(Handle<Node> row) { return row->Find("Buy/Video/Times")->GetComponent<Text>()->GetText(); }
  static bool SoldOut(Handle<Node> row) { return row->Find("Buy/SoldOut")->IsActive(); }
  // Presses the row's button and plays the video it asks for. One call is one video, which need
  // not complete the purchase.
  void Buy(Handle<Node> row) { Watch(row->Find("Buy/Video")->GetComponent<Button>()->onClick); }
};

TEST_F(Shop, SellsARowForItsVideosAndKeepsTheCountOfTheDay) {
  // The number packs two counts: the thousands are finished purchases and the rest are videos
  // watched toward the next. 2001 is therefore two purchases and one video, shown as 1/3. The next
  // video makes it 2002, and the third completes the purchase, which gives 3000 and clears the
  // video count.
  Player().SetShopAdInfo(4, 2001);
  const Handle<ShopPanel> panel = Open<ShopPanel>();
  const Handle<Node> pack = Row(panel, "Pack4");
  EXPECT_EQ(TimesOf(pack), "1/3");
  EXPECT_EQ(pack->Find("Price")->GetComponent<Text>()->GetText(), "6￥");
  EXPECT_EQ(pack->Find("Extra/Label")->GetComponent<Text>()->GetText(), "送 6");

  const int diamonds = Player().GetDiamond();
  Buy(pack);
  EXPECT_EQ(TimesOf(pack), "2/3");
  EXPECT_EQ(Player().GetShopAdInfo(4), 2002);
  EXPECT_FALSE(IsShowing("GetPanel"));
  Buy(pack);
  EXPECT_EQ(Player().GetShopAdInfo(4), 3000);
  EXPECT_TRUE(IsShowing("GetPanel"));
  // The 66 diamonds include the bonus of 6 announced on the label.
  EXPECT_EQ(Player().GetDiamond(), diamonds + 66);
  // The third finished purchase uses the row up. Its neighbour has its own count and stays on
  // sale.
  EXPECT_TRUE(SoldOut(pack));
  EXPECT_FALSE(pack->Find("Buy/Video")->GetComponent<Button>()->IsEnabled());
  EXPECT_FALSE(SoldOut(Row(panel, "Pack5")));
}

TEST_F(Shop, GivesNothingAwayWithoutItsVideos) {
  // With a buyCount of 0 the limit is reached before the first purchase, so the button must start
  // as sold out.
  Spawn(
      "ShopButton: {id: 2, buyCount: 0, adID: video_shoop, timesInfo: T, adBtn: B, no: N}\n"
      "children: {T: {Text: {}}, B: {size: [10, 10], Button: {}}, N: {active: false}}");
  Step();
  EXPECT_TRUE(Find("N")->IsActive());
  EXPECT_FALSE(Find("B")->GetComponent<Button>()->IsEnabled());

  const Handle<ShopPanel> panel = Open<ShopPanel>();
  // Sets the field by reflection and then calls the handler directly, with no video played. With
  // is_debug off, such a call must not grant the pack.
  Reflected(*panel).Set("is_debug", Data::Parse("false", "test"), {});
  panel->OnBuyDiamond(4);
  EXPECT_FALSE(IsShowing("GetPanel"));
}

TEST_F(Shop, ShowsTheCashBalanceTowardItsTarget) {
  // Cents are shown as dollars, and the bar is cents / 1000 capped at 1: 250 fills a quarter,
  // while 1999 would give 1.999 and stays at 1.
  const struct {
    int cents;
    std::string text;
    float bar;
  } cases[]{{250, "$2.50", 0.25f}, {0, "$0.00", 0}, {1000, "$10.00", 1}, {1999, "$19.99", 1}};
  for (const auto& c : cases) {
    Player().SetDollarGet(c.cents);
    const Handle<CashOutPanel> panel = Open<CashOutPanel>();
    EXPECT_EQ(panel->GetNode().Find("Now")->GetComponent<Text>()->GetText(), c.text);
    EXPECT_FLOAT_EQ(panel->GetNode().Find("Bar")->GetComponent<Slider>()->Value(), c.bar);
    panel->Hide();
  }
}

TEST_F(Shop, SettingsFollowTheVolumesAndSwitchThem) {
  AudioManager& audio = AudioManager::Instance();
  // Very quiet but not zero: the switch must still read as off. It has to be set before the panel
  // opens and takes its state from the volumes.
  audio.SetVolume(0.005f, AudioGroup::Effect);
  const Handle<SettingPanel> panel = Open<SettingPanel>();
  const Handle<Toggle> music = panel->GetNode().Find("Music/Switch")->GetComponent<Toggle>();
  const Handle<Toggle> sound = panel->GetNode().Find("Sound/Switch")->GetComponent<Toggle>();
  EXPECT_TRUE(music->IsOn());
  EXPECT_FALSE(sound->IsOn());

  sound->SetIsOn(true);
  // Switching on goes to the group's default and not back to the 0.005 from before.
  EXPECT_FLOAT_EQ(audio.EffectVolume(), audio.GetDefaultVolume(AudioGroup::Effect));
  music->SetIsOn(false);
  EXPECT_FLOAT_EQ(audio.BackgroundVolme(), 0);
  // Silencing the music must leave the UI group at its default.
  EXPECT_FLOAT_EQ(audio.UIVolume(), audio.GetDefaultVolume(AudioGroup::UI));
}

TEST_F(Shop, WidgetsShowTheirStateInTheirLooks) {
  // The description lists no children. The True and False nodes that the next lines look for have
  // to come from the widget itself, by its first step.
  const Handle<Node> toggle = Spawn("size: [10, 10]\nTogglePro: {}");
  Step();
  ASSERT_TRUE(toggle->Find("True") && toggle->Find("False"));
  EXPECT_FALSE(toggle->Find("True")->IsActive());
  EXPECT_TRUE(toggle->Find("False")->IsActive());
  toggle->GetComponent<TogglePro>()->SetIsOn(true);
  EXPECT_TRUE(toggle->Find("True")->IsActive());
  EXPECT_FALSE(toggle->Find("False")->IsActive());

  const Handle<Node> button = Spawn("size: [10, 10]\nButtonEx: {text: Label}\nchildren: {Label: {Text: {}}}");
  Step();
  const Handle<ButtonEx> ex = button->GetComponent<ButtonEx>();
  ex->SetInteractable(false);
  // A disabled button greys its label to 200 of 255 at about half opacity; enabling it restores
  // opaque white.
  EXPECT_EQ(ex->Text()->color, (Color{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f}));
  ex->SetInteractable(true);
  EXPECT_EQ(ex->Text()->color, (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace orehold
