#pragma once

#include "data/config/ConfigTable.h"
#include "data/config/Rows.h"
#include "foundation/singletons/Singleton.h"

namespace orehold {

/// Loads each table at its first use and keeps its records for the run. A table that is missing or damaged throws at
/// that use, and is never read again.
class ConfigMgr : public Singleton<ConfigMgr> {
 public:
  /// Null when the table has no such id.
  template <class T>
  const T* GetConfig(int id) {
    return static_cast<const T*>(LoadConfig(kRecordType<T>).Find(id));
  }
  /// For an id that must be there: throws std::out_of_range when it is not.
  template <class T>
  const T& RequireConfig(int id) {
    return static_cast<const T&>(Require(kRecordType<T>, id));
  }
  template <class T>
  Rows<T> GetAllConfig() {
    return Rows<T>(LoadConfig(kRecordType<T>).All());
  }
  template <class T>
  int GetConfigSize() {
    return static_cast<int>(LoadConfig(kRecordType<T>).All().size());
  }

  /// The first record with this `sub_id`, or null.
  template <class T>
  const T* FindConfig(int fieldValue) {
    return FindConfigArray<T>(fieldValue).RowOrNull(1);
  }
  template <class T>
  Rows<T> FindConfigArray(int fieldValue) {
    return Rows<T>(LoadConfig(kRecordType<T>).Group(fieldValue));
  }

  /// A fresh copy of a table. Its links still lead to the shared records.
  template <class T>
  ConfigTable LoadConfigNoCache() {
    ConfigTable table;
    table.Load(kRecordType<T>);
    return table;
  }

  const ConfigTable& LoadConfig(const RecordType& type);

 private:
  const BaseConfig& Require(const RecordType& type, int id);

  std::unordered_map<const RecordType*, ConfigTable> m_allConfig;
};

}  // namespace orehold
