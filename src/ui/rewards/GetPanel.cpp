/*
 * Shows rewards and, for shop rows, also grants them. OnShow branches on the chest type: a Fight
 * reward is only listed, with an optional video that uses the item again, while any other type
 * goes to ShowShop, which pays out as it fills the list. The close button stays hidden until the
 * list has scaled in, and hiding the panel sends the diamonds flying if some were shown.
 */
#include "ui/rewards/GetPanel.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "economy/items/ItemHelp.h"
#include "engine/core/Random.h"
#include "foundation/messages/MsgCenter.h"
#include "platform/ads/ADButton.h"
#include "ui/rewards/PanelArgs.h"
#include "ui/rewards/RewardList.h"

namespace orehold {
namespace {

constexpr int kMostHeroesOfAPart = 5;

}  // namespace

OREHOLD_TYPE(GetPanel, BaseUI);

void GetPanel::Describe(TypeBuilder<GetPanel>& type) {
  type.Field("list", &GetPanel::list).Field("close_btn", &GetPanel::close_btn).Field("adBtn", &GetPanel::adBtn);
}

void GetPanel::OnShow(const Args& arg) {
  id = ArgAs<int>(arg, 0);
  chest_type = ArgAs<ChestType>(arg, 1);
  showAD = false;
  playEffect = false;
  idNum = 0;
  adBtn->GetNode().SetActive(false);
  list->Clear();

  if (chest_type == ChestType::Fight) {
    idNum = ArgAs<int>(arg, 2);
    if (arg.Count() > 3) showAD = ArgAs<bool>(arg, 3);
    adBtn->GetNode().SetActive(showAD);
    adBtn->onPlayed = Bind(this, &GetPanel::OnAD);
    playEffect = list->ShowItem(id, idNum);
  } else {
    ShowShop(id);
  }
  close_btn->SetActive(false);
  list->ScaleIn(Bind(this, &GetPanel::ShowClose));
}

// The grant happens as the panel opens, so each showing pays once more. A store row that is
// neither a fragment nor a diamond pack grants and shows nothing.
void GetPanel::ShowShop(int storeId) {
  const StoreConfig& s = ConfigMgr::Instance().RequireConfig<StoreConfig>(storeId);
  if (s.type == StoreConfig::kFragmentPack) {
    RandomAllocationHeroDebris(s, getInfo);
    for (const auto& [hero, n] : getInfo) {
      HeroDataManager::Instance().AddDebris(hero, n);
      list->ShowItem(ItemHelp::Instance().GetItemID(hero), n);
    }
  } else if (s.type == StoreConfig::kDiamondPack) {
    const int amount = s.num.at(0) + s.extra;
    list->Add(s.icon, amount);
    PlayerData::Instance().AddDiamond(amount);
    SendMsg(MsgType::DiamondChange);
    playEffect = true;
  }
}

void GetPanel::RandomAllocationHeroDebris(const StoreConfig& s, std::vector<Share>& getInfo) {
  getInfo.clear();
  for (std::size_t k = 0; k < s.num.size(); ++k) {
    for (const Share& share : RandomAllocationHeroDebris(s.quality.at(k), s.num[k])) getInfo.push_back(share);
  }
  const int count = static_cast<int>(getInfo.size());
  // Swapping each place with a random one from itself onward shuffles the parts together, so
  // heroes of one quality do not stand in a block.
  for (int i = 0; i < count; ++i) std::swap(getInfo[i], getInfo[Random().Range(i, count)]);
}

std::vector<GetPanel::Share> GetPanel::RandomAllocationHeroDebris(int quality, int count) {
  const int a = Random().Range(1, kMostHeroesOfAPart + 1);
  std::vector<int> temp;
  for (const HeroData& hero : HeroDataManager::Instance().LoadHeroList()) {
    if (GameDataHelp::Instance().GetHeroConfig(hero.hero_id).quality == quality) temp.push_back(hero.hero_id);
  }
  std::vector<Share> temp2;
  const int size = static_cast<int>(temp.size());
  // Fewer heroes than drawn caps the number, and a quality without heroes gives an empty result.
  const int n = std::min(size, a);
  for (int i = 0; i < n; ++i) {
    const int j = Random().Range(i, size);
    temp2.emplace_back(temp[j], 1);
    // The hero passed over at i moves into the slot just used. Later draws start at i + 1, so no
    // hero is picked twice and none is lost.
    temp[j] = temp[i];
  }
  int rest = count - n;
  for (std::size_t i = 0; i < temp2.size() && rest > 0; ++i) {
    // Example: 10 fragments for three heroes leave 7 after one each. Draws of 4 and 2 leave 1 for
    // the last hero, which makes 5, 3 and 2. If an early draw takes the whole rest, the later
    // heroes keep their single fragment.
    const int share = i + 1 < temp2.size() ? Random().Range(1, rest + 1) : rest;
    temp2[i].second += share;
    rest -= share;
  }
  return temp2;
}

void GetPanel::OnAD(bool ret) {
  if (!ret) return;
  ItemHelp::Instance().UseItem(id, idNum, true);
  Hide();
}

void GetPanel::ShowClose() { close_btn->SetActive(true); }

void GetPanel::OnHide() {
  list->Clear();
  if (playEffect) SendMsg(MsgType::FlyGold, {2});
}

}  // namespace orehold
