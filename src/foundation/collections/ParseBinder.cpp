/*
 * Turns configuration text into the field values of reflected objects. Table2Instance creates an
 * object and passes each cell to Set, which finds the public field by name, has Converted turn the
 * text into Data according to the field's type, and lets the field's own reader store it. Types
 * that Converted does not treat itself go to ParseMethod, whose parsers sit in one shared Binder
 * built on first use. Unknown columns and empty cells only warn, while a parser's exception is
 * logged and passed on.
 */
#include "foundation/collections/ParseBinder.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineLog.h"

namespace orehold::XmlTypes {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

/// The decimal form, as the numbers' own parsers read it: surrounded by white space, with a sign or not.
template <class Number>
Number ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes no plus sign, so one is removed here. In "+-5" it stays, and the text is
  // refused.
  if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) throw std::out_of_range("'" + std::string(text) + "' is out of range");
  // The whole text has to be used up: "12x" is refused although 12 was read.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw std::invalid_argument("'" + std::string(text) + "' is not in a correct format");
  }
  return value;
}

template <class Number>
ParseFunction NumberParser() {
  return [](const std::string& text) {
    if constexpr (std::is_floating_point_v<Number>) {
      return Data::OfNumber(static_cast<double>(ParseNumber<Number>(text)));
    } else {
      return Data::OfNumber(static_cast<std::int64_t>(ParseNumber<Number>(text)));
    }
  };
}

struct Binder {
  Binder() {
    binder.emplace(typeid(Vec3), [](const std::string& text) {
      const Vec3 value = ParseBinder::ParseVector3(text);
      return Data::OfList({Data::OfNumber(value.x), Data::OfNumber(value.y), Data::OfNumber(value.z)});
    });
    binder.emplace(typeid(bool), [](const std::string& text) { return Data::OfBool(ParseBinder::ParseBool(text)); });
    // These parsers go straight into the cache, where ParseMethod looks first, so they come before
    // anything in withParse.
    cache.insert(binder.begin(), binder.end());
    withParse.emplace(typeid(int), NumberParser<int>());
    withParse.emplace(typeid(unsigned), NumberParser<unsigned>());
    withParse.emplace(typeid(std::int64_t), NumberParser<std::int64_t>());
    withParse.emplace(typeid(short), NumberParser<short>());
    withParse.emplace(typeid(std::uint8_t), NumberParser<std::uint8_t>());
    withParse.emplace(typeid(float), NumberParser<float>());
    withParse.emplace(typeid(double), NumberParser<double>());
  }

  std::unordered_map<std::type_index, ParseFunction> binder;
  // An empty optional records that a type was looked up and has no parser.
  std::unordered_map<std::type_index, std::optional<ParseFunction>> cache;
  /// The types that have a parser of their own.
  std::unordered_map<std::type_index, ParseFunction> withParse;
};

Binder& TheBinder() {
  static Binder binder;
  return binder;
}

}  // namespace

namespace ParseBinder {

const ParseFunction* ParseMethod(const std::type_info& type) {
  Binder& binder = TheBinder();
  auto found = binder.cache.find(type);
  if (found == binder.cache.end()) {
    const auto own = binder.withParse.find(type);
    found = binder.cache.emplace(type, own == binder.withParse.end() ? std::nullopt : std::optional(own->second)).first;
  }
  // The pointer leads into the cache. Elements of an unordered_map stay in place when it grows, so
  // later lookups do not invalidate it.
  return found->second ? &*found->second : nullptr;
}

Vec3 ParseVector3(const std::string& src) { return ParseVector3(src, sp_vector3); }

Vec3 ParseVector3(const std::string& src, char /*sp*/) {
  // A lone 0 stands for the zero vector. Otherwise there must be three pieces: two or four are
  // logged and give zero, while a piece that is not a number throws.
  if (src == "0") return {};
  std::vector<std::string_view> pieces;
  std::string_view rest = src;
  for (std::size_t comma; (comma = rest.find(sp_vector3)) != std::string_view::npos; rest.remove_prefix(comma + 1)) {
    pieces.push_back(rest.substr(0, comma));
  }
  pieces.push_back(rest);
  if (pieces.size() != 3) {
    LogError("parse to Vector3 error " + src);
    return {};
  }
  return {ParseNumber<float>(pieces[0]), ParseNumber<float>(pieces[1]), ParseNumber<float>(pieces[2])};
}

// Only the exact text "0" is false; an empty text and "false" are both true.
bool ParseBool(const std::string& self) { return self != "0"; }

// Gives the element type of a supported list, and null for any other type.
const std::type_info* ListElement(const std::type_info& type) {
  static const std::unordered_map<std::type_index, const std::type_info*> elements{
      {typeid(std::vector<int>), &typeid(int)},
      {typeid(std::vector<std::int64_t>), &typeid(std::int64_t)},
      {typeid(std::vector<float>), &typeid(float)},
      {typeid(std::vector<double>), &typeid(double)},
      {typeid(std::vector<std::string>), &typeid(std::string)},
      {typeid(std::vector<bool>), &typeid(bool)},
      {typeid(std::vector<Vec3>), &typeid(Vec3)},
  };
  const auto found = elements.find(type);
  return found == elements.end() ? nullptr : found->second;
}

}  // namespace ParseBinder

