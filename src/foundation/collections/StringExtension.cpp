#include "foundation/collections/StringExtension.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/EngineLog.h"
#include "foundation/collections/ParseBinder.h"

namespace orehold::QvExtension {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void StringMap::Set(std::string_view key, std::string value) {
  const auto found = std::ranges::find(entries, key, &Entry::first);
  if (found != entries.end()) {
    found->second = std::move(value);
  } else {
    entries.emplace_back(std::string(key), std::move(value));
  }
}

const std::string* StringMap::Find(std::string_view key) const {
  const auto found = std::ranges::find(entries, key, &Entry::first);
  return found == entries.end() ? nullptr : &found->second;
}

namespace StringExtension {

std::vector<std::string> ParseList(std::string_view strList, char listSpriter) {
  std::vector<std::string> list;
  const std::string_view text = Trimmed(strList);
  if (text.empty()) return list;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    std::size_t end = text.find(listSpriter, begin);
    if (end == std::string_view::npos) end = text.size();
    if (end > begin) list.emplace_back(Trimmed(text.substr(begin, end - begin)));
    begin = end + 1;
  }
  return list;
}

Data ParseValue(const std::string& self, const std::type_info& type) {
  if (type == typeid(std::string)) return Data::OfText(self);
  if (const std::type_info* element = XmlTypes::ParseBinder::ListElement(type)) {
    std::vector<Data> items;
    for (const std::string& piece : ParseList(self, LIST_SPRITER)) items.push_back(ParseValue(piece, *element));
    return Data::OfList(std::move(items));
  }
  const XmlTypes::ParseFunction* parse = XmlTypes::ParseBinder::ParseMethod(type);
  return parse ? (*parse)(self) : Data();
}

}  // namespace StringExtension

namespace ObjectExtension {

void SetProperty(const Reflected& self, std::string_view propertyName, const std::string& value) {
  const FieldInfo* field = nullptr;
  void* address = nullptr;
  self.ForEachField([&](const FieldInfo& each, void* at) {
    if (!field && each.access == Access::Public && SameIgnoringCase(each.name, propertyName)) {
      field = &each;
      address = at;
    }
  });
  if (!field) return;
  const Data converted = StringExtension::ParseValue(value, field->ops->type);
  if (converted.IsNull())
    throw std::invalid_argument("a " + Types::Of(field->ops->type).name + " cannot be read from text");
  field->ops->read(address, converted, {});
}

void SetValue(const Reflected& self, const StringMap& map) {
  for (const auto& [key, value] : map) {
    try {
      SetProperty(self, key, value);
    } catch (const std::exception&) {
      const std::string* id = map.Find("id");
      LogError(fmt::format("读取配置失败 class = {},id = {},key = {},value = {}", self.type->name, id ? *id : "", key,
                           value));
      throw;
    }
  }
}

}  // namespace ObjectExtension
}  // namespace orehold::QvExtension
