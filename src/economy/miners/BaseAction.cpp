/*
 * Keeps the completion state and count that the steps share, and helps their Init read keys and
 * split name lists.
 */
#include "economy/miners/BaseAction.h"

#include <fmt/core.h>

#include <algorithm>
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
  // With loop at 2, the third completion spends the step. Testing for above 0 first keeps a
  // negative loop out of the unsigned cast.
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

void BaseAction::Split(const std::string& names, std::vector<std::string>& pieces) {
  pieces.resize(static_cast<std::size_t>(std::ranges::count(names, '#')) + 1);
  std::size_t start = 0;
  for (std::string& piece : pieces) {
    const std::size_t mark = names.find('#', start);
    // In the last piece mark is npos, and assign stops at the string's end: "a#b" gives "a" and
    // "b".
    piece.assign(names, start, mark - start);
    start = mark + 1;
  }
}

}  // namespace orehold
