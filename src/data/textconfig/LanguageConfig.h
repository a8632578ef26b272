#pragma once

#include "data/textconfig/BaseArchive.h"

namespace orehold::Config {

/// Texts by id, kept as an archive.
class LanguageConfig : public BaseArchiveOf<LanguageConfig> {
 public:
  struct KeyValue {
    static void Describe(TypeBuilder<KeyValue>& type);

    std::string id;
    std::string value;
  };

  static void Describe(TypeBuilder<LanguageConfig>& type);

  /// "null" for an id that no entry has, which is warned about.
  std::string GetTextById(std::string_view id) const;

  std::string class_name;
  std::vector<KeyValue> dataMaps;
};

}  // namespace orehold::Config
