/*
 * Runs the castle as a battle object: its hit points, its model, its heroes' places and the points
 * where attackers strike it. Level and hit points come from PlayerData, and StoreHP writes each
 * change back so that object and save agree. UpgradeCastle builds the intact model and must come
 * before heroes are placed, because their places are nodes of that model. A fall goes from
 * OnInjured to OnDead, which clears the field at once and leaves the ruin to a timer; Revive or an
 * upgrade builds the castle anew.
 */
#include "battle/castle/Battlefield.h"

#include "battle/buffs/BuffControl.h"
#include "battle/heroes/Hero.h"
#include "battle/objects/BattleMath.h"
#include "battle/waves/CreatureManager.h"
#include "data/config/GameDataHelp.h"
#include "data/config/GameOtherConfig.h"
#include "data/save/PlayerData.h"
#include "engine/core/Random.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/motion/Animation.h"
#include "engine/queries/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/helpers/PolygonPoint.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/pools/ResourcesBuilder.h"
#include "foundation/timing/Timer.h"

namespace orehold {
namespace {

constexpr std::string_view kBlast = "Effect/SkillsEffect/P_Effect_BigBigBlast_01";
constexpr float kBlastSeconds = 3;
/// Below this share of its hit points the castle asks for help.
constexpr float kBuffOfferShare = 0.6f;
/// Hit points that stand for "whole", which the first clamp brings down to the maximum.
constexpr int kWhole = std::numeric_limits<int>::max();
/// The offer slot of the buff that a badly damaged castle is given the chance of.
constexpr int kRescueOffer = 1;

const BattlefieldCfg& LevelRecord(int level) { return GameDataHelp::Instance().GetBattlefieldModelConfig(level); }

// Any state but 0 means that the castle had fallen when the game was saved, so the ruin is shown
// instead of the castle.
bool IsDefeatPending() { return PlayerData::Instance().GetPlayerState() != 0; }

}  // namespace

OREHOLD_TYPE(Battlefield, BaseObject);

void Battlefield::Describe(TypeBuilder<Battlefield>& type) {
  type.Field("castleRoot", &Battlefield::castleRoot)
      .Field("background", &Battlefield::background)
      .Field("battlefieldLevel", &Battlefield::battlefieldLevel)
      .Method("Revive", &Battlefield::Revive)
      .Method("Heal", &Battlefield::Heal);
}

void Battlefield::OnEnable() {
  Observe(this)
      .On(MsgType::BattlefieldUpgrade, &Battlefield::OnUpgrde)
      .On(MsgType::ChooseHero, &Battlefield::OnChooseHero)
      .On(MsgType::UnLoadHero, &Battlefield::OnUnloadHero);
}

void Battlefield::OnDisable() { RemoveObservers(this); }

// ---- The run ----

void Battlefield::Init() {
  BaseObject::Init();
  Connect(*this);
  // Level and hit points must be loaded before either model is chosen, as both come from the
  // level's record.
  LoadSaved();
  buffControl->UnSerializeBuff(this);
  // The saved buffs are wiped once they are restored, so the same text cannot grant them a second
  // time.
  buffControl->ClearSerialize();
  if (IsDefeatPending())
    ChangeDeadCastle();
  else
    UpgradeCastle();
}

void Battlefield::Play() {
  LoadSaved();
  if (IsDefeatPending()) {
    ChangeDeadCastle();
    return;
  }
  // Rebuilds the model first, which also sets the heroPos that InitHeros places the heroes on.
  UpgradeCastle();
  InitHeros();
}

void Battlefield::Revive() {
  // Written to the save and the object alike as "whole". UpgradeCastle then clamps it, so with a
  // maximum of 500 both end at 500.
  PlayerData::Instance().SetBattlefieldHP(kWhole);
  SetHP(kWhole);
  battlefieldLevel = PlayerData::Instance().GetBattlefieldLevel();
  UpgradeCastle();
  InitHeros();
}

void Battlefield::LoadSaved() {
  // Taken as saved, without a clamp; UpgradeCastle brings it into range once the maximum is known.
  SetHP(PlayerData::Instance().GetBattlefieldHP());
  battlefieldLevel = PlayerData::Instance().GetBattlefieldLevel();
}

void Battlefield::StoreHP(int value) {
  SetHP(value);
  PlayerData::Instance().SetBattlefieldHP(value);
}

void Battlefield::AnnounceHP() const { SendMsg(MsgType::HpChange, {HP(), MaxHP()}); }

// ---- The models ----

void Battlefield::ShowModel(const std::string& model, const std::string& backdrop) {
  // Only one model stands at a time: the old one goes back to the pool before the next is fetched.
  // If none can be had, `castle` is left null and CreateCastle stops there.
  if (castle) ResourcesBuilder::Instance().Recycle(castle);
  castle = ResourcesBuilder::Instance().GetGameObject(model);
  if (castle) {
    castle->SetParent(castleRoot);
    // Zeroed so that the model sits exactly on castleRoot, whatever placement it came with.
    castle->SetLocalPosition({});
    castle->SetLocalRotation({});
    castle->SetActive(true);
  }
  if (background) background->sprite = Resources::Load<Sprite>(backdrop);
}

void Battlefield::CreateCastle() {
  const BattlefieldCfg& cfg = LevelRecord(battlefieldLevel);
  ShowModel(cfg.res, cfg.bgIcon);
  if (!castle) return;
  // The parts belong to the model just fetched, so they must be looked up again after each change.
  // Inactive nodes are searched too.
  polygon = castle->GetComponentInChildren<PolygonPoint>(Include::Inactive);
  hit = castle->Find("hit");
  shakeEffect = castle->Find("shakeEffect");
  animator = castle->GetComponentInChildren<orehold::Animation>(Include::Inactive);
  heroPos = castle->Find("arms");
  const Handle<Node> body = castle->Find("castle");
  casterRenderer = body ? body->GetComponent<SpriteRenderer>() : nullptr;
  collider = castle->GetComponentInChildren<orehold::Collider>(Include::Inactive);
  if (collider) SetColliderLayer(LayerOf(ObjectGroup::Battlefiled));
}

void Battlefield::UpgradeCastle() {
  // The timer of a recent fall may still be running. Left alone, it would put the ruin in place of
  // the castle built here.
  if (timerID > 0) {
    Timer::Instance().RemoveTimer(timerID);
    timerID = 0;
  }
  fallen = false;
  CreateCastle();
  // The maximum must be set before the clamp, which reads it. The message comes last so that
  // listeners get the final pair.
  SetMaxHP(LevelRecord(battlefieldLevel).hp);
  StoreHP(std::clamp(HP(), 0, MaxHP()));
  AnnounceHP();
}

void Battlefield::ChangeDeadCastle() {
  // The parts of the intact model are kept: the ruin has none, and nothing reaches for them until it is rebuilt.
  timerID = 0;
  fallen = true;
  const BattlefieldCfg& cfg = LevelRecord(battlefieldLevel);
  ShowModel(cfg.die, cfg.dieBgIcon);
}

void Battlefield::OnUpgrde() {
  // Read before the level changes, as the gain is the difference between the two records.
  const int oldHp = LevelRecord(battlefieldLevel).hp;
  battlefieldLevel = PlayerData::Instance().GetBattlefieldLevel();
  // The castle gains what its maximum gains: 300 of 500 becomes 600 of 800. The difference is
  // taken in 64 bits so that it cannot overflow before the sum is limited.
  StoreHP(SaturatedSum(HP(), std::int64_t{LevelRecord(battlefieldLevel).hp} - oldHp));
  UpgradeCastle();
  // The new model brings new places, so heroes already on the field are moved to theirs. An ID of
  // 0 is an empty place, and a place that the model lacks is passed over.
  const PlayerData::HeroUseList positions = PlayerData::Instance().LoadHeroUseList();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (positions[i] == 0) continue;
    const Handle<orehold::Hero> hero = CreatureManager::Instance().FindHero(positions[i]);
    if (hero && static_cast<int>(i) < heroPos->ChildCount())
      hero->UpdatePos(heroPos->Child(static_cast<int>(i))->Position());
  }
}

