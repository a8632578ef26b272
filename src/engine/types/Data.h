#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orehold {

/// A fault in authored content. Its text starts with the file and line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A piece of authored text as a tree, each value knowing where it was written. The As and Items operations throw a
/// ContentError that says what was expected.
struct Data {
  enum class Kind { Null, Bool, Number, Text, List, Map };

  /// Reads YAML. Every scalar comes back as Text and takes its meaning from how it is asked for.
  static Data Parse(std::string_view yaml, std::string_view fileName);
  static Data OfBool(bool value);
  static Data OfNumber(std::int64_t value);
  static Data OfNumber(float value);
  static Data OfNumber(double value);
  static Data OfText(std::string value);
  static Data OfList(std::vector<Data> items = {});
  static Data OfMap();

  bool IsNull() const { return kind == Kind::Null; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }
  bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

  bool AsBool() const;
  std::int64_t AsInteger() const;
  int AsInt() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  const std::string& AsText() const;

  /// The elements of a list.
  const std::vector<Data>& Items() const;
  /// The values of a map in written order, each with its `key`.
  const std::vector<Data>& Entries() const;

  /// Null when this is no map or lacks the key.
  const Data* Find(std::string_view name) const;
  Data* Find(std::string_view name);
  /// An entry that must be there.
  const Data& At(std::string_view name) const;
  Data& Set(std::string_view name, Data value);
  void Erase(std::string_view name);

  /// "file:line".
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view message) const;
  /// Fails with "expected <what>, found <this>".
  [[noreturn]] void Expected(std::string_view what) const;

  Kind kind = Kind::Null;
  std::string key;
  std::string text;
  std::vector<Data> children;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace orehold
