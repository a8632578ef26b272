#pragma once

#include <functional>

#include "data/config/Rows.h"
#include "tables/Formula.h"

namespace orehold::tables {

/// One table as it was written, and the records that its rows and curves come to.
class AuthoredTable {
 public:
  /// Lays out the rows and tells `formulas` their keys. Cells are worked out later, because they name other tables'
  /// rows.
  AuthoredTable(const RecordType& type, Data source, Formulas& formulas);
  AuthoredTable(const AuthoredTable&) = delete;

  void FillRecords(const Formulas& formulas);
  std::string Pack() const;

  int Size() const { return static_cast<int>(rows.size()); }
  /// Rows count from 1.
  BaseConfig& Record(int row) const { return *rows.at(row - 1).record; }
  /// A message that says where the cell is written. Row 0 stands for the whole table.
  std::string Fault(int row, std::string_view column, std::string_view message) const;

  const RecordType& type;

 private:
  struct Row {
    const Data* cells;
    Variables variables;
    std::unique_ptr<BaseConfig> record;
  };

  void CheckColumnNames(const Data& cells, int row) const;
  const Data* Cell(int row, std::string_view column) const;
  /// Adds the cell's place to whatever `work` throws.
  void InCell(int row, std::string_view column, const std::function<void()>& work) const;

  const Data source;
  std::vector<Row> rows;
};

/// All the tables, by the name of their record class.
using Tables = std::map<std::string_view, AuthoredTable>;

}  // namespace orehold::tables