// ---- Heroes ----

void Battlefield::InitHeros() {
  const PlayerData::HeroUseList positions = PlayerData::Instance().LoadHeroUseList();
  // Limited by both the configured number of places and the length of the saved list, which keeps
  // the index below in range.
  const int open = std::min(GameDataHelp::Instance().GetBattlefieldMaxPosNum(), static_cast<int>(positions.size()));
  for (int i = 0; i < open; ++i)
    if (positions.at(static_cast<std::size_t>(i)) != 0) CreateHero(positions[static_cast<std::size_t>(i)], i);
}

void Battlefield::CreateHero(int id, int index) {
  if (HasFallen() || !heroPos) return;
  // Places count from 0 here but from 1 in the config: index 0 asks for position 1.
  const HeroType type = GameDataHelp::Instance().GetPosType(index + 1);
  CreatureManager::Instance().CreateHero(id, heroPos->Child(index)->Position(), type);
}

void Battlefield::UnloadHero(int id) { CreatureManager::Instance().RemoveHero(id); }

void Battlefield::UnloadAndKillAllHeros() {
  for (const int id : PlayerData::Instance().LoadHeroUseList())
    if (id != 0) UnloadHero(id);
}

// The message carries the hero's ID first, then the index of the place.
void Battlefield::OnChooseHero(MsgType, const Args& args) { CreateHero(args.Get<int>(0), args.Get<int>(1)); }

