/*
 * Turns YAML text into a tree of Data and gives checked access to its values. Parse has the
 * library build its nodes, then copies them recursively, noting file and line on each. Scalars
 * stay text until an As function interprets them, so the caller decides whether "12" is a number
 * or a word. Failed checks end in Fail, which puts the place in front of the message and throws a
 * ContentError.
 */
#include "engine/types/Data.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace orehold {
namespace {

// Values made in code have no file, so Where calls them just "value".
Data Make(Data::Kind kind, std::string text = {}) {
  Data data;
  data.kind = kind;
  data.text = std::move(text);
  return data;
}

Data Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
  Data data;
  data.file = file;
  // The library counts lines from zero, people from one.
  data.line = node.Mark().line + 1;
  // A YAML null matches none of the branches and keeps the default kind, Null.
  if (node.IsScalar()) {
    data.kind = Data::Kind::Text;
    data.text = node.Scalar();
  } else if (node.IsSequence()) {
    data.kind = Data::Kind::List;
    for (const YAML::Node& item : node) data.children.push_back(Convert(item, file));
  } else if (node.IsMap()) {
    data.kind = Data::Kind::Map;
    for (const auto& entry : node) {
      const Data key = Convert(entry.first, file);
      // Set would silently overwrite the first entry, so duplicates are caught before it. The kind
      // must already be Map here, because Find gives null for other kinds. AsText also refuses a
      // key that is a list, a map or null.
      if (data.Find(key.AsText())) key.Fail(fmt::format("'{}' is given twice", key.text));
      data.Set(key.text, Convert(entry.second, file)).line = key.line;
    }
  }
  return data;
}

// The whole text has to be used up: "12px" stops after two characters and is refused, as is "1.5"
// for an integer. Empty text, a leading space or plus sign, and values outside the range of Number
// fail too.
template <class Number>
bool ParseNumber(const Data& data, Number& value) {
  const char* end = data.text.data() + data.text.size();
  const auto [stop, error] = std::from_chars(data.text.data(), end, value);
  return data.IsScalar() && error == std::errc() && stop == end;
}

}  // namespace

Data Data::Parse(std::string_view yaml, std::string_view fileName) {
  try {
    return Convert(YAML::Load(std::string(yaml)), std::make_shared<const std::string>(fileName));
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
}

Data Data::OfBool(bool value) { return Make(Kind::Bool, value ? "true" : "false"); }
Data Data::OfNumber(std::int64_t value) { return Make(Kind::Number, std::to_string(value)); }
// Formatted as a float to get the shortest text that reads back the same: 0.1f gives "0.1", where
// a detour through double would give 0.10000000149011612.
Data Data::OfNumber(float value) { return Make(Kind::Number, fmt::format("{}", value)); }
Data Data::OfNumber(double value) { return Make(Kind::Number, fmt::format("{}", value)); }
Data Data::OfText(std::string value) { return Make(Kind::Text, std::move(value)); }
Data Data::OfMap() { return Make(Kind::Map); }

Data Data::OfList(std::vector<Data> items) {
  Data list = Make(Kind::List);
  list.children = std::move(items);
  return list;
}

bool Data::AsBool() const {
  if (text != "true" && text != "false") Expected("true or false");
  return text == "true";
}

std::int64_t Data::AsInteger() const {
  std::int64_t value = 0;
  if (!ParseNumber(*this, value)) Expected("a whole number");
  return value;
}

int Data::AsInt() const {
  int value = 0;
  if (!ParseNumber(*this, value)) Expected("a whole number of 32 bits");
  return value;
}

double Data::AsDouble() const {
  double value = 0;
  // from_chars accepts "inf" and "nan", so those are turned away here.
  if (!ParseNumber(*this, value) || !std::isfinite(value)) Expected("a number");
  return value;
}

const std::string& Data::AsText() const {
  if (!IsScalar()) Expected("a text");
  return text;
}

const std::vector<Data>& Data::Items() const {
  if (!IsList()) Expected("a list");
  return children;
}

const std::vector<Data>& Data::Entries() const {
  if (!IsMap()) Expected("a map");
  return children;
}

// A linear search. The pointer leads into `children` and may dangle once entries are added or
// erased.
const Data* Data::Find(std::string_view name) const {
  if (!IsMap()) return nullptr;
  const auto found = std::ranges::find(children, name, &Data::key);
  return found == children.end() ? nullptr : &*found;
}

Data* Data::Find(std::string_view name) { return const_cast<Data*>(std::as_const(*this).Find(name)); }

const Data& Data::At(std::string_view name) const {
  const Data* found = Find(name);
  if (!found) Fail(fmt::format("expected a map with '{}'", name));
  return *found;
}

Data& Data::Set(std::string_view name, Data value) {
  // Turns a Null value into a map, and must come before Find, which finds nothing in other kinds.
  kind = Kind::Map;
  value.key = std::string(name);
  // A replaced entry keeps its place in the order. The returned reference holds until the children
  // next change.
  if (Data* existing = Find(name)) return *existing = std::move(value);
  return children.emplace_back(std::move(value));
}

void Data::Erase(std::string_view name) {
  std::erase_if(children, [&](const Data& entry) { return entry.key == name; });
}

std::string Data::Where() const { return file ? fmt::format("{}:{}", *file, line) : "value"; }

void Data::Fail(std::string_view message) const { throw ContentError(fmt::format("{}: {}", Where(), message)); }

void Data::Expected(std::string_view what) const {
  const std::string found = IsNull() ? "nothing" : IsList() ? "a list" : IsMap() ? "a map" : fmt::format("'{}'", text);
  Fail(fmt::format("expected {}{}, found {}", what, key.empty() ? "" : fmt::format(" for '{}'", key), found));
}

}  // namespace orehold
