/*
 * Turns save text into entries and back, decoding as little as it can. Parse checks the whole
 * document but keeps each entry as its own piece of JSON, which ValueOfKind parses again when a
 * typed value is asked for. ToJson encodes just the entries whose value has changed, and joins the
 * pieces in key order. The entries live in a map, and a hash index points into its nodes, so both
 * must change together.
 */
#include "engine/storage/KeyValueFile.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace orehold {
namespace {

using Json = nlohmann::ordered_json;

// Writing a value back recurses, so a hostile file could otherwise overflow the stack.
constexpr int kDeepestNesting = 64;

Json ParseJson(std::string_view text) {
  // The parser takes a zero byte for the end, and would overlook whatever follows one.
  if (text.find('\0') != std::string_view::npos) throw UnusableSave("it is not JSON: it holds a zero byte");
  try {
    // UnusableSave is not a Json exception, so it passes both handlers below and ends the parse at
    // the first value that is too deep.
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > kDeepestNesting) throw UnusableSave("it is nested too deeply");
      return true;
    });
  } catch (const Json::parse_error& error) {
    // The parser counts bytes from 1, and the end of the text as one more: `{"a":` has 5 bytes and
    // fails at byte 6.
    if (error.byte > text.size()) throw UnusableSave("it is cut short");
    throw UnusableSave("it is not JSON from byte " + std::to_string(error.byte) + " on");
  } catch (const Json::exception&) {
    throw UnusableSave("it holds a number that is out of range");
  }
}

Data ToData(const Json& json) {
  if (json.is_boolean()) return Data::OfBool(json.get<bool>());
  if (json.is_string()) return Data::OfText(json.get<std::string>());

  Data data;
  if (json.is_number()) {
    data.kind = Data::Kind::Number;
    data.text = json.dump();
  } else if (json.is_structured()) {
    data.kind = json.is_array() ? Data::Kind::List : Data::Kind::Map;
    for (const auto& item : json.items()) data.children.emplace_back(ToData(item.value())).key = item.key();
  }
  return data;
}

}  // namespace

template <class T>
std::string PlainSaveKind<T>::Name() {
  if constexpr (std::same_as<T, bool>) return "bool";
  if constexpr (std::same_as<T, int>) return "int";
  if constexpr (std::same_as<T, float>) return "float";
  return "text";
}

template <class T>
void PlainSaveKind<T>::Write(std::string& json, const T& value) {
  if constexpr (std::same_as<T, bool>) {
    json += value ? "true" : "false";
  } else if constexpr (std::same_as<T, int>) {
    json += std::to_string(value);
  } else {
    // Text that is not valid UTF-8 gets replacement characters, as dump would otherwise throw.
    json += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

template <class T>
bool PlainSaveKind<T>::Read(const Data& data, T& value) {
  if constexpr (std::same_as<T, bool>) {
    value = data.text == "true";
    return data.kind == Data::Kind::Bool;
  } else if constexpr (std::same_as<T, std::string>) {
    value = data.text;
    return data.kind == Data::Kind::Text;
  } else {
    const char* end = data.text.data() + data.text.size();
    const std::from_chars_result read = std::from_chars(data.text.data(), end, value);
    // For an int, 1.5 stops at the point and 3000000000 is out of range, so both are refused
    // rather than cut to fit.
    return data.kind == Data::Kind::Number && read.ec == std::errc() && read.ptr == end;
  }
}

template struct PlainSaveKind<bool>;
template struct PlainSaveKind<int>;
template struct PlainSaveKind<float>;
template struct PlainSaveKind<std::string>;

KeyValueFile KeyValueFile::Parse(std::string_view json) {
  const Json document = ParseJson(json);
  if (!document.is_object()) throw UnusableSave("it is not a JSON object");
  KeyValueFile file;
  for (const auto& item : document.items()) file.FindOrAddEntry(item.key()).json = item.value().dump();
  return file;
}

std::string KeyValueFile::ToJson() const {
  // The 4 are the braces and line breaks around the entries. The 6 added for each entry are the
  // four characters of a separator and the two of the colon and space. The first separator is one
  // shorter, so the reserve is enough.
  std::size_t size = 4;
  for (const auto& [name, entry] : entries) {
    if (entry.encode) std::exchange(entry.encode, nullptr)(entry.json, entry.value);
    size += entry.quotedName.size() + entry.json.size() + 6;
  }

  std::string json;
  json.reserve(size);
  json += '{';
  const char* separator = "\n  ";
  for (const auto& [name, entry] : entries) {
    json.append(std::exchange(separator, ",\n  ")).append(entry.quotedName).append(": ").append(entry.json);
  }
  json += "\n}\n";
  return json;
}

std::vector<std::string_view> KeyValueFile::Names() const {
  std::vector<std::string_view> names;
  for (const auto& [name, entry] : entries) names.push_back(name);
  return names;
}

void KeyValueFile::Erase(const KeyName& name) {
  // The index goes first, since its pointers lead into the map node that is erased next.
  std::erase_if(byHash, [&](const auto& indexed) { return name.Spells(indexed.second->first); });
  entries.erase(name.ToString());
}

std::optional<Data> KeyValueFile::Entry::ValueOfKind(const std::string& kind) const {
  const Json entry = Json::parse(json);
  if (!entry.contains("kind") || entry["kind"] != kind || !entry.contains("value")) return std::nullopt;
  return ToData(entry["value"]);
}

KeyValueFile::Entry* KeyValueFile::FindEntry(const KeyName& name) const {
  // Different names can share a hash, and such entries lie next to each other, so the spelling
  // decides.
  for (auto found = byHash.find(name.Hash()); found != byHash.end() && found->first == name.Hash(); ++found) {
    if (name.Spells(found->second->first)) return &found->second->second;
  }
  return nullptr;
}

KeyValueFile::Entry& KeyValueFile::FindOrAddEntry(const KeyName& name) {
  if (Entry* entry = FindEntry(name)) return *entry;
  // Map nodes keep their address as others come and go, which lets the index hold pointers to
  // them.
  Entries::value_type& added = *entries.try_emplace(name.ToString()).first;
  SaveKind<std::string>::Write(added.second.quotedName, added.first);
  byHash.emplace(name.Hash(), &added);
  return added.second;
}

}  // namespace orehold
