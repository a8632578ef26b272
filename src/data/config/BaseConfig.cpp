/*
 * Reads a record from packed bytes and prints one as text, both by visiting the fields that its
 * class lists. The type of each field's pointer picks the overload that decodes or prints it.
 * Reading shares one cursor by reference, so each field starts where the one before it ended.
 */
#include "data/config/BaseConfig.h"

#include <fmt/core.h>

#include "data/config/ConfigMgr.h"
#include "data/config/TableEncoding.h"

namespace orehold {
namespace {

struct FieldReader {
  void operator()(int* field) const { *field = ReadIntU(data, index); }
  void operator()(float* field) const { *field = ReadFloatU(data, index); }
  void operator()(double* field) const { *field = ReadDoubleU(data, index); }
  void operator()(std::string* field) const { *field = ReadStringU(data, index); }
  void operator()(std::vector<int>* field) const { *field = ReadIntArrayU(data, index); }
  void operator()(std::vector<float>* field) const { *field = ReadFloatArrayU(data, index); }
  void operator()(std::vector<std::string>* field) const { *field = ReadStringArrayU(data, index); }
  // The data holds only a key, and the rows come from the linked table, which is loaded now if
  // this is its first use. A table still being read gives just the rows entered so far.
  void operator()(Link* field) const {
    field->key = ReadIntU(data, index);
    field->records = ConfigMgr::Instance().LoadConfig(*field->table).Group(field->key);
  }

  std::string_view data;
  int& index;
};

struct FieldDump {
  std::string operator()(auto* field) const { return fmt::format("{}", *field); }
  std::string operator()(std::vector<int>*) const { return "int[]"; }
  std::string operator()(std::vector<float>*) const { return "float[]"; }
  std::string operator()(std::vector<std::string>*) const { return "string[]"; }
  std::string operator()(Link* field) const { return fmt::format("{}[]", field->table->name); }
};

}  // namespace

std::string BaseConfig::ToString() const {
  std::string dump;
  // The visit is non-const because reading writes through it. Here values are only printed, and an
  // enumeration is written back unchanged.
  const_cast<BaseConfig*>(this)->VisitFields([&](std::string_view name, FieldRef field) {
    dump += fmt::format("{}{}:{}", dump.empty() ? "" : "\n ", name, std::visit(FieldDump{}, field));
  });
  return dump;
}

void BaseConfig::Serialize(std::string_view data, int& index) {
  VisitFields([&](std::string_view, FieldRef field) { std::visit(FieldReader{data, index}, field); });
}

}  // namespace orehold
