#pragma once

#include <string>

namespace orehold::NumberConvert {

/// An amount in the myriad units with at most one decimal: 12345 is "1.2万". Up to `limit` + 1 digits stay plain.
std::string ConvertNumberToUnit(double target, int limit = 3);

}  // namespace orehold::NumberConvert
