#include "economy/miners/ActionConfig.h"

#include <fmt/core.h>

#include <functional>
#include <stdexcept>

#include "economy/miners/Actions.h"

namespace orehold {

void UniteField::Describe(TypeBuilder<UniteField>& type) {
  type.Field("transform", &UniteField::transform)
      .Field("floatVal", &UniteField::floatVal)
      .Field("stringValue", &UniteField::stringValue)
      .Field("intVal", &UniteField::intVal);
}

void ActionConfig::Parameter::Describe(TypeBuilder<Parameter>& type) {
  type.Field("name", &Parameter::name).Field("value", &Parameter::value);
}

void ActionConfig::ActionInfo::Describe(TypeBuilder<ActionInfo>& type) {
  type.Field("activeName", &ActionInfo::activeName).Field("parameters", &ActionInfo::parameters);
}

void ActionConfig::Describe(TypeBuilder<ActionConfig>& type) { type.Field("list", &ActionConfig::list); }

const ActionConfig::Steps& ActionConfig::Cfg() {
  if (cfg) return *cfg;
  Steps steps;
  for (const ActionInfo& info : list) {
    Parameters parameters;
    for (const Parameter& parameter : info.parameters) {
      if (!parameters.emplace(parameter.name, parameter.value).second) {
        throw std::invalid_argument(fmt::format("{} 的参数 {} 重复", info.activeName, parameter.name));
      }
    }
    steps.emplace_back(info.activeName, std::move(parameters));
  }
  return cfg.emplace(std::move(steps));
}

std::unique_ptr<BaseAction> ActionConfig::CreateAction(std::string_view activeName) {
  using Maker = std::function<std::unique_ptr<BaseAction>()>;
  static const std::pair<std::string_view, Maker> kinds[] = {
      {"SetPosition", [] { return std::make_unique<SetPosition>(); }},
      {"PlayAnimation", [] { return std::make_unique<PlayAnimation>(); }},
      {"FlyBread", [] { return std::make_unique<FlyBread>(); }},
      {"Working", [] { return std::make_unique<Working>(); }},
      {"WorkingWithEffect", [] { return std::make_unique<WorkingWithEffect>(); }},
      {"Digging", [] { return std::make_unique<Digging>(); }},
      {"Jump", [] { return std::make_unique<Jump>(); }},
      {"MoveToTarget", [] { return std::make_unique<MoveToTarget>(); }},
      {"MinerMoveToTarget", [] { return std::make_unique<MinerMoveToTarget>(); }},
      {"MinerRandomMoveToTarget", [] { return std::make_unique<MinerRandomMoveToTarget>(); }},
      {"EventAction", [] { return std::make_unique<EventAction>(); }},
      {"WaitAction", [] { return std::make_unique<WaitAction>(); }},
      {"QueueMoveToTarget", [] { return std::make_unique<QueueMoveToTarget>(); }},
  };
  for (const auto& [name, make] : kinds) {
    if (name == activeName) return make();
  }
  throw std::invalid_argument(fmt::format("{} 不存在！", activeName));
}

}  // namespace orehold
