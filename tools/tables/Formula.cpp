/*
 * Evaluates the small formula language of the cells. Number first lets Text replace each '$(...)'
 * and then hands the result to a Parser, which computes while it reads and goes through Call for
 * curves, lists and built-in functions. Words stay words until a number is needed; AsNumber then
 * takes them for row keys. Curves have to be defined before keys are added, because AddKey
 * compares the two.
 */
#include "tables/Formula.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <regex>

namespace orehold::tables {
namespace {

constexpr int kDeepestCall = 64;
constexpr int kLongestLoop = 100'000;

template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  throw FormulaError(fmt::format(format, std::forward<Arguments>(arguments)...));
}

std::string AsText(const Value& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

Value ListItem(const Data& item) {
  const std::string& text = item.AsText();
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Only a text that is a number from end to end counts as one: '12' does, while '12a' and '3 + 4'
  // stay words, for list entries are not worked out as formulas.
  return error == std::errc() && end == text.data() + text.size() ? Value(number) : Value(text);
}

/// A whole number with three digits that are not 0 at most, as prices are shown.
double Nice(double number) {
  // For 12345 the floored logarithm is 4, so the step is 100 and the result 12300; 47.6 has step 1
  // and gives 48. For 0 the logarithm is minus infinity, which max lifts to 0, so the step is 1
  // again.
  const double step = std::pow(10, std::max(0.0, std::floor(std::log10(std::abs(number))) - 2));
  return std::round(number / step) * step;
}

}  // namespace

/// Reads one formula by recursive descent, working it out as it goes.
class Formulas::Parser {
 public:
  Parser(const Formulas& names, std::string_view formula, const Variables& variables, int depth)
      : names(names), formula(formula), rest(formula), variables(variables), depth(depth) {}

  Value All() {
    Value value = Comparison();
    if (!rest.empty()) Expected("an operator");
    return value;
  }

 private:
  Value Comparison() {
    Value left = Sum();
    if (Take("==")) return Truth(Number(left) == Number(Sum()));
    // The longer signs are tried first, or '<' would take half of '<='. One comparison fits on a
    // level: '1 < 2 < 3' fails at the second sign unless brackets are set. Without a sign the
    // value is passed on untouched, so a word survives.
    if (Take("<=")) return Truth(Number(left) <= Number(Sum()));
    if (Take(">=")) return Truth(Number(left) >= Number(Sum()));
    if (Take("<")) return Truth(Number(left) < Number(Sum()));
    if (Take(">")) return Truth(Number(left) > Number(Sum()));
    return left;
  }

  Value Sum() {
    // The loop groups operators from the left: 10 - 4 - 3 is 3.
    for (Value value = Product();;) {
      if (Take("+")) {
        value = Number(value) + Number(Product());
      } else if (Take("-")) {
        value = Number(value) - Number(Product());
      } else {
        return value;
      }
    }
  }

  Value Product() {
    for (Value value = Power();;) {
      if (Take("*")) {
        value = Number(value) * Number(Power());
      } else if (Take("/")) {
        value = Number(value) / Number(Power());
      } else if (Take("%")) {
        // fmod keeps the sign of the left side, so -7 % 3 is -1.
        value = std::fmod(Number(value), Number(Power()));
      } else {
        return value;
      }
    }
  }

  Value Power() {
    // The minus covers the whole power, so -2^2 is -4. Recursing on the right makes 2^3^2 come to
    // 2^9, or 512, and allows 2^-1.
    if (Take("-")) return -Number(Power());
    Value base = Operand();
    return Take("^") ? Value(std::pow(Number(base), Number(Power()))) : base;
  }

  Value Operand() {
    if (Take("(")) {
      Value value = Comparison();
      if (!Take(")")) Expected("')'");
      return value;
    }
    const auto isWordLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    if (rest.empty() || !isWordLetter(rest[0])) Expected("a number or a name");
    if (std::isdigit(rest[0])) {
      double number = 0;
      const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
      if (error != std::errc()) Expected("a number");
      rest.remove_prefix(end - rest.data());
      return number;
    }
    const std::string name(rest.begin(), std::ranges::find_if_not(rest, isWordLetter));
    rest.remove_prefix(name.size());
    // Brackets make the name a call; otherwise a variable wins over a curve of the same name. A
    // name found in neither is returned as a word, and Text or AsNumber decides whether that is a
    // fault.
    if (Take("(")) return names.Call(name, Arguments(), depth);
    if (const auto variable = variables.find(name); variable != variables.end()) return variable->second;
    return names.curves.contains(name) ? names.Call(name, {}, depth) : Value(name);
  }

