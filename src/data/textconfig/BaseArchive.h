#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/textconfig/BaseConfig.h"

namespace orehold::Config {

/// An object kept whole as a JSON file of its public fields, in a folder of the player's data, with a default text
/// among the resources.
class BaseArchive : public Object {
 public:
  static void Describe(TypeBuilder<BaseArchive>& type);

  virtual const std::string& Key() const { return id; }
  virtual void OnParseAfter() {}
  virtual void OnParse(const StringMap& map);
  void Parse(const StringMap& map) {
    OnParse(map);
    OnParseAfter();
  }

  std::string id;
  std::string name;
};

namespace Archives {

/// "<data folder>/Config/Json", made when first asked for.
const std::string& JsonPath();
std::string GetFilePath(std::string_view file);
std::string GetFileResoucesPath(std::string_view file);
/// Throws when the file cannot be written.
bool SaveText(std::string_view file, const std::string& txt);
/// The file, else the packaged text, which is copied to the file when `autoWrite`; else empty.
std::string LoadText(std::string_view file, bool autoWrite);
/// The public fields of the object, as JSON.
std::string ToJson(const Object& archive);
/// Fills the public fields that the JSON names; throws for text that is no JSON object.
void FromJson(Object& archive, const std::string& json);

}  // namespace Archives

/// The base of an archive class.
template <class T>
class BaseArchiveOf : public BaseArchive {
 public:
  static const std::string& JsonPath() { return Archives::JsonPath(); }
  static std::string GetFilePath(std::string_view file) { return Archives::GetFilePath(file); }
  static std::string GetFileResoucesPath(std::string_view file) { return Archives::GetFileResoucesPath(file); }
  /// Whether a packaged default is copied into the player's folder when it is first read.
  static void SetAutoWriteSingle(bool value) { Service<Settings>().autoWriteIfNotExit = value; }
  static bool SaveText(std::string_view file, const std::string& txt) { return Archives::SaveText(file, txt); }
  static std::string LoadText(std::string_view file) {
    return Archives::LoadText(file, Service<Settings>().autoWriteIfNotExit);
  }

  /// A default one, saved at once, when there is no text.
  static std::unique_ptr<T> LoadArchiveJson(std::string_view file) {
    auto archive = std::make_unique<T>();
    if (const std::string text = LoadText(file); !text.empty()) {
      Archives::FromJson(*archive, text);
    } else {
      SaveArchiveJson(*archive, file);
    }
    return archive;
  }
  static std::unique_ptr<T> LoadArchiveJson() { return LoadArchiveJson(TypeOf<T>().name); }
  static bool SaveArchiveJson(const T& self, std::string_view filename) {
    return SaveText(filename, Archives::ToJson(self));
  }

  bool Save2Json(std::string_view fname) const { return SaveText(fname, Archives::ToJson(*this)); }
  bool Save2Json() const { return Save2Json(Type().name); }

 private:
  struct Settings {
    bool autoWriteIfNotExit = true;
  };
};

}  // namespace orehold::Config
