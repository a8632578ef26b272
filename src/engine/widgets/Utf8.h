#pragma once

#include <string>
#include <string_view>

namespace orehold::Utf8 {

/// Takes the first character off a text that is not empty. A broken one comes back as U+FFFD.
char32_t Take(std::string_view& text);
std::size_t Length(std::string_view text);
/// The first `count` characters.
std::string_view Prefix(std::string_view text, std::size_t count);
/// The text with each sequence that is not valid UTF-8 (overlong, a surrogate, beyond U+10FFFF, cut short) as U+FFFD.
std::string Mend(std::string_view bytes);

}  // namespace orehold::Utf8
