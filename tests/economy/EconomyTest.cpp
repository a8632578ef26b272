/*
 * Sets up a mine of shafts with their band for the economy tests. BuildMine places and links the
 * shafts, Open then unlocks and runs them, and LookAt and LookAway move the camera relative to
 * them. Open uses the lines that BuildMine stored, so BuildMine must come first.
 */
#include "EconomyTest.h"

#include "economy/modifiers/MagicProperty.h"

namespace orehold {
namespace {

/// The height of a shaft, for the camera.
constexpr float kLineStep = 2.7f;

}  // namespace

EconomyTest::EconomyTest() {
  host.screenSize = {540, 960};
  camera = Spawn("{at: [0, 0, -10], Camera: {orthographicSize: 1.6}}");
}

void EconomyTest::BuildMine(int count, const std::string& firstLine) {
  std::vector<Handle<ProduceLine>> group;
  float top = 0;
  for (int id = 1; id <= count; ++id) {
    const Handle<ProduceLine> line =
        Build(id == 1 ? firstLine : "Prefabs/Lines/" + std::to_string(id))->GetComponent<ProduceLine>();
    // Positions are centres, so a shaft sits half its height below the running top edge. With
    // heights of 2.7 the first two are at -1.35 and -4.05.
    line->GetNode().SetPosition({0, top - line->Hight() / 2, 0});
    top -= line->Hight();
    group.push_back(line);
  }
  band = Build("Prefabs/Fetters/1")->GetComponent<FetterLine>();
  band->GetNode().SetPosition({0, top - band->Hight() / 2, 0});
  band->SetProduceLineData(group, 1);
  // Runs after the band exists and knows its group, and sets id and band before Init, so that Init
  // can use both.
  for (int id = 1; id <= count; ++id) {
    group[static_cast<std::size_t>(id - 1)]->SetLineID(id);
    group[static_cast<std::size_t>(id - 1)]->SetFetterLine(band);
    group[static_cast<std::size_t>(id - 1)]->Init();
  }
  band->Init();
  lines = group;
  Step();
}

void EconomyTest::Open(int highest) {
  Player().SetHighestUnlockLevel(highest, true);
  for (int id = 1; id <= highest; ++id) Line(id)->Run();
  MagicProperty::Instance().Run();
}

int& EconomyTest::Count(MsgType type) {
  // The first call registers the observer and starts at 0, so it must come before the messages to
  // be counted. Later calls return the same counter.
  if (!sent.contains(type)) {
    sent[type] = 0;
    MsgCenter::Instance().RegisterObserver(type, [this, type](MsgType, const Args&) { ++sent[type]; });
  }
  return sent[type];
}

void EconomyTest::LookAt(int lineID) { camera->SetPosition({1, -kLineStep * static_cast<float>(lineID - 1), -10}); }

void EconomyTest::LookAway() { camera->SetPosition({0, 100, -10}); }

}  // namespace orehold