namespace String2Instance {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // tolower needs a value in the range of unsigned char, which a plain char beyond ASCII may not
  // be.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Keeps empty pieces: "a,,b" gives three, and an empty text gives one.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  for (std::size_t at; (at = text.find(separator, begin)) != std::string::npos; begin = at + 1) {
    pieces.push_back(text.substr(begin, at - begin));
  }
  pieces.push_back(text.substr(begin));
  return pieces;
}

// An empty piece or a lone 0 adds no element, so "5,0,7" becomes a list of 5 and 7. "0.0" is kept.
bool IsSkipped(std::string_view piece) {
  piece = Trimmed(piece);
  return piece.empty() || piece == "0";
}

float FloatOrZero(std::string_view text) {
  try {
    return ParseNumber<float>(text);
  } catch (const std::exception&) {
    return 0;
  }
}

Data Converted(const std::string& value, const FieldInfo& field) {
  const std::type_info& type = field.ops->type;
  if (type == typeid(std::string)) return Data::OfText(value);
  // A bool field is read as a number, unlike the elements of a bool list: "2" is true, and "true"
  // throws.
  if (type == typeid(bool)) return Data::OfBool(ParseNumber<int>(value) != 0);

  // A type with members is an enum. Its text may be a member's exact name or its number, and both
  // end up as the name: with Walk = 1, "1" gives "Walk". Text that is neither throws.
  if (const TypeInfo& described = Types::Of(type); !described.members.empty()) {
    const auto byName = std::ranges::find(described.members, value, &EnumMember::name);
    if (byName != described.members.end()) return Data::OfText(byName->name);
    const std::int64_t number = ParseNumber<std::int64_t>(value);
    const auto byValue = std::ranges::find(described.members, number, &EnumMember::value);
    if (byValue == described.members.end()) {
      LogError("枚举" + described.fullName + " 没有值" + value);
      return {};
    }
    return Data::OfText(byValue->name);
  }

  // This has to come before the general list case, which would split the vectors at their own
  // commas. "1,2,3#0#4,x,6" gives (1,2,3) and (4,0,6): the lone 0 is skipped and the unreadable x
  // counts as 0.
  if (type == typeid(std::vector<Vec3>)) {
    std::vector<Data> vectors;
    for (const std::string& piece : Split(value, '#')) {
      if (IsSkipped(piece)) continue;
      const std::vector<std::string> parts = Split(piece, ',');
      if (parts.size() < 3) continue;
      vectors.push_back(Data::OfList({Data::OfNumber(FloatOrZero(parts[0])), Data::OfNumber(FloatOrZero(parts[1])),
                                      Data::OfNumber(FloatOrZero(parts[2]))}));
    }
    return Data::OfList(std::move(vectors));
  }

  if (const std::type_info* element = ParseBinder::ListElement(type)) {
    std::vector<Data> items;
    for (const std::string& piece : Split(value, ',')) {
      if (IsSkipped(piece)) continue;
      if (*element == typeid(std::string)) {
        items.push_back(Data::OfText(piece));
      } else if (*element == typeid(bool)) {
        items.push_back(Data::OfBool(ParseBinder::ParseBool(piece)));
      } else {
        // The element types that get this far are numbers with a parser in withParse. A type added
        // to ListElement needs a parser too, because the result is not checked for null.
        items.push_back((*ParseBinder::ParseMethod(*element))(piece));
      }
    }
    return Data::OfList(std::move(items));
  }

  const ParseFunction* parse = ParseBinder::ParseMethod(type);
  if (!parse) {
    LogError("no method " + std::string(parseFunc));
    return {};
  }
  return (*parse)(value);
}

}  // namespace

int Set(const Reflected& self, std::string_view name, const std::string& value) {
  const FieldInfo* field = nullptr;
  void* address = nullptr;
  self.ForEachField([&](const FieldInfo& each, void* at) {
    // The first public field whose name matches wins. The walk goes on over the remaining fields,
    // so the test for an earlier match is what keeps it.
    if (!field && each.access == Access::Public && SameIgnoringCase(each.name, name)) {
      field = &each;
      address = at;
    }
  });
  if (!field) {
    LogWarning("Property [" + std::string(name) + "] function not exist in class " + self.type->fullName);
    return -1;
  }
  if (value.empty()) {
    LogWarning("key = " + std::string(name) + " value =  is null叫策划填写配置");
    return -1;
  }
  try {
    const Data converted = Converted(value, *field);
    // Null means that the conversion has already logged its problem, and the field keeps its
    // value.
    if (!converted.IsNull()) field->ops->read(address, converted, {});
  } catch (const std::exception& error) {
    // The parsers do not know which field they read for, so the name is logged here before the
    // exception goes on.
    LogError("parse exception key = " + std::string(name) + " value = " + value + ",error code =" + error.what());
    throw;
  }
  return 1;
}

std::unique_ptr<Object> Table2Instance(const TypeInfo& type, const std::map<std::string, std::string>& table) {
  std::unique_ptr<Object> object = type.Create();
  const Reflected reflected(*object);
  // A column that Set turns down leaves the field as Create made it, while a malformed value ends
  // the whole conversion and the object is freed. Columns come in sorted order, so if "HP" and
  // "hp" both hold a value, "hp" is set last and stays.
  for (const auto& [name, text] : table) Set(reflected, name, text);
  return object;
}

}  // namespace String2Instance
}  // namespace orehold::XmlTypes