  std::vector<Value> Arguments() {
    // One argument is read before the end is looked for, so 'f()' is a fault; a curve without
    // parameters is used without brackets.
    std::vector<Value> arguments{Comparison()};
    while (Take(",")) arguments.push_back(Comparison());
    if (!Take(")")) Expected("')'");
    return arguments;
  }

  bool Take(std::string_view sign) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (!rest.starts_with(sign)) return false;
    rest.remove_prefix(sign.size());
    return true;
  }

  static double Truth(bool holds) { return holds ? 1 : 0; }
  double Number(const Value& value) const { return names.AsNumber(value); }
  [[noreturn]] void Expected(std::string_view what) const {
    Fail("expected {} {} '{}'", what, rest.empty() ? "at the end of" : fmt::format("at '{}' in", rest), formula);
  }

  const Formulas& names;
  std::string_view formula;
  std::string_view rest;
  const Variables& variables;
  int depth;
};

void Formulas::Define(const Data& definitions) {
  const std::regex word(R"(\w+)");
  for (const Data& entry : definitions.Entries()) {
    std::vector<std::string> words(std::sregex_token_iterator(entry.key.begin(), entry.key.end(), word), {});
    if (words.empty()) entry.Fail("a curve needs a name");
    // 'cost(level, base)' splits into cost, level and base: the first word names the curve and the
    // others are its parameters. The curve keeps its own copy of the entry, as ReadTables passes a
    // temporary.
    const Curve curve{{words.begin() + 1, words.end()}, entry};
    if (!curves.emplace(words[0], curve).second) entry.Fail(fmt::format("'{}' is defined twice", words[0]));
  }
}

void Formulas::AddKey(const std::string& key, int row) {
  // Keys of the different tables share one set of names, so a key leads to a single row.
  if (curves.contains(key) || !keys.emplace(key, row).second) Fail("the name '{}' is already taken", key);
}

double Formulas::Number(std::string_view formula, const Variables& variables) const {
  // Text runs first, so a name can be pieced together: with tier 2, 'cost_$(tier)(id)' becomes
  // 'cost_2(id)' and is then called.
  const double number = AsNumber(Evaluate(Text(formula, variables), variables));
  if (!std::isfinite(number)) Fail("'{}' comes to {}", formula, number);
  return number;
}

std::string Formulas::Text(std::string_view text, const Variables& variables) const {
  const std::size_t open = text.find("$(");
  if (open == std::string_view::npos) return std::string(text);
  std::size_t close = open + 1;
  // Counts brackets to find the matching end: in 'a$(max(1, 2))b' the first ')' only lowers
  // nesting from 2 to 1, the second ends the formula, and the text becomes 'a2b'.
  for (int nesting = 1; nesting > 0; nesting += (text[close] == '(') - (text[close] == ')')) {
    if (++close == text.size()) Fail("'$(' is never closed in '{}'", text);
  }
  const std::string_view formula = text.substr(open + 2, close - open - 2);
  const Value value = Evaluate(formula, variables);
  // A value equal to its own formula is a name that nothing resolved; it may stand only if it is
  // the key of a row.
  if (value == Value(std::string(formula)) && !keys.contains(formula)) Fail("nothing is called '{}'", formula);
  return std::string(text.substr(0, open)) + AsText(value) + Text(text.substr(close + 1), variables);
}

std::vector<Variables> Formulas::Turns(const Data* loops, const Variables& outer) const {
  std::vector<Variables> turns{outer};
  if (!loops) return turns;
  for (const Data& loop : loops->Entries()) {
    std::vector<Variables> inner;
    for (const Variables& turn : turns) {
      // Each loop sees the variables of those before it: 'a: 1..2' and 'b: 1..a' give the turns
      // (1, 1), (2, 1) and (2, 2). An empty range leaves no turns, and so no rows.
      for (const Value& value : Range(loop, turn)) inner.emplace_back(turn)[loop.key] = value;
    }
    turns = std::move(inner);
  }
  return turns;
}

