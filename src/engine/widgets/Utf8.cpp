/*
 * Reads UTF-8 one character at a time and replaces what does not decode. Length and Prefix step
 * through a text with Take, so both count code points and agree on how far a broken sequence
 * reaches. Mend works apart from Take and judges sequences by the ranges that LeadOf gives.
 */
#include "engine/widgets/Utf8.h"

#include <algorithm>
#include <bit>

namespace orehold::Utf8 {
namespace {

/// How long the sequence that a byte opens is (0 when it opens none), and the range that its second byte must lie in.
struct Lead {
  std::size_t length = 0;
  int low = 0x80, high = 0xBF;
};

Lead LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1};
  if (byte < 0xC2 || byte > 0xF4) return {};
  if (byte < 0xE0) return {2};
  if (byte < 0xF0) return {3, byte == 0xE0 ? 0xA0 : 0x80, byte == 0xED ? 0x9F : 0xBF};
  return {4, byte == 0xF0 ? 0x90 : 0x80, byte == 0xF4 ? 0x8F : 0xBF};
}

}  // namespace

char32_t Take(std::string_view& text) {
  constexpr char32_t kBroken = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kBroken;

  // Keeps the lead's payload bits: for E2 82 AC the length is 3, the mask 0x0F leaves 2, and the
  // next two bytes make it 0x20AC.
  char32_t codepoint = lead & (0x7Fu >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text and opens the next character.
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

std::string Mend(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const Lead lead = LeadOf(bytes[0]);
    std::size_t valid = 1;
    for (; valid < std::min(lead.length, bytes.size()); ++valid) {
      // Only the second byte has a narrowed range; later ones get the default.
      const Lead range = valid == 1 ? lead : Lead{};
      const auto byte = static_cast<unsigned char>(bytes[valid]);
      if (byte < range.low || byte > range.high) break;
    }
    // A byte that opens nothing has length 0, skips the loop with `valid` at 1 and is replaced
    // alone.
    text += valid == lead.length ? bytes.substr(0, valid) : "\uFFFD";
    bytes.remove_prefix(valid);
  }
  return text;
}

}  // namespace orehold::Utf8
