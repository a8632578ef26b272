/*
 * Turns one authored document into typed records and then into bytes. The constructor multiplies
 * the 'for' loops out into rows and hands their keys to the shared formulas, FillRecords works out
 * the cells, and Pack writes the finished fields. Laying out and filling are separate steps
 * because a cell may name a row of another table, whose keys must be known by then. Rows point
 * into the document kept here, so it has to stay in place.
 */
#include "tables/AuthoredTable.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

#include "data/config/TableEncoding.h"
#include "tables/Columns.h"

namespace orehold::tables {
namespace {

struct CellReader {
  void operator()(int* field) const {
    if (!choices) {
      *field = Whole(Number());
      return;
    }
    Variables withChoices = variables;
    // Choice names are laid over the row's variables and win over a variable of the same name. In
    // HeroConfig.type, 'Archer' is found here as 2, becomes the text '2' and is then read as a
    // number.
    for (const auto& [name, number] : *choices) withChoices[std::string(name)] = static_cast<double>(number);
    // A list may hand over the name of a choice, which is only then looked up.
    *field = Whole(formulas.Number(formulas.Text("$(" + cell.AsText() + ")", withChoices), withChoices));
  }
  void operator()(float* field) const {
    const double number = Number();
    // The range is tested before the cast, since casting a double that float cannot hold is
    // undefined.
    if (std::abs(number) > std::numeric_limits<float>::max())
      throw FormulaError(fmt::format("{} is too large", number));
    *field = static_cast<float>(number);
  }
  void operator()(double* field) const { *field = Number(); }
  void operator()(std::string* field) const { *field = formulas.Text(cell.AsText(), variables); }
  // Only the key is read here; ResolveLink looks up the rows it stands for once the tables are
  // filled.
  void operator()(Link* field) const { field->key = Whole(Number()); }

  template <class T>
  void operator()(std::vector<T>* field) const {
    const auto add = [&](const Data& item, const Variables& turn) {
      CellReader{formulas, item, turn}(&field->emplace_back());
    };
    // A map with 'for' i: 1..3 and 'each' i * 10 fills the list with 10, 20, 30. The turns start
    // from the row's variables, so 'each' can use 'id' too.
    if (cell.IsMap()) {
      for (const Variables& turn : formulas.Turns(&cell.At("for"), variables)) add(cell.At("each"), turn);
    } else {
      for (const Data& item : cell.Items()) add(item, variables);
    }
  }

  double Number() const { return formulas.Number(cell.AsText(), variables); }

  const Formulas& formulas;
  const Data& cell;
  const Variables& variables;
  const Choices* choices = nullptr;
};

struct FieldWriter {
  void operator()(int* field) const { WriteIntU(bytes, *field); }
  void operator()(float* field) const { WriteFloatU(bytes, *field); }
  void operator()(double* field) const { WriteDoubleU(bytes, *field); }
  void operator()(std::string* field) const { WriteStringU(bytes, *field); }
  void operator()(std::vector<int>* field) const { WriteIntArrayU(bytes, *field); }
  void operator()(std::vector<float>* field) const { WriteFloatArrayU(bytes, *field); }
  void operator()(std::vector<std::string>* field) const { WriteStringArrayU(bytes, *field); }
  void operator()(Link* field) const { WriteIntU(bytes, field->key); }

  std::string& bytes;
};

}  // namespace

AuthoredTable::AuthoredTable(const RecordType& type, Data document, Formulas& formulas)
    : type(type), source(std::move(document)) {
  for (const Data& entry : source.Entries()) {
    if (entry.key != "every" && entry.key != "rows") entry.Fail("a table has only 'every' and 'rows'");
  }
  if (const Data* shared = source.Find("every")) CheckColumnNames(*shared, 0);

  for (const Data& cells : source.At("rows").Items()) {
    CheckColumnNames(cells, Size() + 1);
    std::vector<Variables> turns;
    // This fault cannot go through InCell, which looks the row up in 'rows' before it is laid out
    // there. The loops start without variables, so their bounds cannot use 'id'.
    try {
      turns = formulas.Turns(cells.Find("for"), {});
    } catch (const FormulaError& error) {
      cells.Fail(fmt::format("row {}, column for: {}", Size() + 1, error.what()));
    }
    for (Variables& turn : turns) {
      Variables& variables = rows.emplace_back(Row{&cells, std::move(turn), type.create()}).variables;
      // Set before the key is worked out, because the key may use it: 'hero$(id)' becomes 'hero3'
      // in row 3.
      variables["id"] = static_cast<double>(Size());
      if (const Data* key = cells.Find("key")) {
        InCell(Size(), "key", [&] {
          const std::string name = formulas.Text(key->AsText(), variables);
          formulas.AddKey(name, Size());
          variables["key"] = name;
        });
      }
    }
  }
}

void AuthoredTable::FillRecords(const Formulas& formulas) {
  for (int row = 1; row <= Size(); ++row) {
    Record(row).VisitFields([&](std::string_view column, FieldRef field) {
      // Without a cell, 'id' becomes the row number and 'sub_id' becomes 1; other fields keep what
      // create gave them.
      if (const Data* cell = Cell(row, column)) {
        const CellReader read{formulas, *cell, rows[row - 1].variables,
                              ChoicesOf(fmt::format("{}.{}", type.name, column))};
        InCell(row, column, [&] { std::visit(read, field); });
      } else if (column == "id" || column == "sub_id") {
        *std::get<int*>(field) = column == "id" ? row : 1;
      }
    });
  }
}

std::string AuthoredTable::Pack() const {
  std::string bytes;
  // The row count leads, then come field values without their names, so the order of VisitFields
  // is the format and a reader has to follow it.
  WriteIntU(bytes, Size());
  for (const Row& row : rows) {
    row.record->VisitFields([&](std::string_view, FieldRef field) { std::visit(FieldWriter{bytes}, field); });
  }
  return bytes;
}

std::string AuthoredTable::Fault(int row, std::string_view column, std::string_view message) const {
  if (row == 0) return fmt::format("{}: column {}: {}", source.Where(), column, message);
  const Data* cell = Cell(row, column);
  return fmt::format("{}: row {}, column {}: {}", (cell ? cell : rows[row - 1].cells)->Where(), row, column, message);
}

void AuthoredTable::CheckColumnNames(const Data& cells, int row) const {
  std::set<std::string_view> known;
  if (row > 0) known = {"for", "key"};
  // The views are kept after this sample record is gone, so column names must not be owned by the
  // record.
  type.create()->VisitFields([&](std::string_view column, FieldRef) { known.insert(column); });
  for (const Data& cell : cells.Entries()) {
    if (known.contains(cell.key)) continue;
    cell.Fail(fmt::format("{}, column {}: {} has no such column", row > 0 ? fmt::format("row {}", row) : "every row",
                          cell.key, type.name));
  }
}

const Data* AuthoredTable::Cell(int row, std::string_view column) const {
  // A row's own cell wins over the one in 'every'.
  if (const Data* own = rows[row - 1].cells->Find(column)) return own;
  const Data* shared = source.Find("every");
  return shared ? shared->Find(column) : nullptr;
}

void AuthoredTable::InCell(int row, std::string_view column, const std::function<void()>& work) const {
  try {
    work();
  } catch (const std::runtime_error& error) {
    throw ContentError(Fault(row, column, error.what()));
  }
}

}  // namespace orehold::tables
