// The least of a fetter band that the world needs to stack it; the band's own code takes its place.
#include "economy/lines/FetterLine.h"

#include "economy/lines/ProduceLine.h"

namespace orehold {

OREHOLD_TYPE(FetterLine, BaseLine);

void FetterLine::Describe(TypeBuilder<FetterLine>& type) { type.Field("hight", &FetterLine::hight); }

void FetterLine::SetProduceLineData(std::vector<Handle<ProduceLine>> lines, int id) {
  fetterID = id;
  index = lines.empty() ? id * 10 + 1 : lines.back()->LineID() * 10 + 1;
  group = std::move(lines);
}

void FetterLine::Init() {}
void FetterLine::OnRevive() {}
int FetterLine::GetDiamodoOutPut() const { return 0; }
int FetterLine::GetCollectDiamod() const { return 0; }
void FetterLine::OnEnable() {}
void FetterLine::OnDisable() {}
void FetterLine::Update() {}

}  // namespace orehold
