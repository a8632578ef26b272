#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/types/TypeBuilder.h"
#include "foundation/collections/StringExtension.h"

namespace orehold::Config {

using QvExtension::StringMap;

/// A record described in a JSON or XML text, made by class name and filled field by field from the texts. Records are
/// shared: the manager hands each out and its class keeps it by key.
class BaseConfig : public Object, public std::enable_shared_from_this<BaseConfig> {
 public:
  static void Describe(TypeBuilder<BaseConfig>& type);

  virtual const std::string& Key() const { return id; }
  virtual void OnParseAfter() {}
  /// Fills the fields that the map names, in any letter case; the others are passed over.
  virtual void OnParse(const StringMap& map);
  void Parse2Map(const StringMap& map) {
    OnParse(map);
    OnParseAfter();
  }

  std::string id;
  std::string name;
};

/// The base of a record class, which keeps every record of that class by key. The last record of a key wins.
template <class T>
class BaseConfigOf : public BaseConfig {
 public:
  static std::shared_ptr<T> Get(const std::string& id) { return std::dynamic_pointer_cast<T>(GetBase(id)); }
  /// Warns about a missing key other than "0".
  static std::shared_ptr<BaseConfig> GetBase(const std::string& id);
  static void ClearMap() { DataMap().clear(); }

  void OnParse(const StringMap& map) override;

 private:
  struct Records {
    std::map<std::string, std::shared_ptr<BaseConfig>, std::less<>> dataMap;
  };
  static auto& DataMap() { return Service<Records>().dataMap; }
};

namespace detail {

/// Registers a parsed record, or throws when its map names no id at all.
void Register(std::map<std::string, std::shared_ptr<BaseConfig>, std::less<>>& dataMap, BaseConfig& record,
              const StringMap& map);
std::shared_ptr<BaseConfig> Find(const std::map<std::string, std::shared_ptr<BaseConfig>, std::less<>>& dataMap,
                                 const std::string& id, const TypeInfo& type);

}  // namespace detail

template <class T>
std::shared_ptr<BaseConfig> BaseConfigOf<T>::GetBase(const std::string& id) {
  return detail::Find(DataMap(), id, TypeOf<T>());
}

template <class T>
void BaseConfigOf<T>::OnParse(const StringMap& map) {
  BaseConfig::OnParse(map);
  detail::Register(DataMap(), *this, map);
}

}  // namespace orehold::Config
