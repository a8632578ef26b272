#pragma once

#include <optional>
#include <string_view>

namespace orehold {

/// Reads an amount as the game writes it, such as "1090", "3.5万" or "1.20e101"; nothing where the text holds none.
std::optional<double> ReadAmount(std::string_view text);

}  // namespace orehold