void Battlefield::OnUnloadHero(MsgType, const Args& args) { UnloadHero(args.Get<int>(0)); }

// ---- Hits ----

void Battlefield::OnInjured(int hurt, int /*flag*/) {
  // A ruin is no target: a second fall would blast and clear it all over again.
  if (fallen) return;
  // Only real damage goes through the buffs. A heal arrives as a negative number, and
  // InvincibleBuff would otherwise turn it into 0.
  if (hurt >= 1) hurt = buffControl->OnDamage(hurt);
  const int oldHp = HP();
  // Held between 0 and the maximum: 100 damage at 40 gives 0, and a heal of 30 at 490 of 500 gives
  // 500.
  const int newHp = std::clamp(SaturatedSum(oldHp, -std::int64_t{hurt}), 0, MaxHP());
  // Without a change there is no shake and no message, as when a buff has taken the whole blow or
  // a heal meets a full castle.
  if (newHp == oldHp) return;
  StoreHP(newHp);
  // The fall is handled first, so BattlefieldDead goes out before the HpChange that reports 0.
  if (newHp == 0) OnDead();
  if (shakeEffect) {
    // Started afresh, so that every blow shakes it.
    shakeEffect->SetActive(false);
    shakeEffect->SetActive(true);
  }
  AnnounceHP();
  const float whole = static_cast<float>(MaxHP());
  // Sent only by the hit that crosses the line. With a maximum of 500 the line is 300: going from
  // 310 to 290 sends it, from 290 to 280 does not, and it can come again after healing above 300.
  if (static_cast<float>(oldHp) / whole > kBuffOfferShare && static_cast<float>(newHp) / whole <= kBuffOfferShare)
    SendMsg(MsgType::BuffEvent, {kRescueOffer});
}

void Battlefield::OnDead() {
  // Set before anything else, so that a hit caused by the steps below is ignored by OnInjured.
  fallen = true;
  EffectHelp::Instance().PlayEffect(kBlast, castleRoot->Position(), kBlastSeconds);
  // The intact model stays up for this delay, under the blast. The ID is kept so that
  // UpgradeCastle can call the change off.
  timerID = Timer::Instance().AddTimer(GameOtherConfig::Instance().castleDeadChangeInterval,
                                       Bind(this, &Battlefield::ChangeDeadCastle));
  // Ends the running buffs, then wipes the saved ones, so that none returns with the next start.
  buffControl->Clear();
  buffControl->ClearSerialize();
  UnloadAndKillAllHeros();
  SendMsg(MsgType::BattlefieldDead);
}

