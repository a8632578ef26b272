/*
 * Counts watched videos towards purchases and keeps both counts in one saved number. OnInit
 * unpacks that number on each enable, a finished video goes through OnAdResult, which counts,
 * stores and redraws, and Update lets the button be pressed only while a video can be played.
 */
#include "ui/shop/ShopButton.h"

#include <fmt/format.h>

#include "data/save/PlayerData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "platform/ads/AD.h"

namespace orehold {
namespace {

/// The saved value holds the purchases in its thousands.
constexpr int kPurchase = 1000;

}  // namespace

OREHOLD_TYPE(ShopButton, Component);

void ShopButton::Describe(TypeBuilder<ShopButton>& type) {
  type.Field("id", &ShopButton::id)
      .Field("adID", &ShopButton::adID)
      .Field("buyCount", &ShopButton::buyCount)
      .Field("adPrice", &ShopButton::adPrice)
      .Field("timesInfo", &ShopButton::timesInfo)
      .Field("adBtn", &ShopButton::adBtn)
      .Field("no", &ShopButton::no)
      .Field("onBuy", &ShopButton::onBuy)
      .Method("OnAdBtn", &ShopButton::OnAdBtn)
      .Method("Refresh", &ShopButton::Refresh);
}

void ShopButton::OnInit() {
  const int saved = PlayerData::Instance().GetShopAdInfo(id);
  // A saved 2001 means one video towards the next purchase and two purchases made. The packing
  // holds only while curAdTimes stays below 1000.
  curAdTimes = saved % kPurchase;
  curBuyTimes = saved / kPurchase;
  Refresh();
}

void ShopButton::Refresh() {
  if (curBuyTimes >= buyCount) {
    no->SetActive(true);
    adBtn->SetEnabled(false);
    return;
  }
  adBtn->SetEnabled(true);
  no->SetActive(false);
  timesInfo->SetText(fmt::format("{}/{}", curAdTimes, adPrice));
}

void ShopButton::Update() {
  if (adBtn->IsEnabled()) adBtn->SetInteractable(AD::Instance().CanVideoAd(adID));
}

void ShopButton::OnAdBtn() {
  if (curBuyTimes >= buyCount) return;
  AD::Instance().ShowVideo(adID, Bind(this, &ShopButton::OnAdResult));
}

void ShopButton::OnAdResult(bool ret) {
  if (!ret) return;
  if (++curAdTimes < adPrice) {
    Store();
  } else {
    curAdTimes = 0;
    ++curBuyTimes;
    // Stored before onBuy is raised, so the save already counts the purchase when listeners run.
    // With adPrice 3, the third video takes the count from 2 back to 0 and adds one purchase.
    Store();
    onBuy();
  }
  Refresh();
}

void ShopButton::Store() const { PlayerData::Instance().SetShopAdInfo(id, curAdTimes + curBuyTimes * kPurchase); }

}  // namespace orehold
