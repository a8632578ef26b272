/*
 * Builds the mine as a vertical stack of bands and then runs the game on it frame by frame. Start
 * builds and stacks everything, but Update stays idle until the GameStart message arrives. After
 * that each frame starts the lines that the save now allows, the first of which also sets the
 * waves going, and then checks whether the castle has fallen. How many lines have been started is
 * kept apart from how many are unlocked, so setting the former to 0 is enough to have them all
 * started again.
 */
#include "battle/world/GameWorld.h"

#include <fmt/core.h>

#include "battle/buffs/BuffControl.h"
#include "battle/castle/Battlefield.h"
#include "battle/guide/GuideManager.h"
#include "battle/guide/StoryManager.h"
#include "battle/objects/GameHelp.h"
#include "battle/waves/CreatureManager.h"
#include "battle/world/InputControl.h"
#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/GameOtherConfig.h"
#include "data/config/MineRecords.h"
#include "data/enums/TaskType.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "economy/lines/FetterLine.h"
#include "economy/lines/ProduceLine.h"
#include "economy/modifiers/MagicProperty.h"
#include "economy/tasks/TaskManager.h"
#include "engine/core/EngineLog.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"
#include "foundation/pools/ResourcesBuilder.h"
#include "platform/analytics/Analytics.h"

