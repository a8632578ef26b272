/*
 * Compares two number formatters with tables of expected texts. One shortens amounts with Chinese
 * units that step by ten thousand, the other with letters that step by a thousand. They differ at
 * the edges: the first rounds, the second cuts off.
 */
#include "foundation/utilities/NumToString.h"
#include "foundation/utilities/NumberConvert.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

TEST(NumberConvert, WritesMyriadUnitsWithAtMostOneDecimal) {
  // The unit is chosen before rounding, so 9999.99 becomes "10000" and 99999999 becomes "10000万".
  // Halves round up, as 2.25 to "2.3", and a zero decimal is dropped. A limit of 5 leaves six
  // digits whole and shortens seven, but amounts below ten thousand get no unit even with limit 0.
  // Negative amounts stay unshortened.
  const struct {
    double amount;
    const char* text;
    int limit = 3;
  } cases[] = {{0, "0"},
               {0.04, "0"},
               {0.5, ".5"},
               {2.25, "2.3"},
               {9999.99, "10000"},
               {10000, "1万"},
               {12345, "1.2万"},
               {11500, "1.2万"},
               {99999, "10万"},
               {99999999, "10000万"},
               {123456789, "1.2亿"},
               {1.5e12, "1.5万亿"},
               {1e48, "1壤"},
               {2e95, "2000万极"},
               {1.234e96, "1.23e96"},
               {1.234e100, "1.23e100"},
               {9.999e100, "1.00e101"},
               {-123456.78, "-123456.8"},
               {-0.01, "0"},
               {123456, "123456", 5},
               {1234567, "123.5万", 5},
               {9999, "9999", 0},
               {10000, "1万", -1}};
  for (const auto& [amount, text, limit] : cases) EXPECT_EQ(NumberConvert::ConvertNumberToUnit(amount, limit), text);
}

TEST(NumToString, WritesALetterForEachPowerOfAThousand) {
  // Digits are cut, not rounded: 999.9 gives "999".
  const std::pair<double, const char*> cases[] = {{0, "0"},       {999.9, "999"}, {1000, "1.0k"}, {1500, "1.5k"},
                                                  {2e15, "2.0a"}, {2e18, "2.0A"}, {2e93, "2.0Z"}, {2e96, "2.0AA"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Util::NumToStringUtil(number), text);

  // The length sets how far a number is shortened. For 1234567, 6 keeps it whole, 3 takes off one
  // step of a thousand and 0 goes on to "1.2m". Cutting shows here too: 1234.567 ends in ".5".
  const std::tuple<int, int, const char*> grouped[] = {
      {123, 3, "123"}, {1234567, 6, "1,234,567"}, {1234567, 3, "1,234.5k"}, {1234567, 0, "1.2m"}, {12, 0, "12"}};
  for (const auto& [number, length, text] : grouped) EXPECT_EQ(Util::NumToStringUtil(number, length), text);
}

}  // namespace
}  // namespace orehold
