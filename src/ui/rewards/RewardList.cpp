/*
 * Fills a node with pooled reward entries and animates them. ShowItem unpacks chests down to
 * single items and passes each to Add, which takes an entry from the pool, fills it and refits the
 * grid. ScaleIn works on the entries present when it is called, so the list must be filled first.
 * Clear stops the animation before the entries return to the pool, so that no tween keeps running
 * on a pooled node.
 */
#include "ui/rewards/RewardList.h"

#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "engine/drawing/Sprite.h"
#include "engine/motion/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Text.h"
#include "foundation/utilities/NumberConvert.h"

namespace orehold {
namespace {

constexpr float kScaleTime = 0.2f;
constexpr float kStagger = 0.2f;
/// Heroes above this quality are the rare ones.
constexpr int kPlainQuality = 2;

}  // namespace

OREHOLD_TYPE(RewardList, Component);

void RewardList::Describe(TypeBuilder<RewardList>& type) {
  type.Field("entry", &RewardList::entry).Field("glow", &RewardList::glow);
}

void RewardList::Awake() {
  pool.CreatePool(entry, 0, &GetNode());
  pool.Spawned = [](Handle<Node> made) { made->SetActive(true); };
  pool.Recycled = [](Handle<Node> made) { made->SetActive(false); };
  // The grid's own column count is remembered here, because FitColumns overwrites it.
  if (const Handle<GridLayout> grid = GetNode().GetComponent<GridLayout>()) columns = grid->columns;
}

void RewardList::FitColumns() {
  const Handle<GridLayout> grid = GetNode().GetComponent<GridLayout>();
  if (!grid || columns <= 0) return;
  // A short list stands in the middle rather than at the start of a wide row.
  grid->columns = std::clamp(static_cast<int>(entries.size()), 1, columns);
  grid->OnValidate();
}

bool RewardList::ShowItem(int id, int num) {
  const GameDataHelp& data = GameDataHelp::Instance();
  const ItemConfig& item = data.GetItemConfig(id);
  if (item.type == ItemType::Chest) {
    bool diamonds = false;
    // A chest's values are pairs of item id and count, and a last value without a partner is
    // ignored. Chests may hold chests, but one that contained itself would never finish.
    for (std::size_t i = 0; i + 1 < item.values.size(); i += 2) {
      // The call stands left of the || so that it runs for every pair. The other way round,
      // nothing after the first diamonds would be shown.
      diamonds = ShowItem(item.values[i], item.values[i + 1]) || diamonds;
    }
    return diamonds;
  }
  const Handle<Node> shown = Add(item.icon, num);
  if (const Handle<Node> effect = shown->Find("effect")) {
    effect->SetActive(glow && item.type == ItemType::HeroDebris &&
                      data.GetHeroConfig(item.value).quality > kPlainQuality);
  }
  return item.type == ItemType::Diamond;
}

Handle<Node> RewardList::Add(std::string_view sprite, int num) {
  const Handle<Node> made = pool.Spawn();
  made->Find("icon")->GetComponent<Image>()->sprite = Resources::Load<Sprite>(sprite);
  // Past four figures a count goes into the myriad units, which fit under the icon.
  made->GetComponentInChildren<Text>(Include::Inactive)->SetText(NumberConvert::ConvertNumberToUnit(num, 3));
  // A reused entry may still have its glow on from an earlier reward; ShowItem turns it on again
  // where it belongs.
  if (const Handle<Node> effect = made->Find("effect")) effect->SetActive(false);
  made->SetLocalScale(Vec3(1));
  made->SetAsLastSibling();
  entries.push_back(made);
  FitColumns();
  return made;
}

void RewardList::Clear() {
  StopScaleIn();
  for (const Handle<Node> shown : entries) pool.Recycle(shown);
  entries.clear();
}

void RewardList::ScaleIn(Callback<> done) {
  StopScaleIn();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i]->SetLocalScale(Vec3(0));
    entries[i]->SetSiblingIndex(static_cast<int>(i));
    running.emplace_back(
        &Tweens::Scale(entries[i], 1, kScaleTime).SetDelay(kStagger * static_cast<float>(i)).SetRealTime());
  }
  // Three entries start at 0, 0.2 and 0.4 s, and the callback comes at 0.6 s, just as the last one
  // reaches full size. An empty list calls it with no delay.
  const float last = kStagger * static_cast<float>(entries.size());
  running.emplace_back(&Tweens::DelayedCall(last, std::move(done)).SetRealTime());
}

// The delayed callback is among the running tweens, so it is stopped too. Entries caught halfway
// are set to full size.
void RewardList::StopScaleIn() {
  for (const Handle<Tween> tween : std::exchange(running, {})) Tweens::Kill(tween);
  for (const Handle<Node> shown : entries) shown->SetLocalScale(Vec3(1));
}

}  // namespace orehold
