// The least of a shaft that the world needs to stack and drive it; the shaft's own code takes its place.
#include "economy/lines/ProduceLine.h"

#include "economy/lines/FetterLine.h"
#include "engine/drawing/SpriteRenderer.h"

namespace orehold {

OREHOLD_TYPE(BaseLine, Component);
OREHOLD_TYPE(ProduceLine, BaseLine);

void ProduceLine::Describe(TypeBuilder<ProduceLine>& type) {
  type.Field("background", &ProduceLine::background).Field("lineID", &ProduceLine::lineID);
}

void ProduceLine::SetLineID(int id) {
  lineID = id;
  index = id * 10;
}

void ProduceLine::Init() {}
float ProduceLine::Hight() const { return background ? background->DrawnSize().y : 3.6f; }
void ProduceLine::Run() { curState = State::Run; }
void ProduceLine::WaitLock() {
  if (curState != State::Run) curState = State::Unlock;
}
void ProduceLine::Dead() { curState = State::Stop; }
void ProduceLine::Reborn() { curState = State::Stop; }
double ProduceLine::GetLineOutput() const { return 0; }
void ProduceLine::OnEnable() {}
void ProduceLine::OnDisable() {}
void ProduceLine::Update() {}

}  // namespace orehold
