/*
 * Turns archive objects into JSON text and back, and keeps that text in files. Saving takes field
 * values through Data to JSON and on to SaveText; loading takes the text from LoadText and fills
 * the fields by name in FromJson. Both directions pick their fields by the same walk over the
 * class chain, so they agree on what belongs in the file. The folder path is shared state, worked
 * out on first use.
 */
#include "data/textconfig/BaseArchive.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/textconfig/LanguageConfig.h"
#include "engine/host/Host.h"
#include "engine/resources/Resources.h"

namespace orehold::Config {
namespace {

nlohmann::json ToJsonValue(const Data& data) {
  switch (data.kind) {
    case Data::Kind::Null:
      return nullptr;
    case Data::Kind::Bool:
      return data.AsBool();
    case Data::Kind::Number: {
      const double number = data.AsDouble();
      // Spelling decides the type, not the value: "5" is written as an integer, while "5.0" and
      // "1e3" stay floating point.
      if (data.text.find_first_of(".eE") == std::string::npos) return data.AsInteger();
      return number;
    }
    case Data::Kind::Text:
      return data.text;
    case Data::Kind::List: {
      nlohmann::json list = nlohmann::json::array();
      for (const Data& item : data.Items()) list.push_back(ToJsonValue(item));
      return list;
    }
    case Data::Kind::Map: {
      nlohmann::json map = nlohmann::json::object();
      for (const Data& entry : data.Entries()) map[entry.key] = ToJsonValue(entry);
      return map;
    }
  }
  return nullptr;
}

Data FromJsonValue(const nlohmann::json& json) {
  if (json.is_null()) return {};
  if (json.is_boolean()) return Data::OfBool(json.get<bool>());
  // Must come before is_number, which is also true for integers and would send them through
  // double.
  if (json.is_number_integer()) return Data::OfNumber(json.get<std::int64_t>());
  if (json.is_number()) return Data::OfNumber(json.get<double>());
  if (json.is_string()) return Data::OfText(json.get<std::string>());
  if (json.is_array()) {
    std::vector<Data> items;
    for (const nlohmann::json& item : json) items.push_back(FromJsonValue(item));
    return Data::OfList(std::move(items));
  }
  Data map = Data::OfMap();
  for (const auto& [key, value] : json.items()) map.Set(key, FromJsonValue(value));
  return map;
}

}  // namespace

OREHOLD_TYPE(BaseArchive, void);
OREHOLD_TYPE(LanguageConfig, BaseArchive);

void BaseArchive::Describe(TypeBuilder<BaseArchive>& type) {
  type.Field("id", &BaseArchive::id).Field("name", &BaseArchive::name);
}

void BaseArchive::OnParse(const StringMap& map) {
  QvExtension::ObjectExtension::SetValue(Reflected(*this), map);
  // An empty key is only logged: the object stays filled, and Parse still goes on to OnParseAfter.
  if (Key().empty()) LogError("[" + Type().name + "]类配置id不能为null");
}

namespace Archives {
namespace {

struct Folder {
  std::string jsonPath;
};

}  // namespace

const std::string& JsonPath() {
  std::string& path = Service<Folder>().jsonPath;
  if (path.empty()) {
    path = Runtime::Current().host.dataFolder + "/Config/Json";
    std::filesystem::create_directories(path);
  }
  return path;
}

std::string GetFilePath(std::string_view file) { return JsonPath() + "/" + std::string(file) + ".json"; }
// Has no extension; LoadText tries this name first and then adds ".json".
std::string GetFileResoucesPath(std::string_view file) { return "Config/Json/" + std::string(file); }

bool SaveText(std::string_view file, const std::string& txt) {
  const std::string path = GetFilePath(file);
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  // Flushing here brings a failed write to light while it can still be thrown; the destructor
  // would close the stream silently.
  if (!stream || !(stream << txt) || !stream.flush()) throw std::runtime_error("cannot write " + path);
  return true;
}

std::string LoadText(std::string_view file, bool autoWrite) {
  // A file that opens wins over the packaged text even when it is empty. LoadArchiveJson then
  // takes the empty text as none and saves a default archive.
  if (std::ifstream stream(GetFilePath(file), std::ios::binary); stream) {
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
  }
  const std::string resource = GetFileResoucesPath(file);
  std::optional<std::string> packaged = Resources::ReadFile(resource);
  if (!packaged) packaged = Resources::ReadFile(resource + ".json");
  if (!packaged) {
    LogInfo("在" + resource + " 中没有找到配置表");
    return {};
  }
  // After this copy, later loads find the file and no longer look at the packaged text.
  if (autoWrite) SaveText(file, *packaged);
  return *packaged;
}

namespace {

/// The public fields of the archive's own classes; the key and name that every archive has stay out of its file.
void ForEachArchivedField(const Object& archive, const std::function<void(const FieldInfo&, void*)>& visit) {
  std::vector<Reflected> classes;
  for (Reflected at(const_cast<Object&>(archive)); at.type != &TypeOf<BaseArchive>() && at.type->base;
       at = at.AsBase()) {
    // Inserting at the front turns the walk from derived to base into base first. In ToJson a
    // derived field therefore overwrites a base field of the same name.
    classes.insert(classes.begin(), at);
  }
  for (const Reflected& owner : classes) {
    for (const FieldInfo& field : owner.type->fields) {
      if (field.access == Access::Public) visit(field, field.address(owner.pointer));
    }
  }
}

}  // namespace

std::string ToJson(const Object& archive) {
  nlohmann::json json = nlohmann::json::object();
  ForEachArchivedField(
      archive, [&](const FieldInfo& field, void* value) { json[field.name] = ToJsonValue(field.ops->write(value)); });
  return json.dump();
}

void FromJson(Object& archive, const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text);
  if (!json.is_object()) throw std::invalid_argument("an archive is no JSON object");
  ForEachArchivedField(archive, [&](const FieldInfo& field, void* value) {
    // A field that the JSON does not name keeps its present value, and JSON names without a field
    // are ignored.
    if (const auto found = json.find(field.name); found != json.end()) {
      field.ops->read(value, FromJsonValue(*found), {});
    }
  });
}

}  // namespace Archives

void LanguageConfig::KeyValue::Describe(TypeBuilder<KeyValue>& type) {
  type.Field("id", &KeyValue::id).Field("value", &KeyValue::value);
}

void LanguageConfig::Describe(TypeBuilder<LanguageConfig>& type) {
  type.Field("class_name", &LanguageConfig::class_name).Field("dataMaps", &LanguageConfig::dataMaps);
}

std::string LanguageConfig::GetTextById(std::string_view id) const {
  // The first entry wins if an id occurs twice.
  const auto found = std::ranges::find(dataMaps, id, &KeyValue::id);
  if (found != dataMaps.end()) return found->value;
  LogWarning("没有找到id =" + std::string(id) + " 的语言配置 ");
  // A missing id gives the text "null", so a caller that tests for an empty string does not detect
  // it.
  return "null";
}

}  // namespace orehold::Config
