#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orehold {

/// A reading of the device's wall clock, with no time zone attached.
struct LocalTime {
  struct Fields {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  };

  /// Since 1970-01-01 00:00 on the same wall clock.
  std::int64_t milliseconds = 0;

  static LocalTime From(const Fields& fields);
  /// Reads the form 2027-01-04T09:00:00.
  static std::optional<LocalTime> Parse(std::string_view text);

  Fields Split() const;
  std::string ToString() const;
  /// Whole calendar days since 1970-01-01.
  std::int64_t Day() const;
  LocalTime PlusSeconds(double seconds) const;

  auto operator<=>(const LocalTime&) const = default;
};

}  // namespace orehold
