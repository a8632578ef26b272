#include "foundation/effects/EffectBase.h"

#include "engine/core/Time.h"

namespace orehold {

OREHOLD_TYPE(EffectBase, Component);
OREHOLD_ENUM(EffectBase::ComplateTask, Destory, Disable, Restart, None);

void EffectBase::Describe(TypeBuilder<EffectBase>& type) {
  type.Field("duration", &EffectBase::duration)
      .Field("delayed", &EffectBase::delayed)
      .Field("complateTask", &EffectBase::complateTask);
}

void EffectBase::Rewind() {
  lastTime = executeTime = 0;
  entered = isComplate = false;
}

void EffectBase::OnDisable() {
  if (entered && !isComplate) OnExit();
}

void EffectBase::Update() {
  if (isComplate) return;
  if (delayed <= lastTime) {
    if (!std::exchange(entered, true)) OnEnter();
    OnStay(executeTime);
    if (executeTime >= duration) return Complete();
    executeTime = std::min(executeTime + Time::Delta(), duration);
  }
  lastTime += Time::Delta();
}

void EffectBase::Complete() {
  isComplate = true;
  OnExit();
  switch (complateTask) {
    case ComplateTask::Destory:
      return Destroy(GetNode());
    case ComplateTask::Disable:
      return SetEnabled(false);
    case ComplateTask::Restart:
      return Rewind();
    case ComplateTask::None:
      return;
  }
}

}  // namespace orehold
