#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace orehold {

struct Link;

/// A field of a record, in one of the encodings that tables have. An enumeration is offered as an int.
using FieldRef = std::variant<int*, float*, double*, std::string*, std::vector<int>*, std::vector<float>*,
                              std::vector<std::string>*, Link*>;
using FieldVisitor = std::function<void(std::string_view name, FieldRef field)>;

/// One row of a table. The loader owns it and hands it out only as const.
struct BaseConfig {
  virtual ~BaseConfig() = default;

  /// Offers every field in the order of the data. Reading, dumping and packing all go through here.
  virtual void VisitFields(const FieldVisitor& visit) = 0;

  /// Every field with its label, one to a line.
  std::string ToString() const;
  /// Reads the record that starts at `index`, and leaves `index` just past it.
  void Serialize(std::string_view data, int& index);

  int id = 0;
  /// The key by which other records link a group of rows.
  int sub_id = 0;
};

/// Where the table of a record class is found.
struct ConfigInfo {
  std::string_view Path;
};

/// A record class, for code that serves them all.
struct RecordType {
  std::string_view name;
  /// Null for a class that names no table.
  const ConfigInfo* info;
  std::unique_ptr<BaseConfig> (*create)();
};

namespace detail {

template <class T>
constexpr const ConfigInfo* ConfigInfoOf() {
  if constexpr (requires { T::kInfo; }) return &T::kInfo;
  return nullptr;
}

template <class... Fields>
void VisitNamed(const FieldVisitor& visit, std::string_view names, Fields&... fields) {
  const auto offer = [&]<class Field>(Field& field) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.size(), name.size() + std::string_view(", ").size()));
    if constexpr (std::is_enum_v<Field>) {
      int number = static_cast<int>(field);
      visit(name, &number);
      field = static_cast<Field>(number);
    } else {
      visit(name, &field);
    }
  };
  (offer(fields), ...);
}

}  // namespace detail

template <class T>
inline constexpr RecordType kRecordType{T::kName, detail::ConfigInfoOf<T>(),
                                        []() -> std::unique_ptr<BaseConfig> { return std::make_unique<T>(); }};

}  // namespace orehold

/// Ties a record class to its table, and lists its fields in the order of the data.
#define OREHOLD_RECORD(Class, ...)                                   \
  static constexpr std::string_view kName = #Class;                  \
  static constexpr ::orehold::ConfigInfo kInfo{"Configs/" #Class};   \
  void VisitFields(const ::orehold::FieldVisitor& visit) override {  \
    ::orehold::detail::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__); \
  }
