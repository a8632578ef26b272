/*
 * Gives the asset type a loader that reads the whole file at the path plus ".bin", or returns null
 * when no bytes come back.
 */
#include "data/config/ConfigData.h"

#include "engine/resources/Resources.h"

namespace orehold {

OREHOLD_TYPE(ConfigData, Asset);

void ConfigData::Describe(TypeBuilder<ConfigData>& type) {
  type.Loader([](std::string_view path) -> std::unique_ptr<Object> {
    std::optional<std::string> bytes = Resources::ReadFile(std::string(path) + ".bin");
    if (!bytes) return nullptr;
    auto table = std::make_unique<ConfigData>();
    table->Datas = std::move(*bytes);
    return table;
  });
}

}  // namespace orehold
