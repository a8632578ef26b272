#pragma once

#include <unordered_map>

#include "data/config/BaseConfig.h"

namespace orehold {

/// The records of one class, by id and in the order of their data.
class ConfigTable {
 public:
  /// Reads the class's table. When that throws, the records that were read whole before it are kept.
  void Load(const RecordType& type);
  /// The same from bytes at hand.
  void Read(const RecordType& type, std::string_view data);

  /// Null when there is no such id.
  const BaseConfig* Find(int id) const;
  const std::vector<const BaseConfig*>& All() const { return inOrder; }
  /// The records with this `sub_id`.
  std::vector<const BaseConfig*> Group(int key) const;

 private:
  std::unordered_map<int, std::unique_ptr<BaseConfig>> byId;
  std::vector<const BaseConfig*> inOrder;
};

}  // namespace orehold
