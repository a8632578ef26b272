/*
 * Cuts marked-up text into letters with advances and colours, then groups them into lines. Read
 * has to come before Break, and Break before Size, as each works on what the one before it left.
 * Lines are index ranges into the letters, so breaking at another width costs no new reading, but
 * reading again leaves the old lines stale until the next Break.
 */
#include "engine/widgets/TextLayout.h"

#include <array>
#include <charconv>

#include "engine/core/Runtime.h"
#include "engine/widgets/FontLibrary.h"
#include "engine/widgets/Utf8.h"

namespace orehold {
namespace {

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";
constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》】」』”’…～·％,.;:!?)]}%";
constexpr std::u32string_view kNeverLast = U"（《【「『“‘([{";

// From the game's palette, so that they read on parchment and inside an outline alike.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kNamedColors{{
    {"red", "#E8402F"},
    {"orange", "#FF8A1F"},
    {"yellow", "#FFD23F"},
    {"lime", "#9BE84A"},
    {"green", "#4CAF28"},
    {"cyan", "#6FE3F5"},
    {"blue", "#2F8FEA"},
    {"purple", "#A04FE0"},
    {"brown", "#8A5428"},
    {"white", "#FFFFFF"},
    {"grey", "#8F8A86"},
    {"gray", "#8F8A86"},
    {"black", "#000000"},
}};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, hex] : kNamedColors) {
    if (text == name) text = hex;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // The parse has to reach the end of the text, so a stray character such as the G in #12G456
  // rejects the whole colour.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
  // Six digits get a full alpha appended: #FF8000 becomes 0xFF8000FF, which is red 1, green
  // 128/255, blue 0 and alpha 1.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// Calls `visit` with each stretch of plain text and its colour. What only looks like a tag is plain text.
template <class Visit>
void ForEachRun(std::string_view markup, const Visit& visit) {
  // Slot 0 stays empty and stands for text outside any tag, which leaves room for seven nested
  // colours.
  std::array<std::optional<Color>, 8> colors;
  std::size_t depth = 0;
  while (!markup.empty()) {
    if (depth > 0 && markup.starts_with(kClosingTag)) {
      --depth;
      markup.remove_prefix(kClosingTag.size());
      continue;
    }
    if (markup.starts_with(kOpeningTag) && depth + 1 < colors.size()) {
      const std::size_t end = markup.find('>');
      const std::optional<Color> color = ParseColor(markup.substr(0, end).substr(kOpeningTag.size()));
      if (color && end != std::string_view::npos) {
        colors[++depth] = color;
        markup.remove_prefix(end + 1);
        continue;
      }
    }
    // The search starts at the second character, so a run that begins with a < that opens no tag
    // still takes at least that character and the loop moves on.
    const std::string_view run = markup.substr(0, markup.find('<', 1));
    visit(run, colors[depth]);
    markup.remove_prefix(run.size());
  }
}

bool CanBreakBetween(char32_t before, char32_t after) {
  // No break comes before a space, so spaces stay at the end of their line, where Break can trim
  // them.
  if (after == U' ' || kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (kNeverLast.find(before) != std::u32string_view::npos) return false;
  // Words and numbers stay whole.
  constexpr char32_t kFirstWide = 0x2E80;
  return before == U' ' || before >= kFirstWide || after >= kFirstWide;
}

}  // namespace

std::string TextLayout::Plain(std::string_view markup) {
  std::string plain;
  ForEachRun(markup, [&plain](std::string_view run, const std::optional<Color>&) { plain += run; });
  return plain;
}

void TextLayout::Read(std::string_view markup, Font font) {
  // The title face is set tight, and needs air between its letters once they are outlined.
  const float tracking = font == Font::Title ? 0.025f : 0;
  letters.clear();
  ForEachRun(markup, [&](std::string_view run, const std::optional<Color>& color) {
    while (!run.empty()) {
      const char32_t codepoint = Utf8::Take(run);
      if (codepoint == U'\n') {
        letters.push_back({codepoint});
      } else if (codepoint >= U' ') {
        // Control characters other than the newline never get here and leave no letter.
        letters.push_back({codepoint, Service<FontLibrary>().Advance(font, codepoint) + tracking, color});
      }
    }
  });
}

// Fills each line greedily. With advances of 1 and a width of 3, "ab cd" overflows at c; the last
// chance lies just before it, the space is trimmed, and the lines are [0, 2) and [3, 5).
void TextLayout::Break(float width) {
  lines.clear();
  std::size_t begin = 0;
  std::size_t lastChance = 0;
  float reached = 0;
  for (std::size_t i = 0; i < letters.size();) {
    const Letter& letter = letters[i];
    if (i > begin && CanBreakBetween(letters[i - 1].codepoint, letter.codepoint)) lastChance = i;
    reached += letter.advance;
    const bool newline = letter.codepoint == U'\n';
    // The first letter of a line is taken even when it is too wide, or the loop would never
    // advance. Spaces may hang past the width.
    if (!newline && (reached <= width || i == begin || letter.codepoint == U' ')) {
      ++i;
      continue;
    }
    // Without a chance inside this line, a long word is cut where it overflows. Otherwise the
    // index goes back to the chance, and the letters after it are measured again for the next
    // line.
    std::size_t end = !newline && lastChance > begin ? lastChance : i;
    i = newline ? end + 1 : end;
    while (!newline && end > begin && letters[end - 1].codepoint == U' ') --end;
    AddLine(begin, end);
    begin = i;
    reached = 0;
  }
  // A newline at the very end adds no empty line, while one in the middle of two others does.
  if (begin < letters.size()) AddLine(begin, letters.size());
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  Line& line = lines.emplace_back(Line{begin, end});
  for (std::size_t i = begin; i < end; ++i) line.width += letters[i].advance;
}

Vec2 TextLayout::Size(float lineHeight) const {
  if (lines.empty()) return {};
  // The first line counts 1 em and each further one the line height: three lines at 1.3 are 3.6 em
  // high.
  return {std::ranges::max(lines, {}, &Line::width).width, 1 + lineHeight * static_cast<float>(lines.size() - 1)};
}

}  // namespace orehold
