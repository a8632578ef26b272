/*
 * Raises, runs and retires the miners of one production line, and pays out the gold and experience
 * that their steps earn. Init must come first, since the speeds and the output are read from the
 * line it stores; Begin then supplies the level's settings and reopens the line for new miners.
 * Running drives everything each frame: it works out visibility, steps the miners, and sets the
 * talk bubbles upright. Miners, figures and the turbo effect come from the resource pool and go
 * back to it.
 */
#include "economy/summoners/BaseSummoner.h"

#include <fmt/core.h>

#include "data/config/ConfigMgr.h"
#include "data/config/MineRecords.h"
#include "data/save/PlayerData.h"
#include "economy/lines/ProduceLine.h"
#include "economy/miners/Miner.h"
#include "economy/modifiers/MagicProperty.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/widgets/Text.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/pools/ResourcesBuilder.h"
#include "foundation/utilities/NumberConvert.h"
#include "foundation/utilities/Util.h"

namespace orehold {
namespace {

constexpr std::string_view kTurboEffect = "Effect/SkillsEffect/P_Effect_JiaSu_02";
constexpr std::string_view kBubble = "Prefabs/UiPanel/BubblePanel";
constexpr float kTurboShown = 0.001f;
constexpr float kTextSeconds = 3;
const Quat kUnturned(1, 0, 0, 0);

void SetFirstText(Handle<Node> node, const std::string& text) {
  if (const auto label = node->GetComponentInChildren<Text>(Include::Inactive)) label->SetText(text);
}

}  // namespace

OREHOLD_TYPE(BaseSummoner, Component);

void BaseSummoner::Describe(TypeBuilder<BaseSummoner>& type) {
  type.Field("background", &BaseSummoner::background)
      .Field("turbo", &BaseSummoner::turbo)
      .Field("goldEffect", &BaseSummoner::goldEffect)
      .Field("goldPath", &BaseSummoner::goldPath)
      .Field("minreCfg", &BaseSummoner::minreCfg)
      .Field("hideGroup", &BaseSummoner::hideGroup);
}

void BaseSummoner::Init(int line, Handle<ProduceLine> owner) {
  lineID = line;
  produceLine = owner;
}

void BaseSummoner::Begin(const SummonerCfg& levelCfg, int level) {
  summonerlevel = level;
  // Only the address is kept, so the settings must outlive their use here; CreateSummoner reads
  // them later.
  cfg = &levelCfg;
  ShowHideGroup(true);
  Digging = false;
  // Gives AddMiner another try after a step list that failed.
  faulty = false;
}

// Writes the line's present speeds into the living miners; those raised later get theirs in
// AddMiner.
void BaseSummoner::UpdateProperty(const SummonerCfg& levelCfg, int level) {
  summonerlevel = level;
  cfg = &levelCfg;
  for (const Handle<Miner>& miner : miners) {
    if (!miner || miner->IsDie()) continue;
    miner->MutableData().speed = produceLine->MinerMoveSpeed();
    miner->MutableData().workSpeed = produceLine->MinerWorkSpeed();
  }
}

void BaseSummoner::Running() {
  // Comes before the miners' steps because AddGold and AddTalk, which can be called from them, use
  // it to decide whether to show anything.
  isVisible = background && background->IsVisible();
  TurboDiaplay(MagicProperty::BuffTurbo() > kTurboShown && isVisible);
  for (std::size_t i = 0; i < miners.size();) {
    Miner* miner = miners[i].Get();
    if (!miner || miner->IsDie()) {
      // The next miner slides into slot i, so the index stays put: with B dead in A, B, C, slot 1
      // holds C on the next turn. A miner that dies during its own Run is still listed and is
      // taken out on the next pass.
      miners.erase(miners.begin() + static_cast<std::ptrdiff_t>(i));
      if (miner) Recycle(*miner);
      continue;
    }
    miner->Run(isVisible);
    ++i;
  }
  // After the miners' steps, which may have turned a miner round, so that no frame draws a bubble mirrored.
  std::erase_if(bubbles, [](const Handle<Node>& bubble) { return !bubble || !bubble->IsActiveInHierarchy(); });
  for (const Handle<Node>& bubble : bubbles) bubble->SetRotation(kUnturned);
}

void BaseSummoner::Recycle(Miner& miner) {
  // A bubble still hanging on the miner goes first: the node comes out of the pool again for the next miner, and the
  // bubble would ride along on it, no longer kept upright.
  const Handle<Node> node(miner.GetNode());
  std::erase_if(bubbles, [&](const Handle<Node>& bubble) {
    // Handles already gone are left for the sweep in Running. The parent, set in AddTalk, tells
    // whose bubble it is.
    if (!bubble || bubble->Parent() != node) return false;
    EffectHelp::Instance().Recycle(bubble);
    return true;
  });
  ResourcesBuilder::Instance().Recycle(node);
}

void BaseSummoner::Clear() {
  TurboDiaplay(false);
  for (const Handle<Miner>& miner : miners) {
    // Recycle changes the bubbles but not the miner list, so the list can be walked here and
    // emptied afterwards.
    if (miner) Recycle(*miner);
  }
  miners.clear();
  ShowHideGroup(false);
}

void BaseSummoner::OnAddOre(Miner& /*miner*/) {
  PlayerData::Instance().AddPlayerExp(lineID * 10);
  SendMsg(MsgType::ExpChange);
}

void BaseSummoner::AddGold(Miner& miner) { AddGold(miner, goldEffect); }

void BaseSummoner::AddGold(Miner& /*miner*/, Handle<Node> pos) {
  // Read once, so that the amount shown is the amount paid.
  const double gold = produceLine->MinerOutput();
  PlayerData::Instance().AddGold(gold);
  SendMsg(MsgType::GoldChange);
  // The gold is already credited, so a line out of view earns the same and only skips the floating
  // text.
  if (!isVisible || !pos) return;
  if (const Handle<Node> text = EffectHelp::Instance().PlayEffect(goldPath, pos->Position(), kUnturned, kTextSeconds)) {
    SetFirstText(text, NumberConvert::ConvertNumberToUnit(gold));
  }
}

void BaseSummoner::AddTalk(Miner& miner, Handle<Node> pos) {
  if (!isVisible || !pos) return;
  // The lines are looked up in their own table: the root record's link to them is not what decides.
  ConfigMgr& tables = ConfigMgr::Instance();
  const int id = Random().Range(1, tables.GetConfigSize<TalkConfig>());
  // With no line to say, the miner keeps quiet.
  const TalkConfig* talk = tables.GetConfig<TalkConfig>(id);
  if (!talk) return;
  if (const Handle<Node> bubble =
          EffectHelp::Instance().PlayEffect(kBubble, pos->Position(), kUnturned, kTextSeconds)) {
    // Hanging on the miner makes the bubble move along with it, and keeping the world placement
    // leaves it where the effect was played.
    bubble->SetParent(Handle<Node>(miner.GetNode()), Keep::World);
    bubble->SetRotation(kUnturned);
    // Being listed lets Running straighten the bubble each frame and Recycle find it when the
    // miner goes.
    bubbles.push_back(bubble);
    SetFirstText(bubble, talk->tips);
  }
}

void BaseSummoner::CreateSummoner(Handle<Node> root) {
  const Handle<Node> figure = ResourcesBuilder::Instance().GetGameObject(cfg->res);
  // The old figure is given back only after this test, so it stays in place when the new one can't
  // be had.
  if (!figure) return;
  if (GetNode().ChildCount() > 0) ResourcesBuilder::Instance().Recycle(GetNode().Child(0));
  figure->SetParent(root ? root : Handle<Node>(GetNode()));
  // Without a root the figure hangs on this node, and first place is where the next call looks for
  // the one to replace.
  figure->SetAsFirstSibling();
  figure->SetLocalPosition({});
  figure->SetLocalRotation(kUnturned);
  figure->SetActive(true);
}

// Takes the data by value because the line's speeds are written over it. The root must exist here,
// while CreateSummoner can do without one.
Handle<Miner> BaseSummoner::AddMiner(orehold::MinerData data, Handle<Node> root) {
  if (faulty) return {};
  const Handle<Node> object = ResourcesBuilder::Instance().GetGameObject(data.res);
  if (!object) return {};
  object->SetParent(root);
  object->SetLocalPosition({});
  object->SetRotation(root->Rotation());
  // A node from the pool may still carry the Miner of an earlier life, which Init then starts
  // anew.
  const Handle<Miner> miner = object->GetOrAddComponent<Miner>();
  data.speed = produceLine->MinerMoveSpeed();
  data.workSpeed = produceLine->MinerWorkSpeed();
  try {
    // Init copies the data, so the speeds have to be in it by now.
    miner->Init(this, data);
  } catch (const std::exception& error) {
    // The list is the same for every miner, so the line stops raising them until it opens again.
    faulty = true;
    LogError(fmt::format("第{}层的矿工无法创建: {}", lineID, error.what()));
    // The miner has not been listed yet, so returning its node is all the undoing needed.
    ResourcesBuilder::Instance().Recycle(object);
    return {};
  }
  miners.push_back(miner);
  // The name is the list's size, not a lasting number: after one of three miners leaves, the next
  // is called 3 again.
  object->SetName(std::to_string(miners.size()));
  // Shown last, once its steps, place and name are set.
  object->SetActive(true);
  return miner;
}

void BaseSummoner::RemoveMiner(Handle<Miner> miner) {
  std::erase(miners, miner);
  // The parameter is a handle of its own, so it still leads to the node after the list's entry is
  // erased. It must not be null.
  ResourcesBuilder::Instance().Recycle(Handle<Node>(miner->GetNode()));
}

// Called each frame, so turboEffect doubles as the record of what is shown: a repeated request
// changes nothing, and a failed fetch leaves it null to be tried again.
void BaseSummoner::TurboDiaplay(bool diaplay) {
  if (diaplay && !turboEffect && turbo) {
    turboEffect = ResourcesBuilder::Instance().GetGameObject(kTurboEffect);
    if (!turboEffect) return;
    turboEffect->SetParent(turbo);
    turboEffect->SetLocalPosition({});
    turboEffect->SetActive(true);
  } else if (!diaplay && turboEffect) {
    ResourcesBuilder::Instance().Recycle(turboEffect);
    // Letting go of the node makes the next request fetch one afresh rather than count the
    // returned one as shown.
    turboEffect = nullptr;
  }
}

void BaseSummoner::ShowHideGroup(bool active) {
  for (const Handle<Node>& node : hideGroup) {
    if (node) node->SetActive(active);
  }
}

}  // namespace orehold
