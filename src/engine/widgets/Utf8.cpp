#include "engine/widgets/Utf8.h"

#include <bit>

namespace orehold::Utf8 {

char32_t Take(std::string_view& text) {
  constexpr char32_t kBroken = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kBroken;

  char32_t codepoint = lead & (0x7Fu >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kBroken;
    codepoint = codepoint << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return codepoint;
}

std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (; !text.empty(); ++length) Take(text);
  return length;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) Take(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace orehold::Utf8
