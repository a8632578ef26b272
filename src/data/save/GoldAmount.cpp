/*
 * Moves gold between decimal text, an exact integer and a double, so that sums beyond 53 bits stay
 * exact.
 */
#include "data/save/GoldAmount.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orehold {

std::optional<GoldAmount> GoldAmount::Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;

  // A leading zero would make the library read octal.
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
  GoldAmount gold{Integer(std::string(text))};
  if (negative) gold.value *= -1;
  return gold;
}

void GoldAmount::Add(double amount) {
  constexpr int kDigits = std::numeric_limits<double>::digits;
  int exponent = 0;
  const double fraction = std::frexp(amount, &exponent);
  // Below 2^53 the 64-bit cast loses only the fraction, toward zero: -2.7 adds -2.
  if (exponent <= kDigits) {
    value += static_cast<std::int64_t>(amount);
    return;
  }
  // A larger double is a whole number: a 53-bit mantissa times a power of two. For 2^60 the
  // exponent is 61, the mantissa 2^52 and the shift 8.
  Integer size = static_cast<std::uint64_t>(std::ldexp(std::abs(fraction), kDigits));
  size <<= exponent - kDigits;
  if (amount < 0) {
    value -= size;
  } else {
    value += size;
  }
}

double GoldAmount::ToDouble() const {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // A sum beyond the range of a double may convert to infinity, which the clamp turns into
  // kLargest.
  return std::clamp(value.convert_to<double>(), -kLargest, kLargest);
}

}  // namespace orehold
