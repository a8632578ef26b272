#include "engine/drawing/Stage.h"

#include "engine/core/Runtime.h"

namespace orehold {

Stage::Stage() { Runtime::Current().On(Phase::Visibility).Add(Bind(this, &Stage::AnnounceCull)); }

void Stage::Add(Renderer& renderer) {
  renderer.stageIndex = renderers.size();
  renderers.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer) {
  const std::size_t index = renderer.stageIndex;
  if (index >= renderers.size() || renderers[index] != &renderer) return;
  renderers[index] = renderers.back();
  renderers[index]->stageIndex = index;
  renderers.pop_back();
}

void Stage::AnnounceCull() {
  // A listener may switch cameras on and off.
  announced.assign(cameras.begin(), cameras.end());
  for (const Handle<Camera> camera : announced) beforeCull(camera);
}

}  // namespace orehold
