#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string_view>

namespace orehold {

/// An exact sum of gold. It is a class of its own so that other headers can name it without this slow one.
struct GoldAmount {
  /// It has no limit, and up to 512 bits it needs no heap.
  using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<512>>;

  /// Nothing unless the text is a decimal integer.
  static std::optional<GoldAmount> Parse(std::string_view text);

  /// Drops the fraction of a finite amount.
  void Add(double amount);
  /// Stops at the largest finite double.
  double ToDouble() const;

  Integer value;
};

}  // namespace orehold
