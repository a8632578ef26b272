#include "foundation/utilities/NumberConvert.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace orehold::NumberConvert {
namespace {

// One for each power of ten thousand.
constexpr std::array kUnits{"万",   "亿", "万亿", "兆", "万兆", "京", "万京", "垓", "万垓", "秭", "万秭", "壤",
                            "万壤", "沟", "万沟", "涧", "万涧", "正", "万正", "载", "万载", "极", "万极"};

// A double has no tenths to speak of from here on.
constexpr double kWholeFrom = 1e15;

std::string WithOneDecimal(double value) {
  if (std::abs(value) >= kWholeFrom) return fmt::format("{:.0f}", value);
  const double tenths = std::round(std::abs(value) * 10);
  if (tenths == 0) return "0";
  std::string text = fmt::format("{:.0f}", tenths);
  if (text.back() == '0') {
    text.pop_back();
  } else {
    text.insert(text.size() - 1, 1, '.');
  }
  return value < 0 ? "-" + text : text;
}

}  // namespace

std::string ConvertNumberToUnit(double target, int limit) {
  if (std::isnan(target)) return "0";
  if (std::isinf(target)) return target > 0 ? "∞" : "-∞";

  const int exponent = target >= 1 ? static_cast<int>(std::log10(target)) : 0;
  if (exponent <= std::max(limit, 3)) return WithOneDecimal(target);

  const int myriads = exponent / 4;
  if (myriads <= static_cast<int>(kUnits.size())) {
    return WithOneDecimal(target / std::pow(10.0, 4 * myriads)) + kUnits[static_cast<std::size_t>(myriads - 1)];
  }
  // The exponent is the rounded number's own, so that 9.999e100 reads 1.00e101.
  std::string text = fmt::format("{:.2e}", target);
  std::erase(text, '+');
  return text;
}

}  // namespace orehold::NumberConvert
