/*
 * Starts an engine for each test on a headless host whose folders are set beforehand, steps frames
 * through that host, and checks the log for errors when the test ends.
 */
#include "support/EngineTest.h"

#include "support/Errors.h"

namespace orehold {

EngineTest::EngineTest() {
  host.dataFolder = dataFolder.Path();
  host.contentFolders = {FixtureFolder(), BuildFolder() + "/content"};
  runtime.emplace(host);
}

EngineTest::~EngineTest() {
  // The runtime goes first, so that errors logged while it shuts down are still caught below.
  runtime.reset();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) host.StepFrame();
}

void EngineTest::RunFor(double seconds) {
  Step(static_cast<int>(std::lround(seconds * HeadlessHost::kFramesPerSecond)));
}

void EngineTest::Restart(RuntimeOptions options) { runtime.emplace(host, std::move(options)); }

void EngineTest::Provide(const std::string& path, std::string yaml) {
  Resources::Provide(path + ".yaml", std::move(yaml));
}

Handle<Node> EngineTest::Spawn(std::string yaml, Handle<Node> parent) {
  // The running number gives each spawned document a path of its own.
  const std::string path = "Spawned" + std::to_string(++spawned);
  Provide(path, std::move(yaml));
  return Instantiate(Resources::LoadTemplate(path), parent);
}

std::vector<std::string> EngineTest::TakeErrors() { return ErrorsIn(host.TakeLog()); }

}  // namespace orehold
