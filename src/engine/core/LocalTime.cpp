/*
 * Converts a count of milliseconds since 1970 to and from calendar fields and text, with
 * std::chrono doing the calendar work. Parse relies on From and ToString undoing each other, so a
 * change to the text format must be made in both directions.
 */
#include "engine/core/LocalTime.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <cmath>

namespace orehold {

namespace chrono = std::chrono;

LocalTime LocalTime::From(const Fields& fields) {
  const chrono::sys_days date = chrono::year(fields.year) / fields.month / fields.day;
  const auto time = date + chrono::hours(fields.hour) + chrono::minutes(fields.minute) +
                    chrono::seconds(fields.second) + chrono::milliseconds(fields.millisecond);
  return {time.time_since_epoch().count()};
}

std::optional<LocalTime> LocalTime::Parse(std::string_view text) {
  // Fixes the length first, so that the offsets below stay inside the text.
  if (text.size() != 19) return std::nullopt;
  const auto number = [&](int at, int length) {
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + length, value);
    return value;
  };
  // A part without digits reads as 0. February 30 rolls over to March 2, so its text comes back
  // different and is refused.
  const LocalTime time = From({number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)});
  // Writing it back catches stray characters and dates that do not exist alike.
  return time.ToString() == text ? std::optional(time) : std::nullopt;
}

LocalTime::Fields LocalTime::Split() const {
  const chrono::days day(Day());
  const chrono::year_month_day date{chrono::sys_days(day)};
  const chrono::hh_mm_ss time(chrono::milliseconds(milliseconds) - day);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

std::string LocalTime::ToString() const {
  const Fields f = Split();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

// Rounds down rather than towards zero: -1 ms lies in day -1, which leaves Split a time of day of
// 23:59:59.999 instead of a negative one.
std::int64_t LocalTime::Day() const { return chrono::floor<chrono::days>(chrono::milliseconds(milliseconds)).count(); }

LocalTime LocalTime::PlusSeconds(double seconds) const { return {milliseconds + std::llround(seconds * 1000)}; }

}  // namespace orehold
