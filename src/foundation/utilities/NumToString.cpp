/*
 * Shortens large numbers to one decimal and a letter suffix. Both overloads count how many groups
 * of three digits to drop and let Suffix name that count. The double version rounds its decimal,
 * while the big integer version works on the digit string and cuts it off.
 */
#include "foundation/utilities/NumToString.h"

#include <fmt/core.h>

#include <cmath>

namespace orehold::Util {
namespace {

std::string Suffix(int thousands) {
  constexpr std::string_view kSmallLetters = "kmbta";
  int capital = thousands - static_cast<int>(kSmallLetters.size());
  if (capital <= 0) return std::string(1, kSmallLetters[static_cast<std::size_t>(thousands - 1)]);
  std::string letters;
  // Counts in base 26 without a zero, hence the `- 1` in both places. Group 6 is capital 1, "A";
  // group 32 is capital 27, which gives "A" and then another "A".
  for (; capital > 0; capital = (capital - 1) / 26) letters.insert(0, 1, static_cast<char>('A' + (capital - 1) % 26));
  return letters;
}

std::string WithCommas(std::string digits) {
  for (std::size_t end = digits.size(); end > 3;) digits.insert(end -= 3, 1, ',');
  return digits;
}

}  // namespace

std::string NumToStringUtil(double number) {
  if (!std::isfinite(number)) return fmt::format("{}", number);
  if (std::abs(number) < 1000) return std::to_string(static_cast<int>(number));
  const int thousands = static_cast<int>(std::log10(std::abs(number))) / 3;
  // Dividing by one power of ten less leaves tenths to round: 1549 / 100 is 15.49, so 15, and
  // prints "1.5k".
  const double tenths = std::round(number / std::pow(10.0, 3 * thousands - 1));
  return fmt::format("{:.1f}{}", tenths / 10, Suffix(thousands));
}

std::string NumToStringUtil(const boost::multiprecision::cpp_int& number, int length) {
  if (number < 0) return "-" + NumToStringUtil(-number, length);
  const std::string digits = number.str();
  const int exponent = static_cast<int>(digits.size()) - 1;
  // At least one digit stays before the point.
  const int groups = std::min((exponent - std::max(length, 0) + 2) / 3, exponent / 3);
  if (groups <= 0) return WithCommas(digits);
  // With `length` 4, 1234567 has exponent 6 and drops one group. Four digits are kept and the
  // fifth becomes the decimal: "1,234.5k".
  const std::size_t kept = digits.size() - 3 * static_cast<std::size_t>(groups);
  return fmt::format("{}.{}{}", WithCommas(digits.substr(0, kept)), digits[kept], Suffix(groups));
}

}  // namespace orehold::Util
