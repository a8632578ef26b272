#pragma once

#include "engine/resources/Asset.h"

namespace orehold {

/// The bytes of one packed table.
class ConfigData : public Asset {
 public:
  static void Describe(TypeBuilder<ConfigData>& type);

  std::string Datas;
};

}  // namespace orehold
