/*
 * Turns the steps written in configuration into named parameter sets, and a step's name into an
 * object that can carry it out. Cfg converts the written list once and keeps the result.
 * CreateAction looks the name up in a table of makers, which hand back the spent step reset if its
 * kind fits and build a new one otherwise. Neither fills in parameters: a created step still needs
 * its Init.
 */
#include "economy/miners/ActionConfig.h"

#include <fmt/core.h>

#include <stdexcept>
#include <typeinfo>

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
      // Names must differ within one step only. Two steps may each have a target, and the same
      // kind of step may occur twice.
      if (!parameters.emplace(parameter.name, parameter.value).second) {
        throw std::invalid_argument(fmt::format("{} 的参数 {} 重复", info.activeName, parameter.name));
      }
    }
    steps.emplace_back(info.activeName, std::move(parameters));
  }
  // Stored only when the whole list has been read, so a throw keeps nothing half built and the
  // next call starts over.
  return cfg.emplace(std::move(steps));
}

namespace {

template <class Kind>
std::unique_ptr<BaseAction> Make(std::unique_ptr<BaseAction>& spent) {
  if (!spent) return std::make_unique<Kind>();
  const BaseAction& held = *spent;
  // The exact kind is compared. A spent WorkingWithEffect isn't reused for Working, though it
  // derives from it, since only the base part would be reset.
  if (typeid(held) != typeid(Kind)) return std::make_unique<Kind>();
  // Copied over from a new one rather than built afresh, so that its names and lists keep their storage.
  const Kind fresh;
  static_cast<Kind&>(*spent) = fresh;
  return std::move(spent);
}

}  // namespace

std::unique_ptr<BaseAction> ActionConfig::CreateAction(std::string_view activeName, std::unique_ptr<BaseAction> spent) {
  using Maker = std::unique_ptr<BaseAction> (*)(std::unique_ptr<BaseAction>&);
  static const std::pair<std::string_view, Maker> kinds[] = {
      {"SetPosition", &Make<SetPosition>},
      {"PlayAnimation", &Make<PlayAnimation>},
      {"FlyBread", &Make<FlyBread>},
      {"Working", &Make<Working>},
      {"WorkingWithEffect", &Make<WorkingWithEffect>},
      {"Digging", &Make<Digging>},
      {"Jump", &Make<Jump>},
      {"MoveToTarget", &Make<MoveToTarget>},
      {"MinerMoveToTarget", &Make<MinerMoveToTarget>},
      {"MinerRandomMoveToTarget", &Make<MinerRandomMoveToTarget>},
      {"EventAction", &Make<EventAction>},
      {"WaitAction", &Make<WaitAction>},
      {"QueueMoveToTarget", &Make<QueueMoveToTarget>},
  };
  for (const auto& [name, make] : kinds) {
    if (name == activeName) return make(spent);
  }
  throw std::invalid_argument(fmt::format("{} 不存在！", activeName));
}

}  // namespace orehold