void Battlefield::Heal(float ratio) {
  const float whole = static_cast<float>(MaxHP());
  // The share is of the maximum, not of what is left: at 100 of 500 a ratio of 0.25 gives 225. The
  // result is rounded up and held to the maximum.
  StoreHP(std::min(MaxHP(), Saturated(std::ceil(static_cast<float>(HP()) + whole * ratio))));
  AnnounceHP();
}

void Battlefield::GiveBuff(int buffId) { buffControl->AddBuff(buffId, this); }

void Battlefield::PlayHitAnimation() {
  if (animator) animator->Play("castle_hit");
}

// ---- Aiming ----

Vec3 Battlefield::GetNearestPos(Vec3 pos) const {
  // The ruins of a fallen castle have no walls to strike; what walks up to them makes for where the castle stood.
  if (!collider) {
    const Vec3 place = GetNode().Position();
    // Keeps the asker's own height, so that a walker heads straight across and not up or down.
    return {place.x, pos.y, place.z};
  }
  const Vec3 centre = collider->GetNode().Position();
  // The ray runs level along x towards the collider's centre, so a walker strikes the wall in
  // front of it at its own height.
  const Ray ray{pos, {centre.x - pos.x, 0, 0}};
  if (const std::optional<RaycastHit> struck = collider->Raycast(ray, 100)) return struck->point;
  // Reached when the level ray misses, for example when the asker stands above or below the walls.
  // The point is found on the bounding box first, then on the collider, and takes the asker's
  // height.
  const Vec3 onBox = collider->GetBounds().ClosestPoint(pos);
  const Vec3 onCollider = collider->ClosestPoint(onBox);
  return {onCollider.x, pos.y, onCollider.z};
}

Vec3 Battlefield::GetNearestPos(Vec3 pos, Aim& aim) const {
  // Only a box is remembered: its centre and size are the whole of its shape.
  if (collider && collider == aim.walls) {
    const BoxCollider& box = *aim.walls;
    // Compared bit by bit, with no tolerance: the remembered point is used only when each input is
    // unchanged, so it equals what a new search would give.
    if (SameBits(aim.from, pos) && SameBits(aim.placement, box.GetNode().LocalToWorld()) &&
        SameBits(aim.center, box.Center()) && SameBits(aim.size, box.Size()))
      return aim.nearest;
  }
  const Vec3 nearest = GetNearestPos(pos);
  // Null for a collider that is not a box, in which case nothing is remembered and the next call
  // searches again.
  aim.walls = collider.As<BoxCollider>();
  if (aim.walls) {
    aim.placement = aim.walls->GetNode().LocalToWorld();
    aim.center = aim.walls->Center();
    aim.size = aim.walls->Size();
    aim.from = pos;
    aim.nearest = nearest;
  }
  return nearest;
}

Vec3 Battlefield::AttackedPos() const {
  const Handle<BoxCollider> box = collider.As<BoxCollider>();
  // Without a box there is no face to spread the blows over, so the model's "hit" node serves, or
  // failing that the castle's own position.
  if (!box) return hit ? hit->Position() : GetNode().Position();
  const float a = static_cast<float>(Random().Range(-1000, 1000));
  const float b = static_cast<float>(Random().Range(0, 1000));
  const Vec3 c = box->Center();
  const Vec3 s = box->Size();
  // A random point on the face at +x. For `a`, -1000, 0 and 1000 give the bottom, middle and top
  // of the box; `b` runs from the centre in z to a full size beyond it.
  const Vec3 local{c.x + s.x / 2, c.y + s.y * a / 2000, c.z + s.z * b / 1000};
  // The extra z is added after the transform, so it is in world units and does not scale with the
  // box; a `b` of 500 adds 0.5.
  return box->GetNode().TransformPoint(local) + Vec3{0, 0, b / 1000};
}

}  // namespace orehold