namespace orehold {
namespace {

constexpr int kCheckpointBarLayer = 2;

// A band's node sits at its middle and y grows upwards, so the edges lie half a height to either
// side.
float TopEdge(const BaseLine& band) { return band.GetNode().Position().y + band.Hight() / 2; }
float BottomEdge(const BaseLine& band) { return band.GetNode().Position().y - band.Hight() / 2; }

/// How far the world may run the lines now.
int LinesAllowed() {
  const PlayerData& save = PlayerData::Instance();
  // With 6 lines unlocked, a revive line of 0 allows none and one of 1000 allows all 6.
  return std::min(save.GetHighestUnlockLevel(), save.GetReviveLine());
}

}  // namespace

OREHOLD_TYPE(GameWorld, Component);

void GameWorld::Describe(TypeBuilder<GameWorld>& type) {
  type.Field("crust", &GameWorld::crust)
      .Field("lift", &GameWorld::lift)
      .Field("bedrock", &GameWorld::bedrock)
      .Field("space", &GameWorld::space)
      .Field("lineNodes", &GameWorld::lineNodes)
      .Field("worldCamera", &GameWorld::worldCamera)
      .Field("battlefield", &GameWorld::battlefield)
      .Field("ground", &GameWorld::ground)
      .Field("factor", &GameWorld::factor)
      .Field("IsReborning", &GameWorld::IsReborning)
      .Field("curUnlockLevel", &GameWorld::curUnlockLevel)
      .Field("isInit", &GameWorld::isInit)
      .Method("Clear", &GameWorld::Clear)
      .Method("ToLine", &GameWorld::ToLine)
      .Method("ToLineNoWait", &GameWorld::ToLineNoWait);
}

void GameWorld::OnEnable() {
  // Heights on the field come from GameHelp, so the ground is handed over before any creature is
  // placed. Without a ground node the origin serves.
  GameHelp::SetGround(ground ? ground->Position() : Vec3{}, factor);
  Observe(this)
      .On(MsgType::Revive, &GameWorld::OnRevive)
      .On(MsgType::GameStart, &GameWorld::OnGameStart)
      .On(MsgType::Reborn, &GameWorld::OnReborn)
      .On(MsgType::PlayerUpgrade, &GameWorld::PlayerUpgrade)
      .On(MsgType::TaskEvent, &GameWorld::OnTaskEvent);
}

void GameWorld::OnDisable() { RemoveObservers(this); }

void GameWorld::Start() {
  isInit = false;
  InitWorld();
}

void GameWorld::Update() {
  if (isInit) OnUpdate();
}

// ---- Building

template <class Band>
Handle<Band> GameWorld::AddBand(const std::string& res, std::string name) {
  // Throws on a missing template or a wrong component instead of returning null, so the code that
  // walks the bands can use them unchecked. The band joins the list only after both tests.
  const Handle<Node> made = ResourcesBuilder::Instance().GetGameObject(res);
  if (!made) throw std::runtime_error(fmt::format("the mine cannot be built without its band {}", res));
  made->SetParent(lineNodes);
  made->SetName(std::move(name));
  const Handle<Band> band = made->GetComponent<Band>();
  if (!band) throw std::runtime_error(fmt::format("the template {} is no {}", res, TypeOf<Band>().name));
  lines.push_back(band);
  return band;
}

void GameWorld::InitWorld() {
  const GameDataHelp& tables = GameDataHelp::Instance();
  produceLines.clear();
  fetterLines.clear();
  lines.clear();
  for (int id = 1; id <= tables.LineCount(); ++id) {
    const Handle<ProduceLine> line =
        AddBand<ProduceLine>(tables.GetLineConfig(id).res, fmt::format("ProduceLine_{}", id));
    line->SetLineID(id);
    produceLines.push_back(line);
  }
  for (int id = 1; id <= tables.GetFetterLineMaxNum(); ++id) {
    const FetterLineConfig& cfg = tables.GetFetterLineConfig(id);
    const Handle<FetterLine> band = AddBand<FetterLine>(cfg.res, fmt::format("ProduceFetter_{}", id));
    std::vector<Handle<ProduceLine>> group;
    for (int line = cfg.initialLine; line <= cfg.topLine; ++line) {
      group.push_back(Line(line));
      Line(line)->SetFetterLine(band);
    }
    band->SetProduceLineData(std::move(group), id);
    fetterLines.push_back(band);
  }
  // Bands with an equal index keep the order in which they were added, so a produce line stays
  // above a fetter line.
  std::ranges::stable_sort(lines, {}, [](Handle<BaseLine> band) { return band->Index(); });
  StackBands();

  for (const Handle<BaseLine> band : lines) {
    band->Init();
    band->GetNode().SetActive(true);
  }
  curUnlockLevel = 0;
  if (battlefield) battlefield->Init();
  // The game was closed during a defeat. No line may start, and so no wave either, until the
  // player has revived.
  if (PlayerData::Instance().GetPlayerState() == -1) PlayerData::Instance().SetReviveLine(0);
  ShowCheckpointBar();
}

void GameWorld::StackBands() {
  if (lines.empty()) return;
  const Vec3 origin = lineNodes->Position();
  float top = origin.y;
  for (const Handle<BaseLine> band : lines) {
    // Each band hangs from the foot of the one above. From a top of 0, heights of 4 and 2 put the
    // middles at -2 and -5 and leave the foot at -6.
    band->GetNode().SetPosition({origin.x, top - band->Hight() / 2, origin.z});
    top -= band->Hight();
  }
  const BaseLine& first = *lines.front();
  const BaseLine& last = *lines.back();

  // The shaft's walls and its lift reach from the surface down to the foot of the last band.
  for (const Handle<SpriteRenderer> wall : {crust, lift}) {
    if (!wall) continue;
    Node& node = wall->GetNode();
    const Vec2 drawn = wall->DrawnSize();
    // The top is noted before the size changes, as the sprite is placed by its middle. With a top
    // of 1 and a last band at -5 that is 2 high, the height is 6 + 1 = 7 and the middle goes to
    // -2.5, which puts the foot at -6, level with the band's.
    const float crustTop = node.Position().y + drawn.y / 2;
    const float height = std::abs(last.GetNode().Position().y - crustTop) + last.Hight() / 2;
    wall->size = {drawn.x, height};
    const Vec3 at = node.Position();
    node.SetPosition({at.x, crustTop - height / 2, at.z});
  }
  if (bedrock) {
    const Vec3 at = bedrock->Position();
    bedrock->SetPosition({at.x, BottomEdge(last), at.z});
  }
  // Also sends the view back to the top of the stack.
  InputControl::Instance().SetRange(TopEdge(first), BottomEdge(last));
}

void GameWorld::ShowCheckpointBar() {
  UIManager::Instance().Show("PassPanel", kCheckpointBarLayer, false, true, false);
}

// ---- The run

void GameWorld::OnGameStart() {
  isInit = true;
  OnBegin();
  AnnounceHP();
}

void GameWorld::OnBegin() {
  MagicProperty::Instance().Begin();
  // StartDueLines offers the next line only when it starts one, so with none allowed the first has
  // to be put on offer here.
  if (LinesAllowed() == 0 && !produceLines.empty()) produceLines.front()->WaitLock();
  StoryManager::Instance().CheckStory();
  GuideManager::Instance().CheckGuide();
  if (battlefield) battlefield->Play();
}

void GameWorld::AnnounceHP() const {
  if (!battlefield) return;
  SendMsg(MsgType::HpChange, {battlefield->HP(), battlefield->MaxHP()});
}

void GameWorld::OnUpdate() {
  MagicProperty::Instance().Run();
  // Runs before the check for the fall, so lines that become due in the frame of a defeat are
  // started and then stopped with the rest.
  StartDueLines();
  // By the fall and not by the hit points, which the heal of this very frame may already have raised.
  if (battlefield && battlefield->HasFallen() && PlayerData::Instance().GetPlayerState() == 0) {
    // Recorded before the sequence starts, so that the state has already left 0 when the next
    // frame tests it.
    RecordDefeat();
    deathSequence = StartSequence(DeathSequence());
  }
}

void GameWorld::StartDueLines() {
  const int t = LinesAllowed();
  for (int i = curUnlockLevel; i < t && i < LineCount(); ++i) {
    produceLines[static_cast<std::size_t>(i)]->Run();
    curUnlockLevel = i + 1;
    if (i + 1 == t && t < LineCount()) produceLines[static_cast<std::size_t>(t)]->WaitLock();
    // Only the first line starts the waves, so opening deeper lines does not send the checkpoint
    // back to its first group.
    if (i == 0) CreatureManager::Instance().Play();
  }
}

void GameWorld::PlayerUpgrade() {
  const PlayerData& save = PlayerData::Instance();
  if (save.GetPlayerState() != 0) return;
  const int id = save.GetHighestUnlockLevel() + 1;
  if (id > LineCount()) {
    LogError("Line MAX");
    return;
  }
  const ProduceLineCfg* cfg = ConfigMgr::Instance().GetConfig<ProduceLineCfg>(id);
  // Compares for equality, so the view moves at the one level that makes the next line available
  // and not again at later levels. The line itself is not unlocked here.
  if (cfg && save.GetPlayerLevel() == cfg->unlockLV) ToLine(id);
}

void GameWorld::OnTaskEvent(MsgType, const Args& args) {
  // The sender may leave the count out, as CreatureManager does for a passed level; it then counts
  // as 1.
  const int count = args.Count() > 1 ? args.Get<int>(1) : 1;
  TaskManager::Instance().AddTaskData(args.Get<TaskType>(0), count);
}

// ---- What the others ask of the world

double GameWorld::GetLinesGoldOutput() const {
  double output = 0;
  for (const Handle<ProduceLine> line : produceLines) {
    if (line->CurState() == ProduceLine::State::Run) output += line->GetLineOutput();
  }
  return output;
}

void GameWorld::GetLinesDiamodOutput(int& output, int& collect) const {
  // Both are zeroed first, so whatever the caller had in them does not count.
  output = 0;
  collect = 0;
  for (const Handle<FetterLine> band : fetterLines) {
    output += band->GetDiamodoOutPut();
    collect += band->GetCollectDiamod();
  }
}

bool GameWorld::ToLine(int lineID) {
  // An id outside 1 to LineCount makes Line throw.
  InputControl::Instance().ToLine(TopEdge(*Line(lineID)));
  return true;
}

bool GameWorld::ToLineNoWait(int lineID) {
  InputControl::Instance().ToLineNoWait(TopEdge(*Line(lineID)));
  return true;
}

float GameWorld::GetUnlockLineLength() const {
  if (produceLines.empty()) return 0;
  const int a = std::min(PlayerData::Instance().GetHighestUnlockLevel(), LineCount() - 1);
  return BottomEdge(*produceLines[static_cast<std::size_t>(a)]) - TopEdge(*produceLines.front());
}

void GameWorld::Clear() { Preferences::DeleteAll(); }

void GameWorld::OnApplicationPause(bool paused) {
  // The system may end a paused app without further notice, so the save is written on entering the
  // pause and not on leaving it.
  if (paused) SaveAll();
}

void GameWorld::SaveAll() {
  HeroDataManager::Instance().Save();
  // Without a castle or its buff control the heroes and the player's data are still written.
  if (battlefield && battlefield->BuffControl()) battlefield->BuffControl()->SerializeBuff();
  PlayerData::Instance().SaveAllData();
}

}  // namespace orehold
