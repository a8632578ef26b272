/*
 * Fills config records from parsed rows and keeps them in a map by key, from which Find hands out
 * shared pointers. A record must be parsed before Register, which reads its key.
 */
#include "data/textconfig/BaseConfig.h"

#include <algorithm>

#include "engine/core/EngineLog.h"

namespace orehold::Config {

OREHOLD_TYPE(BaseConfig, void);

void BaseConfig::Describe(TypeBuilder<BaseConfig>& type) {
  type.Field("id", &BaseConfig::id).Field("name", &BaseConfig::name);
}

void BaseConfig::OnParse(const StringMap& map) {
  QvExtension::ObjectExtension::SetValue(Reflected(*this), map);
  if (Key().empty()) LogError("[" + Type().name + "]类配置id不能为null");
}

namespace detail {

void Register(std::map<std::string, std::shared_ptr<BaseConfig>, std::less<>>& dataMap, BaseConfig& record,
              const StringMap& map) {
  const bool namesId = std::ranges::any_of(map, [](const StringMap::Entry& entry) {
    return entry.first.size() == 2 && std::tolower(entry.first[0]) == 'i' && std::tolower(entry.first[1]) == 'd';
  });
  // An empty key is refused only if the row has no id column, in any letter case. A row that has
  // the column but leaves the key blank is registered under the empty key.
  if (record.Key().empty() && !namesId) {
    throw std::invalid_argument("a record of " + record.Type().name + " without an id cannot be registered");
  }
  if (dataMap.contains(record.Key())) {
    LogWarning("配置表" + record.Type().name + "中发现重复key:" + record.Key() + ",已经被新的value覆盖");
  }
  // The record must already be owned by a shared_ptr, or shared_from_this throws. An earlier
  // record with the same key is replaced.
  dataMap.insert_or_assign(record.Key(), record.shared_from_this());
}

std::shared_ptr<BaseConfig> Find(const std::map<std::string, std::shared_ptr<BaseConfig>, std::less<>>& dataMap,
                                 const std::string& id, const TypeInfo& type) {
  if (const auto found = dataMap.find(id); found != dataMap.end()) return found->second;
  // A miss on "0" is not logged; the result is null either way.
  if (id != "0") LogWarning("id = " + id + " 不存在" + type.name);
  return nullptr;
}

}  // namespace detail
}  // namespace orehold::Config
