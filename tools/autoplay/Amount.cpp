/*
 * Finds the first digit or minus sign in a text, parses a number from there and multiplies it by
 * the unit that directly follows, if there is one.
 */
#include "autoplay/Amount.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace orehold {
namespace {

// Each a power of ten thousand above the one before it, as the game names them.
constexpr std::array<std::string_view, 23> kUnits{"万",   "亿", "万亿", "兆", "万兆", "京", "万京", "垓",
                                                  "万垓", "秭", "万秭", "壤", "万壤", "沟", "万沟", "涧",
                                                  "万涧", "正", "万正", "载", "万载", "极", "万极"};

bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '-'; }

}  // namespace

std::optional<double> ReadAmount(std::string_view text) {
  const std::size_t start = static_cast<std::size_t>(std::ranges::find_if(text, StartsNumber) - text.begin());
  if (start == text.size()) return std::nullopt;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data() + start, end, value);
  // A minus sign without a number behind it ends here, even if digits come later in the text.
  if (error != std::errc()) return std::nullopt;

  const std::string_view unit(rest, static_cast<std::size_t>(end - rest));
  std::size_t best = kUnits.size();
  for (std::size_t i = 0; i < kUnits.size(); ++i) {
    // The longest match wins, since 万 also begins 万亿.
    if (unit.starts_with(kUnits[i]) && (best == kUnits.size() || kUnits[i].size() > kUnits[best].size())) best = i;
  }
  // The place in the table gives the power: 3.5万 has index 0 and becomes 35,000, while 万亿 has
  // index 2 and multiplies by 10^12.
  if (best < kUnits.size()) value *= std::pow(10.0, 4.0 * static_cast<double>(best + 1));
  return value;
}

}  // namespace orehold
