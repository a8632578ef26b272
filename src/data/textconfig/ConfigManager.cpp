/*
 * Turns JSON or XML record texts into string maps, and each map into a live record. The class name
 * travels in the map under classKey; ParseToInstance makes the object by that name and Parse2Map
 * fills it. Records built on BaseConfigOf register themselves during the fill, so the folder load
 * can drop the returned pointers. Load reads the whole folder into `files` before it parses the
 * first text.
 */
#include "data/textconfig/ConfigManager.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/resources/Resources.h"
#include "foundation/collections/TypeUtility.h"

namespace orehold::Config {
namespace {

/// Every member of a record object, each of which must be a string.
StringMap ParseJson2Map(const nlohmann::json& item) {
  if (!item.is_object()) throw std::invalid_argument("a record is no JSON object: " + item.dump());
  StringMap map;
  for (const auto& [key, value] : item.items()) {
    if (!value.is_string()) throw std::invalid_argument("the member '" + key + "' is no string: " + value.dump());
    map.Set(key, value.get<std::string>());
  }
  return map;
}

StringMap ParseXml2Map(const pugi::xml_node& element) {
  StringMap map;
  map.Set(ConfigManager::classKey, element.name());
  for (const pugi::xml_attribute& attribute : element.attributes()) map.Set(attribute.name(), attribute.value());
  return map;
}

}  // namespace

std::optional<std::string> ConfigManager::ReadText(std::string_view file) {
  // The bare name is tried first and the first file that reads wins: "Hero" is looked up as
  // "Hero", "Hero.json", "Hero.xml" and then "Hero.txt".
  for (const char* ending : {"", ".json", ".xml", ".txt"}) {
    if (std::optional<std::string> text = Resources::ReadFile(std::string(file) + ending)) return text;
  }
  return std::nullopt;
}

void ConfigManager::Load() {
  files.clear();
  for (const std::string& file : Resources::ListFiles(path)) files.push_back(Resources::ReadFile(file).value_or(""));
  for (const std::string& text : files) ParseToInstances(text);
}

void ConfigManager::ParseToInstances(const std::string& text) {
  for (const StringMap& map : ParseJson2Maps(text)) ParseToInstance(map);
}

std::vector<StringMap> ConfigManager::ParseData2Maps(const std::string& text, int fileType) {
  return fileType == 0 ? ParseXml2Map(text) : ParseJson2Maps(text);
}

std::vector<StringMap> ConfigManager::ParseJson2Maps(const std::string& text) {
  const nlohmann::json document = nlohmann::json::parse(text);
  std::vector<StringMap> maps;
  if (!document.is_object()) throw std::invalid_argument("a record text is no JSON object");
  const auto records = document.find("dataMaps");
  // An object without a "dataMaps" array counts as a text with no records, whereas a document that
  // is no object throws.
  if (records == document.end() || !records->is_array()) return maps;
  const auto className = document.find("class_name");
  const std::string name = className != document.end() && className->is_string() ? className->get<std::string>() : "";
  for (const nlohmann::json& item : *records) {
    StringMap map = Config::ParseJson2Map(item);
    map.Set(classKey, name);
    maps.push_back(std::move(map));
  }
  return maps;
}

std::vector<StringMap> ConfigManager::ParseXml2Map(const std::string& text) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
    throw std::invalid_argument(std::string("a record text is no XML: ") + result.description());
  }
  std::vector<StringMap> maps;
  for (const pugi::xml_node& element : document.document_element().children()) {
    // The children can include text nodes between the elements, which are no records and are
    // passed over.
    if (element.type() == pugi::node_element) maps.push_back(Config::ParseXml2Map(element));
  }
  return maps;
}

std::shared_ptr<BaseConfig> ConfigManager::ParseToInstance(const StringMap& map) {
  const std::string* className = map.Find(classKey);
  if (!className) throw std::invalid_argument("a record map names no class");
  std::unique_ptr<Object> made = QvExtension::TypeUtility::GetSubInstanceByName(TypeOf<BaseConfig>(), *className);
  if (!made) return nullptr;
  // The cast holds because only subtypes of BaseConfig were asked for. Ownership moves to a
  // shared_ptr before the fill, since registering receives a plain reference and a record can
  // share itself only once a shared_ptr owns it.
  std::shared_ptr<BaseConfig> record(static_cast<BaseConfig*>(made.release()));
  record->Parse2Map(map);
  return record;
}

}  // namespace orehold::Config
