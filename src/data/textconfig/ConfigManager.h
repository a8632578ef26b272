#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/textconfig/BaseConfig.h"
#include "foundation/singletons/Singleton.h"

namespace orehold::Config {

/// Reads record texts: JSON, an object whose "class_name" names the record class and whose "dataMaps" lists the
/// records; or XML, whose root holds one element a record, named for its class, with the fields as attributes.
///
/// A text that does not parse, a member that is no string and a value that does not convert throw, and end the load.
class ConfigManager : public Singleton<ConfigManager> {
 public:
  /// The entry of a map that names its record's class.
  static constexpr std::string_view classKey = "classKey";

  /// Reads and registers every text in the folder `path`.
  void Load();
  /// The records of one JSON text, or none when there is no such text. A map that names no class gives a null.
  template <std::derived_from<BaseConfig> T>
  std::optional<std::vector<std::shared_ptr<T>>> Load(std::string_view file);
  template <std::derived_from<BaseConfig> T>
  std::optional<std::vector<std::shared_ptr<T>>> LoadResourceConfig(std::string_view file) {
    return Load<T>("Configs/" + std::string(file));
  }
  template <std::derived_from<BaseConfig> T>
  std::optional<std::vector<std::shared_ptr<T>>> LoadResourceLevelCollider(std::string_view file) {
    return Load<T>("Configs/LevelColliderConfigs/" + std::string(file));
  }

  /// Registers the records of a JSON text.
  static void ParseToInstances(const std::string& text);
  template <std::derived_from<BaseConfig> T>
  static std::vector<std::shared_ptr<T>> ParseToInstances(const std::string& text);
  /// 0 for XML, anything else for JSON.
  static std::vector<StringMap> ParseData2Maps(const std::string& text, int fileType);
  static std::vector<StringMap> ParseJson2Maps(const std::string& text);
  static std::vector<StringMap> ParseXml2Map(const std::string& text);
  /// Null when no record class has the name that the map gives.
  static std::shared_ptr<BaseConfig> ParseToInstance(const StringMap& map);
  /// Throws when the class that the map names is no T.
  template <std::derived_from<BaseConfig> T>
  static std::shared_ptr<T> ParseToInstance(const StringMap& map);

  std::string path = "Config/Json/Config";
  std::vector<std::string> files;

 private:
  /// The text of a resource, with or without an ending; none when there is none.
  static std::optional<std::string> ReadText(std::string_view file);
};

template <std::derived_from<BaseConfig> T>
std::optional<std::vector<std::shared_ptr<T>>> ConfigManager::Load(std::string_view file) {
  const std::optional<std::string> text = ReadText(file);
  if (!text) {
    LogError("没有读取到文件:" + std::string(file));
    return std::nullopt;
  }
  return ParseToInstances<T>(*text);
}

template <std::derived_from<BaseConfig> T>
std::vector<std::shared_ptr<T>> ConfigManager::ParseToInstances(const std::string& text) {
  std::vector<std::shared_ptr<T>> records;
  for (const StringMap& map : ParseData2Maps(text, 1)) records.push_back(ParseToInstance<T>(map));
  return records;
}

template <std::derived_from<BaseConfig> T>
std::shared_ptr<T> ConfigManager::ParseToInstance(const StringMap& map) {
  const std::shared_ptr<BaseConfig> record = ParseToInstance(map);
  if (!record) return nullptr;
  auto typed = std::dynamic_pointer_cast<T>(record);
  if (!typed) throw std::invalid_argument(record->Type().name + " is no " + TypeOf<T>().name);
  return typed;
}

}  // namespace orehold::Config
