#include "foundation/effects/EffectHelp.h"

#include "engine/core/Time.h"
#include "foundation/pools/ResourcesBuilder.h"

namespace orehold {

OREHOLD_TYPE(EffectHelp, Component);

Handle<Node> EffectHelp::PlayEffect(std::string_view path, Vec3 pos, Quat rotation, float life, Handle<Node> parent) {
  const Handle<Node> effect = ResourcesBuilder::Instance().GetGameObject(path);
  if (!effect) return {};
  if (parent) {
    effect->SetParent(parent);
    effect->SetLocalScale(Vec3(1));
  }
  effect->SetPosition(pos);
  effect->SetRotation(rotation);
  effect->SetActive(true);
  effects.push_back({Time::Now() + life, effect});
  return effect;
}

Handle<Node> EffectHelp::PlayEffect(std::string_view path, Vec3 pos, float life) {
  return PlayEffect(path, pos, Quat(), life);
}

Handle<Node> EffectHelp::PlayEffect(std::string_view path, Handle<Node> parent, float life) {
  return PlayEffect(path, parent->Position(), parent, life);
}

Handle<Node> EffectHelp::PlayEffect(std::string_view path, Vec3 pos, Handle<Node> parent, float life) {
  return PlayEffect(path, pos, parent->Rotation(), life, parent);
}

Handle<Node> EffectHelp::PlayEffect(std::string_view path, Vec3 pos, Vec3 forward, float life, Handle<Node> parent) {
  return PlayEffect(path, pos, AngleAxis(glm::degrees(std::atan2(forward.y, forward.x)), kForward), life, parent);
}

void EffectHelp::Recycle(Handle<Node> effect) {
  const auto found = std::ranges::find(effects, effect.Id(), [](const EffectInfo& info) { return info.effect.Id(); });
  if (found == effects.end()) return;
  effects.erase(found);
  ResourcesBuilder::Instance().Recycle(effect);
}

void EffectHelp::LateUpdate() {
  const float now = Time::Now();
  // By index, because an effect that goes may play another.
  for (std::size_t i = 0; i < effects.size();) {
    if (now < effects[i].recycleTime) {
      ++i;
    } else {
      Recycle(effects[i].effect);
    }
  }
}

}  // namespace orehold
