#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/types/Data.h"

namespace orehold::tables {

/// A fault in a cell. Whoever knows the cell adds where it is.
class FormulaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A number, or a word. Where a number is needed, a word stands for the row that has it as its key.
using Value = std::variant<double, std::string>;
using Variables = std::map<std::string, Value, std::less<>>;

/// Works out the formulas in cells, and holds the names that all tables share: curves, lists and the keys of rows.
class Formulas {
 public:
  /// Takes a map from `name` or `name(a, b)` to a formula, or from `name` to a list.
  void Define(const Data& curves);
  void AddKey(const std::string& key, int row);

  double Number(std::string_view formula, const Variables& variables) const;
  /// The text with every `$(formula)` worked out.
  std::string Text(std::string_view text, const Variables& variables) const;
  /// The variables of each turn of a `for`, whose last loop runs fastest. Without loops there is one turn.
  std::vector<Variables> Turns(const Data* loops, const Variables& outer) const;

 private:
  class Parser;

  struct Curve {
    std::vector<std::string> parameters;
    Data body;
  };

  Value Evaluate(std::string_view formula, const Variables& variables, int depth = 0) const;
  Value Call(const std::string& name, const std::vector<Value>& arguments, int depth) const;
  Value CallBuiltIn(const std::string& name, const std::vector<Value>& arguments) const;
  double AsNumber(const Value& value) const;
  std::vector<Value> Range(const Data& loop, const Variables& variables) const;

  std::map<std::string, Curve, std::less<>> curves;
  std::map<std::string, int, std::less<>> keys;
};

/// Throws for a number that has a fraction or does not fit.
int Whole(double number);

}  // namespace orehold::tables