std::vector<Value> Formulas::Range(const Data& loop, const Variables& variables) const {
  std::vector<Value> values;
  const auto named = curves.find(loop.text);
  if (const Data& list = named == curves.end() ? loop : named->second.body; list.IsList()) {
    std::ranges::transform(list.Items(), std::back_inserter(values), ListItem);
    return values;
  }
  const std::string& range = loop.AsText();
  const std::size_t dots = range.find("..");
  if (dots == std::string::npos) Fail("expected 'first..last' or a list, found '{}'", range);
  const double first = Whole(Number(range.substr(0, dots), variables));
  const double last = Whole(Number(range.substr(dots + 2), variables));
  // Both ends belong to the loop, so 1..100000 is just allowed and 5..4 has no turns. The ends are
  // doubles because the difference of two ints may not fit an int.
  if (last - first >= kLongestLoop) Fail("'{}' is too long a loop", range);
  for (int turn = 0; first + turn <= last; ++turn) values.emplace_back(first + turn);
  return values;
}

Value Formulas::Evaluate(std::string_view formula, const Variables& variables, int depth) const {
  return Parser(*this, formula, variables, depth).All();
}

Value Formulas::Call(const std::string& name, const std::vector<Value>& arguments, int depth) const {
  const auto found = curves.find(name);
  if (found == curves.end()) return CallBuiltIn(name, arguments);
  const auto& [parameters, body] = found->second;
  const std::size_t wanted = body.IsList() ? 1 : parameters.size();
  if (arguments.size() != wanted) Fail("'{}' takes {} arguments, not {}", name, wanted, arguments.size());

  if (body.IsList()) {
    const int number = Whole(AsNumber(arguments[0]));
    if (number < 1 || number > std::ssize(body.children)) Fail("the list '{}' has no entry {}", name, number);
    return ListItem(body.children[number - 1]);
  }
  // 'if' cannot end a recursion, since its three arguments are worked out before it chooses; a
  // curve that calls itself inside one runs on to this limit.
  if (depth == kDeepestCall) Fail("'{}' is defined by itself", name);
  // A body sees its parameters but not the caller's variables, so a curve that depends on 'id'
  // must be given it.
  Variables variables;
  for (std::size_t i = 0; i < wanted; ++i) variables[parameters[i]] = arguments[i];
  return Evaluate(body.AsText(), variables, depth + 1);
}

Value Formulas::CallBuiltIn(const std::string& name, const std::vector<Value>& arguments) const {
  const auto is = [&](std::string_view known, std::size_t count) { return name == known && arguments.size() == count; };
  const auto number = [&](int index) { return AsNumber(arguments[index]); };
  if (is("if", 3)) return arguments[number(0) != 0 ? 1 : 2];
  if (is("min", 2)) return std::min(number(0), number(1));
  if (is("max", 2)) return std::max(number(0), number(1));
  if (is("floor", 1)) return std::floor(number(0));
  if (is("ceil", 1)) return std::ceil(number(0));
  if (is("round", 1)) return std::round(number(0));
  if (is("nice", 1)) return Nice(number(0));
  if (is("lower", 1)) {
    std::string text = AsText(arguments[0]);
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
  }
  Fail("no function '{}' takes {} arguments", name, arguments.size());
}

double Formulas::AsNumber(const Value& value) const {
  if (const double* number = std::get_if<double>(&value)) return *number;
  // The key alone decides the number; which table the row belongs to is not known here.
  const auto row = keys.find(std::get<std::string>(value));
  if (row == keys.end()) Fail("nothing is called '{}'", AsText(value));
  return row->second;
}

int Whole(double number) {
  using Limits = std::numeric_limits<int>;
  // NaN fails the first test, because it differs from itself, and infinity fails the limits, so
  // the cast only meets numbers that int can hold.
  if (number != std::floor(number) || number < Limits::min() || number > Limits::max()) {
    Fail("expected a whole number of 32 bits, found {}", number);
  }
  return static_cast<int>(number);
}

}  // namespace orehold::tables
