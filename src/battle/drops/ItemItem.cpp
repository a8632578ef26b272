/*
 * Carries a dropped item's view from set-up to grant. Init splits two ways: a chest stays where it
 * is until GetChestItem is called, while anything else tweens to its target and is granted in
 * OnComplete. Both ways hand the view back to the manager, whose pool may give it out again, so
 * Init has to set anew what the next use relies on.
 */
#include "battle/drops/ItemItem.h"

#include "battle/drops/DropManager.h"
#include "data/config/RewardRecords.h"
#include "data/enums/ChestType.h"
#include "economy/items/ItemHelp.h"
#include "engine/core/Random.h"
#include "engine/drawing/Sprite.h"
#include "engine/motion/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/panels/UIManager.h"

namespace orehold {
namespace {

constexpr float kFlightSeconds = 2.5f;
constexpr std::string_view kDiamondBurst = "Effect/UiEffect/P_Effect_ExpBall_Blast02";
constexpr float kBurstSeconds = 1.5f;
/// In front of the interface, so that the burst is not hidden by the counter that it lands on.
constexpr float kBurstDepth = -200;
/// Where the battle's reward pop-ups stand.
constexpr int kRewardLayer = 8;

}  // namespace

OREHOLD_TYPE(ItemItem, Component);

void ItemItem::Describe(TypeBuilder<ItemItem>& type) {
  type.Field("move_target", &ItemItem::move_target)
      .Field("btn", &ItemItem::btn)
      .Field("icon", &ItemItem::icon)
      .Field("showNode", &ItemItem::showNode)
      .Method("GetChestItem", &ItemItem::GetChestItem);
}

void ItemItem::Init(Handle<DropManager> owner, const ItemConfig& ic, int count, bool mayDouble) {
  manager = owner;
  cfg = &ic;
  num = count;
  canAD = mayDouble;
  type = ic.type;
  if (type == ItemType::Chest) {
    // GetChestItem switches the button off before the view is recycled, so a reused chest needs it
    // on again.
    if (btn) btn->SetInteractable(true);
    if (showNode) {
      const Vec3 scale = showNode->LocalScale();
      const float facing = Random().Range(0, 2) == 0 ? -1.0f : 1.0f;
      // The absolute value removes a mirroring left by an earlier use, so that `facing` alone
      // decides the side: an x scale of -1.2 with a facing of 1 becomes 1.2.
      showNode->SetLocalScale({std::abs(scale.x) * facing, scale.y, scale.z});
    }
    return;
  }
  if (icon) icon->sprite = Resources::Load<Sprite>(ic.icon);
  MoveToTarget();
}

int ItemItem::Id() const { return cfg ? cfg->id : 0; }

void ItemItem::MoveToTarget() {
  Node& view = GetNode();
  // Only x and y come from the target; the view keeps its own depth. Without a target the item
  // stays in place, but the tween still runs its 2.5 seconds and the item is then granted.
  const Vec3 to = move_target ? Vec3(Vec2(move_target->Position()), view.Position().z) : view.Position();
  Tweens::Move(&view, to, kFlightSeconds).OnComplete(Bind(this, &ItemItem::OnComplete));
}

void ItemItem::OnComplete() {
  // The view goes back first: granting may open panels or send messages that drop more.
  const ItemConfig* granted = cfg;
  if (manager) manager->RecycleItem(this);
  if (!granted) return;
  ItemHelp::Instance().UseItem(granted->id, num, true);
  if (granted->type == ItemType::Diamond && move_target) {
    const Vec3 at{Vec2(move_target->Position()), kBurstDepth};
    EffectHelp::Instance().PlayEffect(kDiamondBurst, at, move_target->Rotation(), kBurstSeconds, GetNode().Parent());
  }
}

void ItemItem::GetChestItem() {
  // Once a chest has been taken its button is off, so a second tap on it ends here and grants
  // nothing.
  if (!cfg || (btn && !btn->IsInteractable())) return;
  ItemHelp::Instance().UseItem(cfg->id, num, true);
  UIManager::Instance().Show("GetPanel", kRewardLayer, true, true, true, {cfg->id, ChestType::Fight, num, canAD});
  if (btn) btn->SetInteractable(false);
  if (manager) manager->RecycleItem(this);
}

}  // namespace orehold
