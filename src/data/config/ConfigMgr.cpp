#include "data/config/ConfigMgr.h"

#include <fmt/core.h>

namespace orehold {

const ConfigTable& ConfigMgr::LoadConfig(const RecordType& type) {
  // Entered before it is read, so that neither a failure nor a link back into it starts a second load.
  const auto [entry, isNew] = m_allConfig.try_emplace(&type);
  ConfigTable& table = entry->second;
  if (isNew) table.Load(type);
  return table;
}

const BaseConfig& ConfigMgr::Require(const RecordType& type, int id) {
  const BaseConfig* record = LoadConfig(type).Find(id);
  if (!record) throw std::out_of_range(fmt::format("{} has no id {}", type.name, id));
  return *record;
}

}  // namespace orehold
