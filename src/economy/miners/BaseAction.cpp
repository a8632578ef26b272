#include "economy/miners/BaseAction.h"

#include <fmt/core.h>

#include <stdexcept>

namespace orehold {

void BaseAction::Init(Miner& owner, const ActionConfig::Parameters& /*cfg*/) {
  miner = &owner;
  isComplate = false;
  isDead = false;
  cur = 0;
}

void BaseAction::Complate() {
  isComplate = true;
  ++cur;
  if (loop > 0 && cur > static_cast<unsigned>(loop)) isDead = true;
}

const UniteField& BaseAction::Key(const ActionConfig::Parameters& cfg, std::string_view name) {
  if (const UniteField* field = OptionalKey(cfg, name)) return *field;
  throw std::invalid_argument(fmt::format("缺少参数 {}", name));
}

const UniteField* BaseAction::OptionalKey(const ActionConfig::Parameters& cfg, std::string_view name) {
  const auto found = cfg.find(name);
  return found == cfg.end() ? nullptr : &found->second;
}

std::vector<std::string> BaseAction::Split(const std::string& names) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t mark = names.find('#', start);
    pieces.push_back(names.substr(start, mark - start));
    if (mark == std::string::npos) return pieces;
    start = mark + 1;
  }
}

}  // namespace orehold
