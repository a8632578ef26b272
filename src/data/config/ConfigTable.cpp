/*
 * Builds a table's records from its asset and looks them up by id or by group. The map owns the
 * records and the list keeps the order of the data, pointing at the same objects.
 */
#include "data/config/ConfigTable.h"

#include <fmt/core.h>

#include "data/config/ConfigData.h"
#include "data/config/TableEncoding.h"
#include "engine/resources/Resources.h"
#include "foundation/log/Log.h"

namespace orehold {

void ConfigTable::Load(const RecordType& type) {
  if (!type.info) {
    Log::Error(fmt::format("加载配置失败:ExtensionX.{}", type.name));
    return;
  }
  const Handle<ConfigData> asset = Resources::Load<ConfigData>(type.info->Path);
  if (!asset) throw ContentError(fmt::format("{}: there is no such table", type.info->Path));
  try {
    Read(type, asset->Datas);
  } catch (const std::out_of_range& error) {
    // Adds the table's path to the message, since a failed read further down doesn't know which
    // table it was in.
    throw std::out_of_range(fmt::format("{}: {}", type.info->Path, error.what()));
  }
}

void ConfigTable::Read(const RecordType& type, std::string_view data) {
  int index = 0;
  for (int left = ReadIntU(data, index); left > 0; --left) {
    std::unique_ptr<BaseConfig> record = type.create();
    record->Serialize(data, index);
    // The first row with an id wins. The duplicate has to be read whole before it is dropped, or
    // the next row would start at the wrong byte.
    if (Find(record->id)) {
      Log::Error("存在重复配置:" + record->ToString());
      continue;
    }
    inOrder.push_back(record.get());
    byId.emplace(inOrder.back()->id, std::move(record));
  }
}

const BaseConfig* ConfigTable::Find(int id) const {
  const auto found = byId.find(id);
  return found == byId.end() ? nullptr : found->second.get();
}

std::vector<const BaseConfig*> ConfigTable::Group(int key) const {
  std::vector<const BaseConfig*> group;
  std::ranges::copy_if(inOrder, std::back_inserter(group), [key](const BaseConfig* row) { return row->sub_id == key; });
  return group;
}

}  // namespace orehold
